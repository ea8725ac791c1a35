/*
 * Checks the menu's entrance: the layout before anything moves, the frame on which each picture
 * reaches full size, the girl's path, and the music and Java calls made along the way. Times are
 * written in intro seconds and turned into frames by one helper, so all tests share the same
 * two-frame offset. Each test starts from a new fixture and only steps forward, which is why
 * sampled times have to be in rising order.
 */
#include <cmath>
#include <iterator>
#include <map>
#include <string>

#include "engine/render/Texture2D.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/state/AppFlags.h"
#include "mainscreen_fixture.h"

using shelltest::MenuFixture;

namespace {

// Intro time tau (s) is frame entered + 2 + 60 tau: the 0 s timer fires on the menu's first frame and the actions
// it runs first step on the next one.
uint64_t introFrame(double tau) { return 2 + static_cast<uint64_t>(std::lround(tau * 60)); }

}  // namespace

TEST(MainScreenIntro, EverythingStartsHiddenAndPopsInOnItsTimeline) {
    MenuFixture f;
    MainScreen* m = f.menu;
    ASSERT_NE(m, nullptr);
    struct Pop {
        const char* name;
        engine::Node* node;
        double ends;  // intro time at which it reaches scale 1
    };
    // With the two-frame offset, the title's 0.5 s becomes frame 2 + 30 = 32 and the last tool's
    // 1.8 s becomes frame 110.
    const Pop pops[] = {{"title", m->getTitleSprite(), 0.5},       {"subtitle", m->getSubtitleSprite(), 0.9},
                        {"table", m->getTableSprite(), 1.0},       {"music", m->getMusicToggle(), 1.1},
                        {"tool 1", m->getToolSprite(0), 1.2},      {"share", m->getShareButton(), 1.3},
                        {"language", m->getLanguageButton(), 1.4}, {"effects", m->getEffectsToggle(), 1.5},
                        {"play", m->getPlayButton(), 1.5},         {"tool 4", m->getToolSprite(3), 1.8}};
    // Right after set-up: all at scale 0 but the title, big and turned; the girl far below.
    for (const Pop& p : pops) {
        EXPECT_EQ(p.node->getScaleX(), p.node == m->getTitleSprite() ? 3.0f : 0.0f) << p.name;
    }
    EXPECT_EQ(m->getTitleSprite()->getRotation(), 180.0f);
    EXPECT_EQ(m->getTableSprite()->getRotation(), 180.0f);
    // The 130 is the tall layout's shift, so she starts at -1075.25.
    EXPECT_EQ(m->getGirl()->getPosition(), engine::Vec2(506.8f, -945.25f - 130));
    // The menu itself is squeezed to 0.8 in height, apart from the scales of the pictures in it.
    EXPECT_EQ(m->getScaleY(), 0.8f);

    // Holds the first frame at which each node has scale 1 on both axes. Later frames do not
    // overwrite it, so a node that goes on changing keeps its first hit.
    std::map<const engine::Node*, uint64_t> reached;
    // Goes one frame at a time, because a longer step could miss the exact frame. The end, frame
    // 122, leaves room after the last pop at 110.
    for (uint64_t n = 1; n <= introFrame(2.0); ++n) {
        f.untilFrame(n);
        for (const Pop& p : pops) {
            if (!reached.count(p.node) && p.node->getScaleX() == 1.0f && p.node->getScaleY() == 1.0f) {
                reached[p.node] = n;
            }
        }
    }
    for (const Pop& p : pops) {
        // A node that never got to scale 1 reads as 0 here, which fails because no intro time maps
        // below frame 2.
        EXPECT_EQ(reached[p.node], introFrame(p.ends)) << p.name;
    }
    EXPECT_EQ(m->getTableSprite()->getRotation(), 0.0f);
}

TEST(MainScreenIntro, GirlRisesWithADampedBounceThatEndsWhereTheLiftEnded) {
    MenuFixture f;
    const engine::Node* girl = f.menu->getGirl();
    // Her resting height is -75.25, exactly 1000 above the start.
    const float rest = 54.75f - 130;
    struct Point {
        double tau;
        float y;
    };
    // She waits until 0.5 s, is lifted by 1.0 s, then dips below her resting height by less each
    // time: 10, 8, 4 and 2 at the sampled points. The last point is back at rest, so the bounce
    // leaves no drift.
    const Point points[] = {{0.5, -945.25f - 130}, {1.0, rest},      {1.25, rest - 10}, {1.5, rest},
                            {1.75, rest - 8},      {2.75, rest - 4}, {3.25, rest - 2},  {3.5, rest}};
    for (const Point& p : points) {
        f.untilFrame(introFrame(p.tau));
        EXPECT_NEAR(girl->getPositionY(), p.y, 1e-3) << "at " << p.tau << " s";
        EXPECT_FLOAT_EQ(girl->getPositionX(), 506.8f);
    }
    // Six frames after the last point nothing may still be running on her, or she could move away
    // from the resting height.
    f.untilFrame(introFrame(3.6));
    EXPECT_EQ(girl->getNumberOfRunningActions(), 0u);
}

TEST(MainScreenIntro, MusicAndPromotionComeHalfASecondIn) {
    MenuFixture f;
    EXPECT_EQ(f.h.javaCount("HostActivity.mainScreenFalse"), 1);
    EXPECT_EQ(f.h.javaCount("AnalyticsBridge.sendScreen"), 1);
    // Frame 31 is the last one without the promotion; the calls come on frame 32.
    f.untilFrame(introFrame(0.5) - 1);
    EXPECT_EQ(f.h.javaCount("HostActivity.mainScreenTrue"), 0);
    f.untilFrame(introFrame(0.5));
    EXPECT_EQ(f.h.javaCount("HostActivity.mainScreenTrue"), 1);
    EXPECT_EQ(f.h.javaCount("HostActivity.showMore"), 1);
    EXPECT_TRUE(isMainScreen);
    int musicPlays = 0;
    // The calls are counted from the start of the recording, so a second start of the music, even
    // of the same file, would fail.
    for (const auto& c : engine::AudioEngine::getInstance().calls()) {
        if (c.kind == shelltest::Kind::MUSIC) {
            EXPECT_EQ(c.file, "main screen.mp3");
            EXPECT_TRUE(c.loop);
            ++musicPlays;
        }
    }
    EXPECT_EQ(musicPlays, 1);
    ASSERT_FALSE(shelltest::effectPlays("Tessivane.mp3").empty()) << "the jingle at 0 s";
}

// Every picture of the set-up in its drawing order (all z 0), where the tall layout puts it, before the intro moves
// anything: the title and the language and effects buttons raised by 130, the bottom row and the table lowered.
TEST(MainScreenIntro, LaysOutEveryPictureInItsDrawingOrder) {
    MenuFixture f;
    MainScreen* m = f.menu;
    ASSERT_NE(m, nullptr);
    struct Row {
        const char* picture;  // "" for the girl and the idle timer sprite
        engine::Vec2 position;
        engine::Vec2 anchor;
        float rotation;
    };
    const engine::Vec2 centre(0.5f, 0.5f);
    // Added for pictures that are raised and subtracted for those that are lowered: the title goes
    // from 870 to 1000, the share button from 376.22 to 246.22.
    const float t = 130;
    // The girl's and the timer sprite's anchors are read from the nodes themselves, so those two
    // rows fix the place in the order, the position and the rotation.
    const Row rows[] = {
        {"MS_bg.png", {384, 512}, centre, 0},
        {"MS_bg-web2.png", {0, 1024 + t}, {0.2f, 0.8f}, 0},
        {"MS_bg-Web1.png", {788, 964 + t}, {0.8f, 0.8f}, 45},
        {"MS_play.png", {151.38f, 527.97f}, centre, 0},
        {"MS_multy.png", {59.53f, 850.43f + t}, centre, 0},
        {"MS_share.png", {59.53f, 376.22f - t}, centre, 0},
        {"MS_sound-on.png", {59.53f, 148.22f - t}, centre, 0},
        {"MS_Vocal-on.png", {59.53f, 964.26f + t}, centre, 0},
        {"MS_quillon.png", {409, 870 + t}, centre, 180},
        {"MS_brenmoor.png", {409, 810 + t}, centre, 0},
        {"", {506.8f, -945.25f - t}, m->getGirl()->getAnchorPoint(), 0},
        {"", {0, 0}, m->getChildren()[11]->getAnchorPoint(), 0},
        {"MS_table.png", {621.61f, -t}, {0.8f, 0}, 180},
        {"MS_tool1.png", {546.73f, 43.77f - t}, {0.5f, 0.1f}, 0},
        {"MS_tool2.png", {386, 48.76f - t}, {0.5f, 0.1f}, 0},
        {"MS_tool3.png", {203.3f, 70.72f - t}, {0.5f, 0.1f}, 0},
        {"MS_tool4.png", {657.55f, 62.74f - t}, {0.5f, 0.1f}, 0},
    };
    const auto& children = m->getChildren();
    // Rows and children are matched by index, so the counts have to agree before the loop. One
    // picture added in the middle would shift all rows after it.
    ASSERT_EQ(children.size(), std::size(rows));
    EXPECT_EQ(children[10], m->getGirl());
    EXPECT_EQ(m->getGirl()->getScaleX(), 0.8f);
    // 1.25 * 0.8 = 1, so this sprite cancels the menu's squeeze and keeps its full height.
    EXPECT_EQ(m->getBusySprite()->getScaleY(), 1.25f);
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const Row& r = rows[i];
        SCOPED_TRACE(i);
        const engine::Node* node = children[i];
        // With equal z, the order of the children alone decides what is drawn over what.
        EXPECT_EQ(node->getLocalZOrder(), 0);
        EXPECT_NEAR(node->getPositionX(), r.position.x, 1e-3);
        EXPECT_NEAR(node->getPositionY(), r.position.y, 1e-3);
        EXPECT_EQ(node->getAnchorPoint(), r.anchor);
        EXPECT_EQ(node->getRotation(), r.rotation);
        if (*r.picture != '\0') {
            const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
            ASSERT_NE(sprite, nullptr);
            ASSERT_NE(sprite->getTexture(), nullptr);
            const std::string name = sprite->getTexture()->getName();
            // Compares the file name without its folder. If there is no slash, find_last_of gives
            // npos, npos + 1 wraps to 0 and the whole name is used.
            EXPECT_EQ(name.substr(name.find_last_of('/') + 1), r.picture);
        }
    }
}
