/*
 * Taps the main menu's buttons, title and girl, and presses the back key, in a simulated game,
 * then checks what follows. A MenuFixture brings the menu in, ready() waits out the entry lock,
 * and the harness steps frames so that locks and delays can be checked to the frame. Results are
 * read from the game's global variables, the pictures on the sprites, the log of audio calls and
 * the counts of Java calls. Cases in a table mostly get a fixture of their own, so that one case's
 * toggles and locks don't reach the next.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/Texture2D.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/allclasses/ParticleSetup.h"
#include "game/state/AppFlags.h"
#include "game/state/MakeoverLook.h"
#include "harness/ScriptedRandom.h"
#include "mainscreen_fixture.h"

using shelltest::effectPlays;
using shelltest::Kind;
using shelltest::MenuFixture;

using harness::pictureOf;

TEST(MainScreenButtons, InputWaitsForTheThreeSecondEntryLock) {
    MenuFixture f;
    f.untilFrame(120);
    f.tap(f.menu->getPlayButton());
    EXPECT_TRUE(effectPlays("particle 1.mp3").empty());
    // The background's 3 s delay steps first on the menu's first frame, so the lock ends on frame 181.
    f.untilFrame(180);
    // The lock is an action running on the busy sprite, so the count of running actions shows
    // whether input is still held back.
    EXPECT_GT(f.menu->getBusySprite()->getNumberOfRunningActions(), 0u);
    f.untilFrame(181);
    EXPECT_EQ(f.menu->getBusySprite()->getNumberOfRunningActions(), 0u);
    f.tap(f.menu->getPlayButton());
    f.h.frames(1);
    EXPECT_EQ(effectPlays("particle 1.mp3").size(), 1u);
}

TEST(MainScreenButtons, PlayBurstsAtTheButtonLocksEverythingAndFadesToTheMap) {
    MenuFixture f;
    f.ready();
    const uint64_t playFrame = f.h.frame() + 1;
    // A baseline, because the same Java call may already have been made on the way to the menu.
    const int hidden = f.h.javaCount("HostActivity.hideMore");
    f.tap(f.menu->getPlayButton());
    EXPECT_EQ(f.h.javaCount("HostActivity.hideMore"), hidden + 1);
    auto* burst = dynamic_cast<ParticleSetup*>(
        f.h.find([](engine::Node* n) { return dynamic_cast<ParticleSetup*>(n) != nullptr; }));
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->getLocalZOrder(), 100000);
    // The burst is a wrapper around one particle system; the count is asserted first because
    // front() needs a child to return.
    ASSERT_EQ(burst->getChildrenCount(), 1u);
    auto* system = dynamic_cast<engine::ParticleSystem*>(burst->getChildren().front());
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->getFileName(), "eventPartical1.plist");
    EXPECT_EQ(system->getPosition(), f.menu->getPlayButton()->getPosition());

    // Nothing else reacts until the screen is gone.
    f.tap(f.menu->getShareButton());
    f.tap(f.menu->getMusicToggle());
    f.h.back();
    // The refused taps would have left traces: the toggle would set music to 0, and the share
    // button and back key would each have called Java.
    EXPECT_EQ(music, 1);
    EXPECT_EQ(f.h.javaCount("HostActivity.getInstance"), 0);
    EXPECT_EQ(f.h.javaCount("AndroidJNI.SaveImageAndroidJNI"), 0);

    // Stops 89 frames after the tap, the last frame on which the menu must still run. One more
    // makes 90, which is 1.5 s.
    f.h.frames(static_cast<int>(playFrame + 89 - f.h.frame()));
    EXPECT_EQ(f.h.screen(), "MainScreen");
    f.h.frames(1);  // 1.5 s after the tap
    EXPECT_EQ(f.h.screen(), "RoundFadeTransition");
    f.h.advance(1.6);
    EXPECT_EQ(f.h.screen(), "Level_Screen");
    // Comparing the whole list also rules out a screen shown briefly in between.
    EXPECT_EQ(f.h.screensShown(),
              (std::vector<std::string>{"SplashActivity", "MainScreen", "RoundFadeTransition", "Level_Screen"}));
}

TEST(MainScreenButtons, TogglesSetOnlyTheVolumesAndTheirPictures) {
    struct Case {
        const char* name;
        bool musicToggle;
        int32_t* variable;
        Kind volumeKind;
        const char* offPicture;
        const char* onPicture;
        // The effects toggle sets its volume to 0 before its click plays, so that click is silent.
        // The music toggle leaves the effects volume at 1, so its click is heard.
        float clickVolumeOff;  // effects volume in force when the toggle's own click plays, switching off
    };
    const Case cases[] = {
        {"music", true, &music, Kind::MUSIC_VOLUME, "MS_sound-off.png", "MS_sound-on.png", 1.0f},
        {"effects", false, &effects, Kind::EFFECTS_VOLUME, "MS_Vocal-off.png", "MS_Vocal-on.png", 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MenuFixture f;
        f.ready();
        engine::Sprite* toggle = c.musicToggle ? f.menu->getMusicToggle() : f.menu->getEffectsToggle();
        // Clears what the menu did while starting, so that the volume calls counted below come
        // from this tap.
        engine::AudioEngine::getInstance().clearCalls();
        f.tap(toggle);
        EXPECT_EQ(*c.variable, 0);
        EXPECT_EQ(pictureOf(toggle), c.offPicture);
        auto clicks = effectPlays("Other button.mp3");
        ASSERT_EQ(clicks.size(), 1u);
        EXPECT_EQ(clicks[0].volume, c.clickVolumeOff);
        int volumeCalls = 0;
        for (const auto& call : engine::AudioEngine::getInstance().calls()) {
            // Switching off works through the volume alone; sounds that are playing are not
            // stopped.
            EXPECT_NE(call.kind, Kind::STOP_ALL);
            if (call.kind == c.volumeKind) {
                EXPECT_EQ(call.volume, 0.0f);
                ++volumeCalls;
            }
        }
        EXPECT_EQ(volumeCalls, 1);

        // Background and back keep the toggle's choice.
        f.h.background();
        f.h.foreground();
        // Returning to the foreground must not bring the volume back to 1 while the toggle is off.
        const float volume = c.musicToggle ? engine::AudioEngine::getInstance().getBackgroundMusicVolume()
                                           : engine::AudioEngine::getInstance().getEffectsVolume();
        EXPECT_EQ(volume, 0.0f);

        f.h.advance(1.3);  // past the press pulse
        // Without this the first click would still be in the log and the count below would be 2.
        engine::AudioEngine::getInstance().clearCalls();
        f.tap(toggle);
        EXPECT_EQ(*c.variable, 1);
        EXPECT_EQ(pictureOf(toggle), c.onPicture);
        clicks = effectPlays("Other button.mp3");
        ASSERT_EQ(clicks.size(), 1u);
        EXPECT_EQ(clicks[0].volume, 1.0f) << "switching on, the click is heard";
    }
}

TEST(MainScreenButtons, TogglesStartOffWhenTheirVariableIsOff) {
    // With launch off, the function passed to the fixture runs on fresh state before the launch,
    // so the menu finds both variables at 0 when it is built and must choose its pictures from
    // them.
    harness::GameHarness::Options options;
    options.launch = false;
    MenuFixture f(options, [] {
        music = 0;
        effects = 0;
    });
    ASSERT_NE(f.menu, nullptr);
    EXPECT_EQ(pictureOf(f.menu->getMusicToggle()), "MS_sound-off.png");
    EXPECT_EQ(pictureOf(f.menu->getEffectsToggle()), "MS_Vocal-off.png");
}

TEST(MainScreenButtons, TitleAndGirlIgnoreTapsUntilTheirDebounceEnds) {
    struct Case {
        const char* name;
        bool title;
        // At 60 frames a second 3 s is 180 frames, and 3.3332 s is 199.99, so the girl's lock ends
        // on frame 200.
        int frames;  // 3 s for the title, 3.3332 s for the girl
        const char* sound;
    };
    const Case cases[] = {{"title", true, 180, "Tessivane.mp3"}, {"girl", false, 200, "animation_tap.mp3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MenuFixture f;
        // The girl's idle loop then picks her silent animation, so only taps play her sound.
        harness::ScriptedRandom silent({}, 5);
        f.ready();
        // The two getters return different types, so both are cast to their common base for the
        // conditional.
        engine::Node* target = c.title ? static_cast<engine::Node*>(f.menu->getTitleSprite())
                                       : static_cast<engine::Node*>(f.menu->getGirl());
        // Worked out once and used for the three taps, so they land on the same point.
        const engine::Vec2 at = shelltest::onCanvas(target);
        const std::size_t before = effectPlays(c.sound).size();
        const uint64_t tapped = f.h.frame() + 1;
        f.h.tap(at);
        EXPECT_EQ(effectPlays(c.sound).size(), before + 1);
        // The tag is the lock: 10 while taps are ignored, 1 when the target is free again.
        EXPECT_EQ(target->getTag(), 10);
        f.h.tap(at);  // well within the lock
        EXPECT_EQ(effectPlays(c.sound).size(), before + 1);
        // Goes to the last locked frame, counted from the tap: 179 frames after it for the title,
        // 199 for the girl. The single frame after that must release the tag.
        f.h.frames(static_cast<int>(tapped + c.frames - 1 - f.h.frame()));
        EXPECT_EQ(target->getTag(), 10);
        f.h.frames(1);
        EXPECT_EQ(target->getTag(), 1);
        f.h.tap(at);
        EXPECT_EQ(effectPlays(c.sound).size(), before + 2);
    }
}

TEST(MainScreenButtons, GirlsIdleLoopPicksTapTwiceInFiveAndStopsTheLastTapSound) {
    struct Case {
        uint32_t random;
        const char* animation;
        bool sound;
    };
    // The draws 5 to 9 cover the five remainders modulo 5 once each. 6 and 8, with remainders 1
    // and 3, give Tap, and the other three give the silent animation.
    const Case cases[] = {
        {6, "Tap", true}, {8, "Tap", true}, {5, "Idle_EB", false}, {7, "Idle_EB", false}, {9, "Idle_EB", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.random);
        MenuFixture f;
        f.ready();
        engine::SkeletonAnimation* girl = f.menu->getGirl();
        f.tap(girl);
        ASSERT_EQ(girl->getCurrentAnimationName(1), "Tap");
        // Kept so that the stop found later can be matched to this very sound and not to another
        // one that ended meanwhile.
        const uint32_t tapSound = effectPlays("animation_tap.mp3").back().id;
        {
            // The scripted draws last only for this block, around the wait in which the loop makes
            // its choice.
            harness::ScriptedRandom draws({}, c.random);
            f.h.advance(100.0 / 60);  // the girl tap re-arms the loop after 1.6666 s
        }
        EXPECT_EQ(girl->getCurrentAnimationName(1), c.animation);
        EXPECT_EQ(girl->getQueuedCount(1), 1u) << "Idle follows";
        bool stopped = false;
        for (const auto& call : engine::AudioEngine::getInstance().calls()) {
            stopped = stopped || (call.kind == Kind::STOP && call.id == tapSound);
        }
        EXPECT_TRUE(stopped);
        // The tap's own sound is in the count, so a silent pick leaves 1 and a Tap pick makes 2.
        EXPECT_EQ(effectPlays("animation_tap.mp3").size(), c.sound ? 2u : 1u);
    }
}

TEST(MainScreenButtons, BackKeyWaitsForItsListenerThenGoesToTheJavaSideWithALock) {
    MenuFixture f;
    f.untilFrame(150);
    f.h.back();
    EXPECT_EQ(f.h.javaCount("HostActivity.getInstance"), 0) << "listener not installed yet";
    f.ready();
    f.h.back();
    EXPECT_EQ(f.h.javaCount("HostActivity.getInstance"), 1);
    // The lock counts from the accepted press. The one at 3.0 s is ignored and doesn't renew it,
    // because the press at 3.6 s gets through.
    f.h.advance(3.0);
    f.h.back();
    EXPECT_EQ(f.h.javaCount("HostActivity.getInstance"), 1) << "3.5 s lock";
    f.h.advance(0.6);
    f.h.back();
    EXPECT_EQ(f.h.javaCount("HostActivity.getInstance"), 2);
    EXPECT_EQ(f.h.screen(), "MainScreen");
}

TEST(MainScreenButtons, EnteringTheMenuStartsANewMakeover) {
    harness::GameHarness::Options options;
    options.launch = false;
    MenuFixture f(options);
    // Set after the fixture has brought up its menu and read again after the second visit, so the
    // values must have been reset along the way.
    HairFlag = 4;
    EaringFlagColor = 1.5f;
    WhichBackground = 3;
    f.ready();
    // Back to the menu through the map's home button.
    f.tap(f.menu->getPlayButton());
    // Play takes 1.5 s and the fade another 1.5 s, which leaves about 1 s on the map. The 3 s
    // added below carry it past the map's own entry lock.
    f.h.advance(4.0);
    auto* map = shelltest::runningScreen<Level_Screen>(f.h);
    ASSERT_NE(map, nullptr);
    f.h.advance(3.0);
    f.h.tap(shelltest::onCanvas(map->getHomeButton()));
    // Home needs 152 frames, about 2.5 s, for its bounce and fade.
    f.h.advance(3.0);
    EXPECT_EQ(f.h.screen(), "MainScreen");
    EXPECT_EQ(HairFlag, 0);
    EXPECT_EQ(EaringFlagColor, 0.0f);
    EXPECT_EQ(WhichBackground, 1);
}

// Each of the five buttons shows clear of every picture drawn over it (the table and its tools) and answers a tap at
// its centre.
TEST(MainScreenButtons, EveryButtonShowsClearOfTheTableAndAnswersATapAtItsCentre) {
    struct Case {
        const char* name;
        // A pointer to the getter, because the table is built before there is a menu; it is
        // applied to each case's own menu in the loop.
        engine::Sprite* (MainScreen::*button)() const;
        bool (*acted)(const MenuFixture&);
    };
    const Case cases[] = {
        {"play", &MainScreen::getPlayButton,
         [](const MenuFixture& f) { return effectPlays("particle 1.mp3").size() == 1; }},
        {"language", &MainScreen::getLanguageButton,
         [](const MenuFixture& f) { return f.menu->getChildByTag(BaseScreen::popupTag) != nullptr; }},
        {"share", &MainScreen::getShareButton,
         [](const MenuFixture& f) { return f.h.javaCount("AndroidJNI.SaveImageAndroidJNI") == 1; }},
        {"music", &MainScreen::getMusicToggle, [](const MenuFixture&) { return music == 0; }},
        {"effects", &MainScreen::getEffectsToggle, [](const MenuFixture&) { return effects == 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MenuFixture f;
        f.ready();
        engine::Sprite* button = (f.menu->*c.button)();
        const engine::Rect box = button->getBoundingBox();
        // Every picture after the button in the layer is drawn over it (all of them sit at z 0).
        std::vector<engine::Rect> over;
        bool after = false;
        for (engine::Node* child : f.menu->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            // The flag is tested before it is updated on the next line, so the button is not
            // counted as covering itself. Sprites without a texture draw no picture and are left
            // out.
            if (after && sprite && sprite->getTexture()) over.push_back(sprite->getBoundingBox());
            after = after || child == button;
        }
        // Samples the button on a 2-unit grid: a 20 by 20 box gives 10 by 10 = 100 points, and a
        // single covered one makes the two counts differ.
        int clear = 0, all = 0;
        for (float y = box.getMinY() + 1; y < box.getMaxY(); y += 2) {
            for (float x = box.getMinX() + 1; x < box.getMaxX(); x += 2) {
                ++all;
                clear += std::none_of(over.begin(), over.end(),
                                      [&](const engine::Rect& r) { return r.containsPoint(engine::Vec2(x, y)); });
            }
        }
        EXPECT_EQ(clear, all) << "part of the button is hidden";
        f.tap(button);
        // Asks for the button's own effect, so a tap that landed on something else would not pass.
        EXPECT_TRUE(c.acted(f));
    }
}
