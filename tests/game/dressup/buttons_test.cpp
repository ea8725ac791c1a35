// The top row, the column and panel arrows, the category switch, the done step and the share capture.
#include <gtest/gtest.h>

#include <filesystem>

#include "dressup_fixture.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/PngImage.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/scene/ControlSlider.h"
#include "engine/scene/Layer.h"
#include "game/photo/Camera_fnal_main.h"
#include "game/shell/ActivityRoutes.h"
#include "harness/Pixels.h"

namespace {

using namespace dressuptest;

// Which categories' buttons the column shows.
std::vector<int> shownButtons(DressupNew& d) {
    // Numbers come back in ascending order, so a result compares directly with a literal list.
    // categoryButtons is indexed by the category number itself, while the panel arrays used
    // further down are indexed by the number minus one.
    std::vector<int> shown;
    for (int c = 1; c <= 10; ++c)
        if (isScaledToCanvas(d.categoryButtons[static_cast<std::size_t>(c)])) shown.push_back(c);
    return shown;
}

TEST(DressupNewButtons, TheColumnPagesBetweenItsEndsAndItsDeadArrowsDoNothing) {
    Settled f;
    DressupNew& d = f.d();
    f.tapAndWait(d.columnUpArrow, 0.6);
    EXPECT_EQ(d.columnPage, 1) << "the up arrow is at 150 on the first page";
    // A dead arrow must also be silent. This check has to come before the first working tap.
    EXPECT_TRUE(effectPlays("Other button.mp3").empty());
    struct Step {
        bool down;
        int page;
        std::vector<int> shown;
        uint8_t up, downOpacity;
    };
    // The third step repeats the down tap on the last page and expects an unchanged row, page
    // number and pair of opacities. Category 10 sits on the first page beside 1 to 3, which leaves
    // only 8 and 9 for the third.
    const Step steps[] = {{true, 2, {4, 5, 6, 7}, 255, 255},
                          {true, 3, {8, 9}, 255, 150},
                          {true, 3, {8, 9}, 255, 150},
                          {false, 2, {4, 5, 6, 7}, 255, 255},
                          {false, 1, {1, 2, 3, 10}, 150, 255}};
    for (const Step& s : steps) {
        f.tap(s.down ? d.columnDownArrow : d.columnUpArrow);
        f.h.advance(0.6);
        EXPECT_EQ(d.columnPage, s.page);
        EXPECT_EQ(shownButtons(d), s.shown);
        EXPECT_EQ(d.columnUpArrow->getOpacity(), s.up);
        EXPECT_EQ(d.columnDownArrow->getOpacity(), s.downOpacity);
    }
}

TEST(DressupNewButtons, PanelsPageToTheirLastPageAndReopenOnTheFirst) {
    struct Case {
        int c;
        int steps;  // page-down taps to the last page
    };
    for (const Case& k : {Case{9, 5}, Case{10, 1}, Case{2, 3}}) {
        SCOPED_TRACE(k.c);
        // A fresh scene for each case, so that every panel starts on its first page with nothing
        // paged by the case before.
        Settled f;
        DressupNew& d = f.d();
        f.open(k.c);
        const std::size_t p = static_cast<std::size_t>(k.c - 1);
        for (int s = 0; s < k.steps; ++s) {
            EXPECT_EQ(d.pageDownArrow[p]->getOpacity(), 255);
            f.tapAndWait(d.pageDownArrow[p], 0.6);
        }
        EXPECT_EQ(d.pageDownArrow[p]->getOpacity(), 150);
        EXPECT_EQ(d.pageUpArrow[p]->getOpacity(), 255);
        const int per = category(k.c).perPage;
        // Index of the first thumbnail on the last page: three taps in category 2 skip 3 * per
        // items. Comparing for equality below checks both sides, that earlier thumbnails are
        // scaled away and that the rest are shown.
        const int first = k.steps * per;
        for (int i = 0; i < category(k.c).items; ++i) {
            EXPECT_EQ(isScaledToCanvas(d.thumbnails[p][static_cast<std::size_t>(i)]), i >= first) << i;
        }
        f.tapAndWait(d.pageDownArrow[p], 0.6);
        // pageEnd is the index just past the current page, counted in full pages. After three taps
        // in category 2 it is 4 * per, and one page back it is 3 * per.
        EXPECT_EQ(d.pageEnd[p], (k.steps + 1) * per) << "a dead arrow does nothing";
        // Back up one page, then away and back: the first page again.
        f.tapAndWait(d.pageUpArrow[p], 0.6);
        EXPECT_EQ(d.pageEnd[p], k.steps * per);
        // The button of the open category does nothing, so another category has to be opened in
        // between. The detour goes through 10, or through 1 when 10 is the one under test.
        f.open(k.c == 10 ? 1 : 10);
        f.open(k.c);
        EXPECT_EQ(d.pageEnd[p], per);
        EXPECT_EQ(d.pageUpArrow[p]->getOpacity(), 150);
        EXPECT_TRUE(isScaledToCanvas(d.thumbnails[p][0]));
        EXPECT_TRUE(isScaledAway(d.thumbnails[p][static_cast<std::size_t>(per)]));
    }
}

TEST(DressupNewButtons, OpeningACategorySlidesItsPanelInAndShowsTheSliderByItsRule) {
    Settled f([] {
        NecklessFlag = 2;
        NecklessFlagColor = 1.25f;
        HairFlagcolor = 3.5f;
    });
    DressupNew& d = f.d();
    f.tapAndWait(f.button(10), 0.6);
    EXPECT_TRUE(effectPlays("Tool Entry & Exit 4.mp3").empty()) << "the open category's button does nothing";
    struct Case {
        int c;
        bool shown;
        float value;
    };
    // The order matters, as each row starts from the value the one before left. Category 1 takes
    // the hair tint 3.5, 3 puts the slider at 0 although it is hidden, and 2 takes the necklace
    // tint 1.25. The -1 for 10 means that the value must not move, so it stays 1.25 until 5 sets
    // it to 0 again.
    for (const Case& k : {Case{1, true, 3.5f}, Case{3, false, 0.0f}, Case{2, true, 1.25f}, Case{10, false, -1.0f},
                          Case{5, true, 0.0f}, Case{6, false, 0.0f}}) {
        SCOPED_TRACE(k.c);
        // Read before the category opens, since the rows with a negative value compare against it.
        const float before = d.hueSlider->getValue();
        f.open(k.c);
        EXPECT_EQ(d.selectedCategory, k.c);
        EXPECT_FLOAT_EQ(d.panelLayer[static_cast<std::size_t>(k.c - 1)]->getPositionX(), 0.0f);
        EXPECT_TRUE(rocks(f.button(k.c)));
        EXPECT_EQ(DressupNew::isParked(d.hueSlider), !k.shown);
        if (!DressupNew::isParked(d.hueSlider)) {
            EXPECT_FLOAT_EQ(d.hueSlider->getPositionX(), 350.0f);
            EXPECT_FLOAT_EQ(d.hueSlider->getPositionY(), 1124.0f);
        }
        EXPECT_FLOAT_EQ(d.hueSlider->getValue(), k.value < 0 ? before : k.value);
    }
    // Reopening keeps the stored tints.
    EXPECT_FLOAT_EQ(HairFlagcolor, 3.5f);
    EXPECT_FLOAT_EQ(d.figure.hairSprite->getHue(), 3.5f);
    EXPECT_FLOAT_EQ(NecklessFlagColor, 1.25f);
}

TEST(DressupNewButtons, DoneClearsTheControlsBurstsAndBringsShareHalfASecondLater) {
    Settled f;
    DressupNew& d = f.d();
    // Category 1 shows the hue slider, so finding it parked after the done tap proves that the tap
    // put it away.
    f.open(1);
    f.tap(d.doneButton);
    EXPECT_TRUE(DressupNew::isParked(d.doneButton));
    EXPECT_EQ(effectPlays("Other button.mp3").size(), 1u);
    EXPECT_TRUE(DressupNew::isParked(d.hueSlider));
    // The arrows are made invisible where the other controls are parked, which is why a tap on one
    // is tried again at the end.
    EXPECT_FALSE(d.columnUpArrow->isVisible());
    EXPECT_FALSE(d.columnDownArrow->isVisible());
    for (int c = 1; c <= 10; ++c) EXPECT_TRUE(DressupNew::isParked(f.button(c)));
    for (engine::Layer* panel : d.panelLayer) EXPECT_TRUE(DressupNew::isParked(panel));
    EXPECT_TRUE(rocks(d.nextButton));
    f.h.frames(2);
    EXPECT_EQ(effectPlays("particle.mp3").size(), 1u) << "the big burst at once";
    EXPECT_TRUE(DressupNew::isParked(d.shareButton));
    f.h.advance(0.5);
    EXPECT_FLOAT_EQ(d.shareButton->getPositionX(), 614.0f);
    EXPECT_FLOAT_EQ(d.shareButton->getPositionY(), 1099.0f);
    // Nothing of the column answers any more, its invisible arrows included.
    f.tapAndWait(d.columnDownArrow, 0.6);
    EXPECT_EQ(d.columnPage, 1);
}

TEST(DressupNewShare, CapturesTheSceneWithoutButtonsThenOpensTheShareSheetAndHoldsInput) {
    Settled f;
    DressupNew& d = f.d();
    f.tap(d.doneButton);
    f.h.advance(3.0);  // the big burst has faded
    const std::string path = f.h.writablePath() + "Image_Save.png";
    // The tap is handled in the next frame. A Java call stamped with this number shows that the
    // capture and the share sheet both happen within that one frame.
    const uint64_t tapFrame = f.h.frame() + 1;
    f.tap(d.shareButton);
    engine::Image capture;
    ASSERT_TRUE(engine::PngImage::read(path, capture));
    EXPECT_EQ(capture.width, 768);
    EXPECT_EQ(capture.height, 1024);
    int sheets = 0;
    for (const auto& call : f.h.javaCalls()) {
        if (call.method != "SaveImageAndroidJNI") continue;
        ++sheets;
        EXPECT_EQ(call.args, std::vector<std::string>{"Image_Save.png"});
        EXPECT_EQ(call.frame, static_cast<int64_t>(tapFrame));
    }
    EXPECT_EQ(sheets, 1);
    // The home button's spot (48, 1100 in the squeezed layer) shows the background.
    const harness::Rgba background = harness::placeholderColour("Dressup_BG.png", 768, 1024);
    // Scene heights count up from the bottom and image rows down from the top, so height 982 is
    // row 1024 - 982 = 42.
    EXPECT_TRUE(harness::near(harness::pixelAt(capture, 48, 1024 - 982), background));
    EXPECT_TRUE(d.homeButton->isVisible());
    EXPECT_TRUE(d.shareButton->isVisible());
    EXPECT_EQ(d.shareButton->getOpacity(), 254);

    // Busy for 3.5 s: share, home and the back key wait.
    f.h.advance(2.1);
    EXPECT_EQ(d.shareButton->getOpacity(), 255);
    f.tap(d.shareButton);
    f.tap(d.homeButton);
    f.h.back();
    EXPECT_EQ(f.h.javaCount("AndroidJNI.SaveImageAndroidJNI"), 1);
    EXPECT_EQ(f.h.screen(), "DressupNew");
    f.h.advance(1.5);
    // Without the first capture on disk, finding the file again proves that the second tap wrote a
    // new one.
    std::filesystem::remove(path);
    f.tap(d.shareButton);
    EXPECT_EQ(f.h.javaCount("AndroidJNI.SaveImageAndroidJNI"), 2);
    EXPECT_TRUE(std::filesystem::exists(path));
}

TEST(DressupNewShare, ACaptureThatCannotBeWrittenOpensNoShareSheet) {
    Settled f;
    f.tap(f.d().doneButton);
    f.h.advance(0.6);
    // A folder under the picture's name makes the write fail.
    std::filesystem::create_directory(f.h.writablePath() + "Image_Save.png");
    f.tap(f.d().shareButton);
    EXPECT_EQ(f.h.javaCount("AndroidJNI.SaveImageAndroidJNI"), 0);
    EXPECT_GE(f.h.logCount("share sheet not opened"), 1);
    // The hold on input starts even though the capture failed, and the buttons hidden for it are
    // back.
    EXPECT_TRUE(f.d().isBusy());
    EXPECT_TRUE(f.d().nextButton->isVisible());
}

TEST(DressupNewExits, HomeFadesToTheMapAndNextToThePhotoBoothOnlyOnceItIsOpen) {
    {
        Settled f;
        f.tap(f.d().homeButton);
        // The last recorded switch turned input off, so nothing can be tapped during the fade.
        EXPECT_FALSE(f.h.inputSwitches().back().second);
        EXPECT_EQ(f.h.screen(), "RoundFadeTransition");
        f.h.advance(1.1);
        EXPECT_EQ(f.h.screen(), "Level_Screen");
    }
    {
        Settled f;
        f.tap(f.d().nextButton);
        EXPECT_EQ(effectPlays("tap button.mp3").size(), 1u);
        EXPECT_EQ(f.h.screen(), "RoundFadeTransition");
        f.h.advance(1.6);
        EXPECT_EQ(f.h.screen(), "Camera_fnal_main");
    }
}

// What the wardrobe had done when the photo booth's scene was built, as the next button's stand-in sees it.
struct AtPhotoBuild {
    // The route takes a plain function pointer, which cannot carry state, so what build() sees is
    // kept in statics. The test resets the count itself, and each build overwrites the other two.
    static inline int builds = 0;
    static inline std::vector<engine::AudioEngine::Call> sounds;
    static inline bool inputOn = true;
    static engine::Scene* build() {
        ++builds;
        // A copy taken at this moment, so sounds played by the booth or later are not in it.
        sounds = engine::AudioEngine::getInstance().calls();
        inputOn = engine::EventDispatcher::instance().isEnabled();
        // The real booth is still built, so the transition can finish on it and its own screen
        // report is counted.
        return Camera_fnal_main::createScene();
    }
};

// The next button stops every sound, plays its tap and switches input off before the booth is built; the route is
// tested without building anything.
TEST(DressupNewExits, NextBuildsThePhotoBoothLastAfterTheSoundsAndTheInputLock) {
    setActivitySceneForTest(Activity::Photo, &AtPhotoBuild::build);
    AtPhotoBuild::builds = 0;
    Settled f;
    const int reportsBefore = f.h.javaCount("AnalyticsBridge.sendScreen");
    f.tap(f.d().nextButton);
    setActivitySceneForTest(Activity::Photo, nullptr);
    ASSERT_EQ(AtPhotoBuild::builds, 1);
    const auto& sounds = AtPhotoBuild::sounds;
    // Guards the size() - 2 below, which would wrap round to a huge index with fewer than two
    // entries.
    ASSERT_GE(sounds.size(), 2u);
    EXPECT_EQ(sounds[sounds.size() - 2].kind, engine::AudioEngine::Call::Kind::STOP_ALL);
    EXPECT_EQ(sounds.back().kind, engine::AudioEngine::Call::Kind::PLAY);
    EXPECT_EQ(sounds.back().file, "tap button.mp3");
    EXPECT_FALSE(AtPhotoBuild::inputOn);
    EXPECT_EQ(f.h.javaCount("AnalyticsBridge.sendScreen"), reportsBefore + 1) << "the booth's own report, once";
    EXPECT_EQ(f.h.screen(), "RoundFadeTransition");
    f.h.advance(1.6);
    EXPECT_EQ(f.h.screen(), "Camera_fnal_main");
}

}  // namespace
