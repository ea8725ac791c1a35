// The native callbacks of AndroidJNI, made by the Java side, do what the game's bridge says: the banner squeeze
// (with its text checked), the camera's photo flag, the video-advert flags and message boxes, the share line.
#include <cmath>
#include <ostream>

#include "BridgeFixture.h"
#include "game/bridge/AndroidJNI.h"
#include "game/bridge/demoClass.h"

namespace {

using harness::JavaSide;
using Kind = engine::KeyValueStore::Write::Kind;

// One text from the Java side and its expected result. An accepted number n from 0 to 99 gives the
// scale (n + 1) / 100, so "89" gives 0.9 and "0" gives 0.01, never zero.
struct SqueezeCase {
    const char* name;
    const char* text;
    // When false the text is refused as a whole, and scale is then the untouched 1.0.
    bool applied;
    float scale;  // the scene's vertical scale once the squeeze has run
};

// The case's name, so test names stay short and do not change from build to build.
void PrintTo(const SqueezeCase& c, std::ostream* os) { *os << c.name; }

class Squeeze : public BridgeTest, public ::testing::WithParamInterface<SqueezeCase> {
protected:
    // Seeds a state in which nothing is squeezed: ratio 1 and 100 pixels agree with each other.
    // The seeding itself writes to the store, so the writes are cleared last; otherwise the
    // refused cases could not expect an empty list.
    void SetUp() override {
        BridgeTest::SetUp();
        engine::KeyValueStore::getInstance().setBoolForKey("Ad_Gravity_Bottom", true);
        engine::KeyValueStore::getInstance().setFloatForKey("Scale_Ratio", 1.0f);
        engine::KeyValueStore::getInstance().clearWrites();
        ScalePixels = 100.0f;
    }
};

TEST_P(Squeeze, TextIsRangeCheckedAndSqueezesTheRunningScene) {
    const SqueezeCase& c = GetParam();
    engine::Scene* scene = runScene();
    ASSERT_NE(scene, nullptr);
    // Starting the scene may log too; only lines from the callback are to be counted.
    engine::LogRecord::clear();

    ASSERT_TRUE(JavaSide::fire("ScaleMyView", c.text));
    h.frames(31);  // its first step shows the start, then 0.5 s

    EXPECT_FLOAT_EQ(scene->getScaleY(), c.scale);
    EXPECT_FLOAT_EQ(scene->getScaleX(), 1.0f);
    engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
    // A refused text must leave no trace but its one log line: no write, no changed pixel value
    // and no "View Scale" report.
    if (!c.applied) {
        EXPECT_FLOAT_EQ(ScalePixels, 100.0f);
        EXPECT_TRUE(store.writes().empty());
        EXPECT_EQ(engine::LogRecord::count("ScaleMyView ignored"), 1);
        EXPECT_EQ(engine::LogRecord::count("View Scale"), 0);
        return;
    }
    // With the banner at the bottom the anchor is the top edge, so the scene shrinks upwards and
    // frees the space below it.
    EXPECT_EQ(scene->getAnchorPoint(), engine::Vec2(0.5f, 1.0f));
    EXPECT_FLOAT_EQ(store.getFloatForKey("Scale_Ratio"), c.scale);
    // "99" is valid but gives 1.0, the ratio already stored. It is still logged as a view scale,
    // yet nothing is written or flushed.
    const bool animated = c.scale != 1.0f;
    EXPECT_EQ(writesOf("Scale_Ratio").size(), animated ? 1u : 0u);
    EXPECT_EQ(flushes(), animated ? 1 : 0);
    EXPECT_EQ(engine::LogRecord::count("ScaleMyView ignored"), 0);
    // Works back from the scale to the number sent: 0.9 becomes 90, less 1 is "89 View Scale".
    // Rounding matters because a float product may land just under the whole number, and a plain
    // cast would then lose one.
    EXPECT_EQ(engine::LogRecord::count(std::to_string(int(std::lround(c.scale * 100.0f)) - 1) + " View Scale"), 1);
}

// The edges of the range are 0 and 99, with "100" just outside. Surrounding white space and a plus
// sign are accepted, while trailing letters refuse the whole text, so "12px" is not read as 12.
// The two long numbers overflow a 32-bit and a 64-bit integer.
INSTANTIATE_TEST_SUITE_P(
    Bridge, Squeeze,
    ::testing::Values(SqueezeCase{"eightyNine", "89", true, 0.9f}, SqueezeCase{"ninetyNine", "99", true, 1.0f},
                      SqueezeCase{"zero", "0", true, 0.01f}, SqueezeCase{"padded", " 49\n", true, 0.5f},
                      SqueezeCase{"plusSign", "+9", true, 0.1f}, SqueezeCase{"empty", "", false, 1.0f},
                      SqueezeCase{"letters", "abc", false, 1.0f}, SqueezeCase{"negative", "-5", false, 1.0f},
                      SqueezeCase{"beyondInt", "99999999999", false, 1.0f}, SqueezeCase{"hundred", "100", false, 1.0f},
                      SqueezeCase{"unit", "12px", false, 1.0f},
                      SqueezeCase{"beyondLong", "999999999999999999999999", false, 1.0f}),
    [](const ::testing::TestParamInfo<SqueezeCase>& p) { return std::string(p.param.name); });

// The stored ratio decides whether anything happens: the second "89" asks for the 0.9 already
// stored, so it starts no action and writes nothing.
TEST_F(BridgeTest, SqueezeAnimatesFromFullHeightAndTheSameValueChangesNothing) {
    engine::KeyValueStore::getInstance().setBoolForKey("Ad_Gravity_Bottom", true);
    engine::Scene* scene = runScene();
    JavaSide::fire("ScaleMyView", "89");
    EXPECT_EQ(scene->getNumberOfRunningActions(), 1u);
    h.frames(16);
    EXPECT_NEAR(scene->getScaleY(), 0.95f, 1e-4);  // halfway: the first step shows the start, then 0.25 s
    // 16 and 15 frames make the 31 that a whole squeeze takes, so the first action has ended
    // before the callback is repeated. The later count of 0 actions therefore speaks for the
    // second call alone.
    h.frames(15);
    EXPECT_FLOAT_EQ(scene->getScaleY(), 0.9f);

    engine::KeyValueStore::getInstance().clearWrites();
    JavaSide::fire("ScaleMyView", "89");
    EXPECT_EQ(scene->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(engine::KeyValueStore::getInstance().writes().empty());
    EXPECT_FLOAT_EQ(scene->getScaleY(), 0.9f);
}

// The anchor's height is 0 here, so the scene shrinks downwards and leaves room at the top; "79"
// gives 0.8.
TEST_F(BridgeTest, SqueezeForABannerAtTheTopKeepsTheBottomEdge) {
    engine::KeyValueStore::getInstance().setBoolForKey("Ad_Gravity_Bottom", false);
    engine::Scene* scene = runScene();
    JavaSide::fire("ScaleMyView", "79");
    h.frames(31);
    EXPECT_EQ(scene->getAnchorPoint(), engine::Vec2(0.5f, 0.0f));
    EXPECT_FLOAT_EQ(scene->getScaleY(), 0.8f);
}

// The callback can arrive before the first scene exists. It must cope with a null running scene
// and still keep the value: "89" is stored as 0.9, with 90 pixels, and flushed once.
TEST_F(BridgeTest, SqueezeBeforeAnySceneOnlyStoresItsValue) {
    ASSERT_EQ(engine::Director::getInstance()->getRunningScene(), nullptr);
    JavaSide::fire("ScaleMyView", "89");
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), nullptr);
    EXPECT_FLOAT_EQ(engine::KeyValueStore::getInstance().getFloatForKey("Scale_Ratio"), 0.9f);
    EXPECT_FLOAT_EQ(ScalePixels, 90.0f);
    EXPECT_EQ(flushes(), 1);
    // The first scene then starts unchanged by the callback itself.
    engine::Scene* scene = runScene();
    EXPECT_EQ(scene->getNumberOfRunningActions(), 0u);
}

TEST_F(BridgeTest, CameraCallbackStoresThePhotoFlagEveryTime) {
    engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
    // The second round shows that the callback does not work only once: with the flag back at 10
    // it must write 1 again, with the same two log lines.
    for (int round = 0; round < 2; ++round) {
        store.setIntegerForKey("Photo_Take", 10);  // as the photo booth leaves it
        store.clearWrites();
        engine::LogRecord::clear();
        JavaSide::fire("CamaraCallback");
        EXPECT_EQ(store.getIntegerForKey("Photo_Take"), 1);
        // The flush has to follow the integer write, or the flag would not be part of what is
        // flushed.
        ASSERT_EQ(store.writes().size(), 2u);
        EXPECT_EQ(store.writes()[0].kind, Kind::INT);
        EXPECT_EQ(store.writes()[0].key, "Photo_Take");
        EXPECT_EQ(store.writes()[0].value, "1");
        EXPECT_EQ(store.writes()[1].kind, Kind::FLUSH);
        std::vector<std::string> lines;
        for (const engine::LogLine& l : engine::LogRecord::lines()) lines.push_back(l.text);
        EXPECT_EQ(lines, (std::vector<std::string>{"camara final redirect", "IMAGE CAPTURED"}));
    }
    EXPECT_TRUE(h.messageBoxes().empty());
}

// A repeated "available" is not filtered out: it shows a second box and writes the flag again. The
// three callbacks thus give three boxes, three writes (true, true, false) and three flushes.
TEST_F(BridgeTest, VideoAdvertCallbacksShowTheirBoxEachTimeAndSetTheFlag) {
    engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
    JavaSide::fire("isAdColonyAdAvailable");
    EXPECT_TRUE(store.getBoolForKey("isAdColonyAdAvailable"));
    JavaSide::fire("isAdColonyAdAvailable");
    JavaSide::fire("AdColonyVideoShown");
    EXPECT_FALSE(store.getBoolForKey("isAdColonyAdAvailable"));
    using Box = std::pair<std::string, std::string>;
    EXPECT_EQ(h.messageBoxes(),
              (std::vector<Box>{{"AdColony ad Available", "AdColony ad Available"},
                                {"AdColony ad Available", "AdColony ad Available"},
                                {"AdColony Video Compelte", "AdColony Video Compelte"}}));
    EXPECT_EQ(writesOf("isAdColonyAdAvailable").size(), 3u);
    EXPECT_EQ(flushes(), 3);
}

TEST_F(BridgeTest, ShareCallbackOnlyWritesItsLine) {
    // A scene has to be running for the last check to have an action count to read.
    runScene();
    engine::KeyValueStore::getInstance().clearWrites();
    JavaSide::fire("saveShareCallback");
    EXPECT_EQ(engine::LogRecord::count("Sharing Done"), 1);
    EXPECT_TRUE(engine::KeyValueStore::getInstance().writes().empty());
    EXPECT_TRUE(h.messageBoxes().empty());
    EXPECT_EQ(h.runningScene()->getNumberOfRunningActions(), 0u);
}

TEST_F(BridgeTest, CallbacksFromAnotherThreadWaitForTheNextFrame) {
    engine::KeyValueStore::getInstance().setBoolForKey("Ad_Gravity_Bottom", true);
    engine::Scene* scene = runScene();
    engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
    // Clears the gravity setting's own write, so the empty list below shows that the callbacks are
    // still waiting.
    store.clearWrites();

    ASSERT_TRUE(JavaSide::fireOffThread("CamaraCallback"));
    ASSERT_TRUE(JavaSide::fireOffThread("ScaleMyView", "89"));
    ASSERT_TRUE(JavaSide::fireOffThread("saveShareCallback"));
    // Nothing has touched the game yet: the store, the scene and the log wait for the engine's thread.
    EXPECT_TRUE(store.writes().empty());
    EXPECT_EQ(scene->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(engine::LogRecord::count("Sharing Done"), 0);

    // One frame is enough to run all three waiting callbacks. The squeeze lasts 0.5 s, so its
    // action is still running when it is counted.
    h.frames(1);
    EXPECT_EQ(store.getIntegerForKey("Photo_Take"), 1);
    EXPECT_EQ(scene->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(engine::LogRecord::count("Sharing Done"), 1);
    // In the order they were made.
    ASSERT_GE(store.writes().size(), 3u);
    EXPECT_EQ(store.writes()[0].key, "Photo_Take");
    // Index 1 is the flush that belongs to Photo_Take, which is why the squeeze's first write
    // stands at index 2.
    EXPECT_EQ(store.writes()[2].key, "Scale_Ratio");
}

// The name is looked up before anything is recorded, so a refused call returns false and leaves
// the list of calls empty.
TEST_F(BridgeTest, AnUnknownCallbackNameIsRefusedByTheJavaSide) {
    EXPECT_FALSE(JavaSide::fire("NoSuchCallback"));
    EXPECT_TRUE(JavaSide::calls().empty());
}

}  // namespace
