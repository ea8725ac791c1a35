/*
 * Launches the game through GameHarness and checks what start-up leaves in the globals, the
 * key-value store, the running scene and the list of Java calls. A default harness has already
 * launched when its constructor returns, while notLaunched builds one that waits for launch(). The
 * gap between the two is where a test seeds the store or swaps a Java class, because start-up
 * reads both while it runs. Checks then compare the language, the stored squeeze and the exact
 * order of writes or Java calls with what that seed should lead to.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/JniHelper.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/PropertyList.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "game/bridge/GoogleAnalytics.h"
#include "game/state/AppFlags.h"
#include "game/state/LanguageID.h"
#include "harness/GameHarness.h"

namespace {

using harness::GameHarness;

// The returned options hold launch back, so a test that uses them must call launch() itself once
// its seeding is done.
GameHarness::Options notLaunched(const std::string& device) {
    GameHarness::Options o;
    o.deviceLanguage = device;
    o.launch = false;
    return o;
}

TEST(StartUp, RunsTheSplashOnTheDesignCanvas) {
    GameHarness h;
    EXPECT_EQ(h.screen(), "SplashActivity");
    auto* director = engine::Director::getInstance();
    EXPECT_EQ(director->getOpenGLView()->getViewName(), "AndroidSampleProject");
    EXPECT_EQ(director->getWinSize().width, 768);
    EXPECT_EQ(director->getWinSize().height, 1024);
    EXPECT_EQ(director->getOpenGLView()->getResolutionPolicy(), engine::GLView::ResolutionPolicy::EXACT_FIT);
    EXPECT_FALSE(director->isDisplayStats());
    EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 60.0);
    EXPECT_TRUE(isIphone5);
    EXPECT_EQ(I5_Height, 44);
    // An ASSERT, because the next check dereferences the pointer and a null one would crash the
    // run instead of failing this test.
    ASSERT_NE(towerPositions, nullptr);
    EXPECT_FALSE((*towerPositions)["Spa"].isNull());
    EXPECT_TRUE(engine::EventDispatcher::instance().isEnabled());
    const auto attrs = engine::GLView::getContextAttributes();
    // Compared as one list so that a failure prints all six sizes together, in the order red,
    // green, blue, alpha, depth, stencil.
    EXPECT_EQ(std::vector<int>({attrs.red, attrs.green, attrs.blue, attrs.alpha, attrs.depth, attrs.stencil}),
              std::vector<int>({8, 8, 8, 8, 24, 8}));
}

// One way of finding the language: what the store holds, what the device reports, and the id that
// must win. deviceAsked tells whether the device may be queried, since a usable stored pick has to
// make that query needless.
struct LanguageCase {
    const char* name;
    bool storedFlag;
    int storedId;
    const char* device;
    int expected;
    bool deviceAsked;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the struct's namespace.
// Failures then show the case's name instead of its raw bytes.
void PrintTo(const LanguageCase& c, std::ostream* os) { *os << c.name; }

class StartUpLanguage : public testing::TestWithParam<LanguageCase> {};

// Whichever way the language is found, the Java side hears it once, as the "%d" text of LanguageID.
TEST_P(StartUpLanguage, PicksTheLanguageAndTellsTheJavaSide) {
    const LanguageCase& c = GetParam();
    GameHarness h(notLaunched(c.device));
    auto& store = engine::KeyValueStore::getInstance();
    if (c.storedFlag) store.setBoolForKey("IsLocalAppLanguage", true);
    // -100 marks a case that stores no id. -1 could not serve as the marker, because
    // StoredNegative really stores it.
    if (c.storedId != -100) store.setIntegerForKey("MyMultiLanguageID", c.storedId);
    h.launch();

    EXPECT_EQ(LanguageID, c.expected);
    EXPECT_EQ(h.javaCount("PlatformUtils.getCurrentLanguage"), c.deviceAsked ? 1 : 0);
    // Calls to other Java methods are skipped, so the count is that of language reports alone; a
    // second report fails even when it carries the right id.
    int told = 0;
    for (const auto& call : h.javaCalls()) {
        if (call.className != "HostActivity" || call.method != "call_multilang") continue;
        ++told;
        EXPECT_EQ(call.signature, "(Ljava/lang/String;)V");
        EXPECT_EQ(call.args, std::vector<std::string>{std::to_string(c.expected)});
    }
    EXPECT_EQ(told, 1);
}

// A stored id counts when its flag is set and it is in range: 41 and 0 win over "fr", while 55 and
// -1 fall back to the device, giving 10 for "de" and 25 for "it". Device codes match as exact
// lower-case text, so "FR" and "fra" end at 13 although "fr" gives 19.
INSTANTIATE_TEST_SUITE_P(Cases, StartUpLanguage,
                         testing::Values(LanguageCase{"DeviceEnglish", false, -100, "en", 13, true},
                                         LanguageCase{"DeviceFrench", false, -100, "fr", 19, true},
                                         LanguageCase{"DeviceChinese", false, -100, "zh", 54, true},
                                         LanguageCase{"FirstCode", false, -100, "ad", 0, true},
                                         LanguageCase{"DeviceTurkish", false, -100, "tr", 50, true},
                                         LanguageCase{"UpperCase", false, -100, "FR", 13, true},
                                         LanguageCase{"ThreeLetters", false, -100, "fra", 13, true},
                                         LanguageCase{"Empty", false, -100, "", 13, true},
                                         LanguageCase{"LegacyJavaCode", false, -100, "iw", 13, true},
                                         LanguageCase{"StoredPickWins", true, 41, "fr", 41, false},
                                         LanguageCase{"StoredPickZero", true, 0, "fr", 0, false},
                                         LanguageCase{"IdWithoutFlagIgnored", false, 41, "de", 10, true},
                                         LanguageCase{"StoredTooBig", true, 55, "de", 10, true},
                                         LanguageCase{"StoredNegative", true, -1, "it", 25, true}),
                         [](const testing::TestParamInfo<LanguageCase>& i) { return std::string(i.param.name); });

TEST(StartUp, DeviceLanguageMethodMissingGivesEnglish) {
    GameHarness h(notLaunched("fr"));
    // The device is set to "fr", which would give 19, so ending at 13 shows that the fallback was
    // taken and not the device's answer.
    engine::JniHelper::setClassPath("PlatformUtils", std::string(MAKEOVER_JAVA_PACKAGE) + "/bare/PlatformUtils");
    h.launch();
    // The replacement was made through a static call and not through h, so it is undone here for
    // the tests that follow in the same process.
    engine::JniHelper::resetClassPaths();
    EXPECT_EQ(LanguageID, 13);
    EXPECT_EQ(h.javaCount("HostActivity.call_multilang"), 1);
    EXPECT_EQ(h.screen(), "SplashActivity");
}

// A squeeze stored by an earlier run must not leak into this one.
TEST(StartUp, StaleSqueezeIsGoneWhenTheSplashStarts) {
    GameHarness h(notLaunched("en"));
    auto& store = engine::KeyValueStore::getInstance();
    store.setFloatForKey("Scale_Ratio", 0.9f);
    store.setBoolForKey("Ad_Gravity_Bottom", false);
    store.flush();
    // Flushes are logged as writes too, so the log is emptied after the flush; what it holds later
    // comes from launch() alone.
    store.clearWrites();
    h.launch();

    EXPECT_EQ(h.runningScene()->getScaleY(), 1.0f);
    EXPECT_EQ(store.getFloatForKey("Scale_Ratio"), 1.0f);
    EXPECT_TRUE(store.getBoolForKey("Ad_Gravity_Bottom"));
    using K = engine::KeyValueStore::Write::Kind;
    std::vector<std::pair<K, std::string>> writes;
    for (const auto& w : store.writes()) writes.emplace_back(w.kind, w.key);
    // The whole list is compared, so each value must be flushed straight after it is set, and any
    // additional write during launch fails the test.
    const std::vector<std::pair<K, std::string>> expected = {
        {K::FLOAT, "Scale_Ratio"}, {K::FLUSH, ""}, {K::BOOL, "Ad_Gravity_Bottom"}, {K::FLUSH, ""}};
    EXPECT_EQ(writes, expected);
}

TEST(StartUp, JavaSideHearsLanguageThenTrackerAndNoScreenReport) {
    GameHarness h;
    std::vector<std::string> calls;
    for (const auto& c : h.javaCalls()) {
        // Every AnalyticsBridge call is collected, whatever its method, so a screen report sent
        // during start-up would appear as a third entry.
        if (c.method == "call_multilang" || c.className == "AnalyticsBridge")
            calls.push_back(c.className + "." + c.method);
        if (c.method == "setTrackerWithTrackingId") {
            EXPECT_EQ(c.args, std::vector<std::string>{GoogleAnalytics::accountId()});
        }
    }
    EXPECT_EQ(calls,
              (std::vector<std::string>{"HostActivity.call_multilang", "AnalyticsBridge.setTrackerWithTrackingId"}));
}

}  // namespace
