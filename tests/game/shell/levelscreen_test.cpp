/*
 * Drives the map screen through a simulated game, frame by frame, and checks its layout, timers,
 * taps and ways out. A test builds a MapFixture, often lets ready() carry it past the entry lock,
 * sends taps or back keys through the harness f.h, then steps frames and reads back what was
 * recorded: screen names, sounds, particles and calls to the Java side. Seconds turn into frames
 * at 60 a second. The scene overrides set with setActivitySceneForTest live outside the fixture,
 * so a test that sets them puts nullptr back at its end.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Texture2D.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "game/shell/ActivityRoutes.h"
#include "game/state/AppFlags.h"
#include "levelscreen_fixture.h"

using shelltest::effectPlays;
using shelltest::Kind;
using shelltest::MapFixture;

namespace {

// A stand-in activity: a scene with one plain layer.
class FakeActivity : public engine::Layer {};
// Once this scene runs, the harness reports the screen as "FakeActivity", which is the name the
// board test looks for after the fade.
engine::Scene* fakeActivityScene() {
    engine::Scene* scene = engine::Scene::create();
    auto* layer = new FakeActivity();
    layer->init();
    layer->autorelease();
    scene->addChild(layer);
    return scene;
}

// Opens the five activities on fake screens for one test.
struct FakeActivities {
    // Activity values run from 1 to 5 while the map's buildings are indexed 0 to 4, so activity n
    // belongs to building n - 1.
    FakeActivities() {
        for (int n = 1; n <= 5; ++n) {
            setActivitySceneForTest(static_cast<Activity>(n), &fakeActivityScene);
        }
    }
    // nullptr takes the override away; without this the fake scenes would still be set for later
    // tests in the same process.
    ~FakeActivities() {
        for (int n = 1; n <= 5; ++n) {
            setActivitySceneForTest(static_cast<Activity>(n), nullptr);
        }
    }
};

// Looks at direct children only and keeps their order, so the caller may rely on which label comes
// first.
std::vector<engine::Label*> labelsOf(engine::Node* board) {
    std::vector<engine::Label*> out;
    for (engine::Node* child : board->getChildren()) {
        if (auto* label = dynamic_cast<engine::Label*>(child)) {
            out.push_back(label);
        }
    }
    return out;
}

// A point of the map layer inside `inside` and outside every box in `outside`, searched on a 2-unit grid.
std::optional<engine::Vec2> pointIn(const engine::Rect& inside, const std::vector<engine::Rect>& outside) {
    // Samples start one unit inside the edge: a box from 0 to 10 is tried at 1, 3, 5, 7 and 9. The
    // scan goes up row by row and stops at the first free point. A box of zero width or height
    // gives no sample and ends in nullopt.
    for (float y = inside.getMinY() + 1; y < inside.getMaxY(); y += 2) {
        for (float x = inside.getMinX() + 1; x < inside.getMaxX(); x += 2) {
            const engine::Vec2 p(x, y);
            if (std::none_of(outside.begin(), outside.end(),
                             [&](const engine::Rect& r) { return r.containsPoint(p); })) {
                return p;
            }
        }
    }
    return std::nullopt;
}

// Boxes that don't meet give a size of zero, not a negative one: x ranges 0 to 10 and 15 to 20
// give x0 = 15, x1 = 10 and a width of max(0, -5) = 0. pointIn then finds nothing in the result.
engine::Rect intersection(const engine::Rect& a, const engine::Rect& b) {
    const float x0 = std::max(a.getMinX(), b.getMinX()), x1 = std::min(a.getMaxX(), b.getMaxX());
    const float y0 = std::max(a.getMinY(), b.getMinY()), y1 = std::min(a.getMaxY(), b.getMaxY());
    return engine::Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
}

}  // namespace

TEST(Level_Screen, LaysOutTheTallMapWithMirroredBuildingsAndReadableBoards) {
    MapFixture f;
    Level_Screen* m = f.map;
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->getScaleY(), 0.8f);
    EXPECT_EQ(m->getTallScreenOffset(), 120.0f);
    EXPECT_EQ(m->getBusySprite()->getScaleY(), 1.0f);
    EXPECT_EQ(m->getHomeButton()->getPosition(), engine::Vec2(60, 1074));
    EXPECT_EQ(m->getLanguageButton()->getPosition(), engine::Vec2(60, 944));
    EXPECT_FALSE(isMainScreen);
    const char* names[5] = {"Hair salon", "Spa", "Makeup", "Dressup", "Photo"};
    // The idle animations work on the same scale that carries the mirroring, so the signs are
    // checked after they have run for a while.
    f.h.advance(6.0);  // several breaths and wobbles later
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(m->getBuilding(i)->getScaleX() < 0, i >= 3) << "dress-up and photo buildings stay mirrored";
        // Mirroring is a negative x scale. Boards 0 and 1 are mirrored, while among the buildings
        // it is 3 and 4, so the two conditions differ on purpose.
        EXPECT_EQ(m->getBoard(i)->getScaleX() < 0, i < 2);
        const auto labels = labelsOf(m->getBoard(i));
        // The name is drawn by two labels with the same text, the second one unit to the right of
        // the first: k = 0 sits at width / 3 and k = 1 at width / 3 + 1.
        ASSERT_EQ(labels.size(), 2u);
        const engine::Size board = m->getBoard(i)->getContentSize();
        for (std::size_t k = 0; k < 2; ++k) {
            EXPECT_EQ(labels[k]->getString(), names[i]);
            // A label inherits its board's mirroring, so on boards 0 and 1 its own -1 cancels the
            // board's negative scale.
            EXPECT_EQ(labels[k]->getScaleX(), i < 2 ? -1.0f : 1.0f) << "the name reads left to right";
            EXPECT_LE(labels[k]->getSystemFontSize(), 20.0f);
            EXPECT_LE(labels[k]->getContentSize().width, 81.0f);
            EXPECT_EQ(labels[k]->getPosition(), engine::Vec2(board.width / 3 + float(k), board.height / 1.5f));
        }
    }
}

TEST(Level_Screen, TimersRunFromTheBuildTheAdAtOneAndAHalfSecondsAndACloudEveryEight) {
    MapFixture f(false);
    ASSERT_EQ(f.entered, f.h.frame());
    // Searches the scene anew on each call, so the count follows clouds that come and go. Sprites
    // without a texture are skipped before the name is read.
    auto clouds = [&] {
        return f.h.findAll([](engine::Node* n) {
            auto* s = dynamic_cast<engine::Sprite*>(n);
            return s && s->getTexture() && s->getTexture()->getName().find("LS_cloud.png") != std::string::npos;
        });
    };
    // At 60 frames a second 1.5 s is 90 frames, and the timer's effect shows on the frame after:
    // nothing by 90, one ad by 91. The cloud timer follows the same pattern, with 8 s giving 481
    // and 16 s giving 961.
    f.untilFrame(90);
    EXPECT_EQ(f.h.javaCount("EngineActivity.showInterstitialAd"), 0);
    f.untilFrame(91);
    EXPECT_EQ(f.h.javaCount("EngineActivity.showInterstitialAd"), 1);
    // Calls from before the map was built are left out by their frame number, since the log also
    // holds what ran earlier. The comparison adds 1 for a match and 0 otherwise.
    int promotionOff = 0;
    for (const auto& call : f.h.javaCalls()) {
        promotionOff += call.method == "mainScreenFalse" && call.frame >= static_cast<int64_t>(f.built);
    }
    EXPECT_EQ(promotionOff, 2);  // map set-up, 1.5 s in
    f.untilFrame(480);
    EXPECT_TRUE(clouds().empty());
    f.untilFrame(481);
    auto now = clouds();
    ASSERT_EQ(now.size(), 1u);
    EXPECT_EQ(now[0]->getPositionX(), -200.0f);
    // The height varies, so it is held to a range from 0 up to but not including 1000, while the
    // start at the left is exact.
    EXPECT_GE(now[0]->getPositionY(), 0.0f);
    EXPECT_LT(now[0]->getPositionY(), 1000.0f);
    EXPECT_EQ(now[0]->getLocalZOrder(), 10);
    f.untilFrame(961);
    EXPECT_EQ(clouds().size(), 2u);
    // Frame 1682. Clouds came at 481, 961 and 1441 and the next is due at 1921, so a count of 2
    // means that the first one has been removed.
    f.untilFrame(481 + 20 * 60 + 1);
    EXPECT_EQ(clouds().size(), 2u) << "the first cloud is gone within 20 s, the third has come";
}

TEST(Level_Screen, InputWaitsForTheEntryLockAndAnActivityNotBuiltOnlyLogs) {
    MapFixture f;
    f.untilFrame(150);
    // Counted before the tap and compared after it, so clicks played earlier don't matter.
    const std::size_t clicks = effectPlays("Other button.mp3").size();
    f.tap(f.map->getHomeButton());
    EXPECT_EQ(effectPlays("Other button.mp3").size(), clicks);
    EXPECT_EQ(f.map->getHomeButton()->getNumberOfRunningActions(), 1u) << "only its pulse";
    f.ready();
    // Photo has the value 5, so the tap further down goes to building 4.
    const ActivityRoute* closed = &routeOf(Activity::Photo);
    setActivitySceneForTest(closed->activity, &closedActivityForTest);
    const std::size_t sounds = effectPlays().size();
    // Emptied here so that the later check for no sparkles speaks of this tap alone.
    engine::ParticleRecord::clear();
    f.tap(f.map->getBuilding(static_cast<int>(closed->activity) - 1));
    EXPECT_EQ(f.h.logCount(std::string(closed->logName) + ": not open yet"), 1);
    EXPECT_EQ(effectPlays().size(), sounds);
    // The busy sprite holds the input lock as a running action; with no action on it, the refused
    // tap has locked nothing.
    EXPECT_EQ(f.map->getBusySprite()->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(engine::ParticleRecord::forFile("ToolCompleteParticle.plist").empty());
    f.h.advance(3.0);
    EXPECT_EQ(f.h.screen(), "Level_Screen");
    // The override is shared state, so it is removed for the tests that follow.
    setActivitySceneForTest(closed->activity, nullptr);
}

TEST(Level_Screen, ABuildingBeatsItsBoardAndABoardTapBouncesTheBoardWithSparklesAtTheBuilding) {
    // Declared outside the loop, so one set of overrides covers the four cases and outlives each
    // case's fixture.
    FakeActivities open;
    struct Case {
        const char* name;
        int index;
        bool building;  // tap where building and board overlap, else on the board alone
    };
    const Case cases[] = {{"make-up building over its board", 2, true},
                          {"photo board", 4, false},
                          {"hair salon board", 0, false},
                          {"dress-up building over its board", 3, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapFixture f;
        f.ready();
        Level_Screen* m = f.map;
        engine::Sprite* building = m->getBuilding(c.index);
        engine::Sprite* board = m->getBoard(c.index);
        // The map offers a tap to building 0, board 0, building 1, board 1 and so on, and the
        // first box that contains it wins. For index 2 the point must therefore miss four boxes,
        // or another activity would answer.
        std::vector<engine::Rect> before;  // boxes tested ahead of the target
        for (int i = 0; i < c.index; ++i) {
            before.push_back(m->getBuilding(i)->getBoundingBox());
            before.push_back(m->getBoard(i)->getBoundingBox());
        }
        // A board comes after its own building in that order, so a tap meant for the board must
        // miss the building too. For the photo board that makes nine boxes to avoid.
        if (!c.building) {
            before.push_back(building->getBoundingBox());
        }
        // In the overlap both boxes contain the point, which is what shows that the building goes
        // first.
        const engine::Rect target =
            c.building ? intersection(building->getBoundingBox(), board->getBoundingBox()) : board->getBoundingBox();
        const auto p = pointIn(target, before);
        ASSERT_TRUE(p.has_value());
        engine::Sprite* bounced = c.building ? building : board;
        engine::Sprite* other = c.building ? board : building;
        // Some of these sprites are mirrored, so the sign is noted before the tap and must be the
        // same during the bounce.
        const float sx = bounced->getScaleX();
        // The tap takes effect on the next frame; the one-second bounce is counted from there.
        const uint64_t down = f.h.frame() + 1;
        engine::ParticleRecord::clear();
        // The boxes are in the map layer's coordinates and the layer may be scaled, so the point
        // is converted before it is used as a touch.
        f.h.tap(m->convertToWorldSpace(*p));
        EXPECT_EQ(bounced->getNumberOfRunningActions(), 1u) << "its idle animation stopped, the bounce runs";
        EXPECT_EQ(other->getNumberOfRunningActions(), 1u) << "the other keeps its idle animation";
        EXPECT_EQ(bounced->getScaleX() < 0, sx < 0);
        EXPECT_EQ(effectPlays("background change sparkle.mp3").size(), 1u);
        const auto sparkles = engine::ParticleRecord::forFile("ToolCompleteParticle.plist");
        ASSERT_EQ(sparkles.size(), 1u);
        // The sparkles belong to the building even when the board was tapped.
        EXPECT_EQ(sparkles[0].position, building->getPosition());
        EXPECT_EQ(sparkles[0].z, 10);

        // A second tap during the bounce, elsewhere, does nothing.
        f.tap(m->getBuilding(c.index == 1 ? 2 : 1));
        EXPECT_EQ(effectPlays("background change sparkle.mp3").size(), 1u);

        // 1.0 s of bounce, then the 1.5 s round fade.
        f.h.frames(static_cast<int>(down + 60 - f.h.frame()));
        EXPECT_EQ(f.h.screen(), "RoundFadeTransition");
        EXPECT_EQ(f.h.screenFrames().back(), down + 60);
        // Slightly longer than the 1.5 s fade, so that the transition has ended when the name is
        // read.
        f.h.advance(1.6);
        EXPECT_EQ(f.h.screen(), "FakeActivity");
    }
}

TEST(Level_Screen, HomeBouncesThenFadesToTheMenuAndTheBackKeyLeavesFasterAndSilencesEffects) {
    struct Case {
        const char* name;
        bool backKey;
        int switchAfter;  // frames from the input to the switch
        int fadeFrames;   // frames of the round fade, up to the menu's arrival
        bool stopsEffects;
    };
    // Home takes 60 + 92 = 152 frames from input to menu, the back key 0 + 62 = 62.
    const Case cases[] = {{"home", false, 60, 92, false}, {"back key", true, 0, 62, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapFixture f;
        // Frame 170 is still short of the 180 frames that make up 3 s.
        f.untilFrame(170);
        f.h.back();
        EXPECT_EQ(f.h.screen(), "Level_Screen") << "the back key waits for its listener (3 s)";
        f.ready();
        // Drops the calls made so far, so a STOP_ALL found below must come from leaving the map.
        engine::AudioEngine::getInstance().clearCalls();
        const uint64_t input = f.h.frame() + 1;
        if (c.backKey) {
            f.h.back();
            EXPECT_FALSE(engine::EventDispatcher::instance().isEnabled());
        } else {
            f.tap(f.map->getHomeButton());
            EXPECT_EQ(effectPlays("Other button.mp3").size(), 1u);
        }
        // Counts from the input frame, not from now, because frames the tap itself used have to be
        // taken off.
        f.h.frames(static_cast<int>(input + c.switchAfter - f.h.frame()));
        EXPECT_EQ(f.h.screen(), "RoundFadeTransition");
        f.h.frames(c.fadeFrames);
        EXPECT_EQ(f.h.screen(), "MainScreen");
        bool stoppedAll = false;
        for (const auto& call : engine::AudioEngine::getInstance().calls()) {
            stoppedAll = stoppedAll || call.kind == Kind::STOP_ALL;
        }
        EXPECT_EQ(stoppedAll, c.stopsEffects);
    }
}

TEST(Level_Screen, BackKeyClosesThePopupAfterItsLockAndSwitchesInputOffForTwoSeconds) {
    MapFixture f;
    f.ready();
    f.tap(f.map->getLanguageButton());
    ASSERT_NE(f.map->getChildByTag(BaseScreen::popupTag), nullptr);
    // The lock runs for 2 s from the opening: this press comes at 1.5 s and is ignored, the next
    // at about 2.1 s and closes the popup.
    f.h.advance(1.5);
    f.h.back();
    EXPECT_NE(f.map->getChildByTag(BaseScreen::popupTag), nullptr) << "busy for 2 s after opening";
    f.h.advance(0.6);
    const int more = f.h.javaCount("HostActivity.showMore");
    f.h.back();
    EXPECT_EQ(f.map->getChildByTag(BaseScreen::popupTag), nullptr);
    EXPECT_FALSE(isMultiLanguagePopupOpen);
    EXPECT_EQ(f.h.javaCount("HostActivity.showMore"), more + 1);
    EXPECT_FALSE(engine::EventDispatcher::instance().isEnabled());
    // Closing starts a second lock of 2 s, this time on the whole dispatcher. A press at 1.9 s is
    // lost, and at 2.1 s input is back on.
    f.h.advance(1.9);
    f.h.back();  // dropped: input is off
    EXPECT_EQ(f.h.screen(), "Level_Screen");
    f.h.advance(0.2);
    EXPECT_TRUE(engine::EventDispatcher::instance().isEnabled());
    f.h.back();
    // Leaving by the back key takes 62 frames, and 1.2 s gives it 72.
    f.h.advance(1.2);
    EXPECT_EQ(f.h.screen(), "MainScreen");
}

// Every building, board and piece of decor at its place, in its order of creation, with its z and anchor; the sky
// particles at the centre above them.
TEST(Level_Screen, PutsEveryBuildingBoardAndDecorWhereItsTableSays) {
    MapFixture f;
    Level_Screen* m = f.map;
    ASSERT_NE(m, nullptr);
    using harness::pictureOf;
    // Within this test the name means this struct and hides the Activity enum used by the tests
    // above. A row's place in the table is the building's index.
    struct Activity {
        const char* picture;
        engine::Vec2 building;
        engine::Vec2 board;
    };
    const Activity activities[] = {{"LS_hair_salon.png", {374, 276}, {203, 153}},
                                   {"LS_spa.png", {595, 523}, {445, 457}},
                                   {"LS_makeup.png", {120, 587}, {112, 448}},
                                   {"LS_dressup.png", {552, 771}, {641, 675}},
                                   {"LS_phot.png", {316, 884}, {281, 747}}};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(activities[i].picture);
        EXPECT_EQ(pictureOf(m->getBuilding(i)), activities[i].picture);
        EXPECT_EQ(m->getBuilding(i)->getPosition(), activities[i].building);
        EXPECT_EQ(m->getBuilding(i)->getLocalZOrder(), 0);
        EXPECT_EQ(pictureOf(m->getBoard(i)), "LS_Bord.png");
        EXPECT_EQ(m->getBoard(i)->getPosition(), activities[i].board);
        EXPECT_EQ(m->getBoard(i)->getAnchorPoint(), engine::Vec2(0.3f, 0.0f));
        EXPECT_EQ(m->getBoard(i)->getLocalZOrder(), 0);
    }
    // Positions are listed in order of creation, since the k-th child found is compared with the
    // k-th entry. Swapping two entries fails the test even though the pictures are the same.
    struct Decor {
        const char* picture;
        int z;
        engine::Vec2 anchor;
        std::vector<engine::Vec2> positions;
    };
    const engine::Vec2 low(0.6f, 0.2f);
    const Decor decor[] = {
        {"LS_ExtraTree.png", 2, low, {{736, 193}}},
        {"LS_tree.png", 0, low, {{179, 238}, {696, 799}, {147, 737}, {5320, 8970}, {4640, 10870}}},
        {"LS_Smalltree.png", 0, low, {{500, 74}, {542, 931}, {8, 682}, {766, 498}}},
        {"LS_pumpkin.png", 0, low, {{122, 899}, {553, 901}, {733, 600}, {7660, 4980}}},
        {"LS_light.png", 2, low, {{149, 948}, {195, -15}, {667, -25}}},
        {"LS_tree1.png",
         0,
         {0.7f, 0.2f},
         {{522, 970},
          {510, 816},
          {398, 613},
          {86, 329},
          {120, 24},
          {258, 2},
          {346, -60},
          {497, -80},
          {713, -10},
          {392, 63},
          {783, 277}}},
    };
    for (const Decor& d : decor) {
        SCOPED_TRACE(d.picture);
        std::vector<const engine::Node*> found;
        for (const engine::Node* child : m->getChildren()) {
            if (pictureOf(child) == d.picture) {
                found.push_back(child);
            }
        }
        // An exact count catches a missing piece as well as an extra one, and it stops the test
        // before the loop below could index past the end of the table.
        ASSERT_EQ(found.size(), d.positions.size());
        for (std::size_t k = 0; k < found.size(); ++k) {
            EXPECT_EQ(found[k]->getPosition(), d.positions[k]) << k;
            EXPECT_EQ(found[k]->getLocalZOrder(), d.z) << k;
            EXPECT_EQ(found[k]->getAnchorPoint(), d.anchor) << k;
            EXPECT_EQ(found[k]->getNumberOfRunningActions(), 1u) << k << ": its sway";
        }
    }
    // The position is half of the 768 by 1024 canvas, and z 12 is above the decor at 0 and 2 and
    // the clouds at 10.
    int skies = 0;
    for (const engine::Node* child : m->getChildren()) {
        if (dynamic_cast<const engine::ParticleSystem*>(child)) {
            ++skies;
            EXPECT_EQ(child->getPosition(), engine::Vec2(384, 512));
            EXPECT_EQ(child->getLocalZOrder(), 12);
        }
    }
    EXPECT_EQ(skies, 1);
}
