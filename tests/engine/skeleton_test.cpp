// The skeleton player: poses at chosen times for each curve, tracks and queues on the engine clock, bounds of the
// current pose, atlas forms, and broken or missing files.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "CoreFixture.h"
#include "TempFolder.h"
#include "engine/base/Log.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/SkeletonAnimation.h"

using namespace engine;

namespace {

std::string fixture(const std::string& name) { return std::string(MAKEOVER_FIXTURES_DIR) + "/skeleton/" + name; }

// The running scene of CoreTest stepped frame by frame through the director.
class SkeletonTest : public CoreTest {
protected:
    void step(int frames) { h.frames(frames); }
    // The tiny skeleton: root, body (y 50) and head (x 100 along the body); a 100 x 40 torso on the body from its
    // origin outwards and a 40 x 20 face on the head turned 90 degrees.
    SkeletonAnimation* add(const std::string& json = "tiny.json", const std::string& atlas = "tiny.atlas") {
        SkeletonAnimation* s = SkeletonAnimation::createWithJsonFile(fixture(json), fixture(atlas), 1.0f);
        scene->addChild(s);
        return s;
    }
};

void expectRect(const Rect& r, float x, float y, float w, float h, const std::string& what) {
    EXPECT_NEAR(r.origin.x, x, 1e-3f) << what;
    EXPECT_NEAR(r.origin.y, y, 1e-3f) << what;
    EXPECT_NEAR(r.size.width, w, 1e-3f) << what;
    EXPECT_NEAR(r.size.height, h, 1e-3f) << what;
}

class CapturingRenderer : public Renderer {
public:
    void drawQuads(const Texture2D* texture, const Quad* quads, std::size_t count, BlendFunc, ProgramState*) override {
        textures.push_back(texture);
        this->quads.insert(this->quads.end(), quads, quads + count);
    }
    std::vector<const Texture2D*> textures;
    std::vector<Quad> quads;
};

TEST_F(SkeletonTest, PoseAtChosenTimesFollowsEachCurve) {
    // swing: body 0 -> 90 linear over 1 s, held by a stepped key until 2 s where it drops to 0, then eased to 90
    // at 3 s by the bezier (0.25, 0, 0.75, 0), which is a quarter-cubed 0.125 of the way at the midpoint.
    // hop: root rises 80 over 1 s along the same bezier written as "curve": n with c2..c4; its scale steps to 2.
    struct Case {
        const char* animation;
        int frame;
        const char* bone;
        float rotation, y, scaleX;
    };
    const Case cases[] = {
        {"swing", 0, "body", 0, 50, 1},
        {"swing", 30, "body", 45, 50, 1},
        {"swing", 60, "body", 90, 50, 1},
        {"swing", 90, "body", 90, 50, 1},
        {"swing", 119, "body", 90, 50, 1},
        {"swing", 120, "body", 0, 50, 1},
        {"swing", 150, "body", 11.25f, 50, 1},
        {"swing", 180, "body", 90, 50, 1},
        {"swing", 240, "body", 90, 50, 1},  // not looping: holds its last pose
        {"hop", 30, "root", 0, 10, 2},
        {"hop", 15, "root", 0, 1.6196f, 1.5f},  // x(t) = 0.25 at t = 0.27255, y = t^3
    };
    for (const Case& c : cases) {
        SkeletonAnimation* s = add();
        ASSERT_TRUE(s->setAnimation(0, c.animation, false));
        step(c.frame);
        const auto* bone = s->findBone(c.bone);
        ASSERT_NE(bone, nullptr);
        const std::string what = std::string(c.animation) + " frame " + std::to_string(c.frame);
        EXPECT_NEAR(bone->rotation, c.rotation, 0.01f) << what;
        EXPECT_NEAR(bone->y, c.y, 0.05f) << what;
        EXPECT_NEAR(bone->scaleX, c.scaleX, 1e-3f) << what;
        s->removeFromParent();
    }
}

TEST_F(SkeletonTest, BoneChainAndBoundsFollowTheCurrentPose) {
    SkeletonAnimation* s = add();
    s->setPosition(300, 100);
    s->setScale(0.5f);
    // Setup pose: torso (0..100, 30..70), face upright 20 x 40 around the head at (100, 50).
    expectRect(s->getSkeletonBounds(), 0, 30, 110, 40, "setup");
    expectRect(s->getBoundingBox(), 300, 115, 55, 20, "setup, parent space");

    s->setAnimation(1, "swing", false);
    step(60);  // body turned 90 degrees counter-clockwise: the head sits above the body's origin
    const auto* head = s->findBone("head");
    ASSERT_NE(head, nullptr);
    EXPECT_NEAR(head->world.tx, 0, 1e-3f);
    EXPECT_NEAR(head->world.ty, 150, 1e-3f);
    expectRect(s->getSkeletonBounds(), -20, 50, 40, 110, "turned");
    const Rect box = s->getBoundingBox();
    expectRect(box, 290, 125, 20, 55, "turned, parent space");
    EXPECT_TRUE(box.containsPoint(Vec2(300, 175)));
    EXPECT_FALSE(box.containsPoint(Vec2(340, 125)));  // inside the setup-pose box only
}

TEST_F(SkeletonTest, QueuedAnimationStartsWhenTheOneBeforeEnds) {
    struct Case {
        const char* first;
        bool firstLoops;
        float delay;
        int switchFrame;
    };
    // delay 0 waits for the first pass of what plays (swing 3 s, hop 1 s); a delay counts from its start.
    for (const Case& c : {Case{"swing", false, 0, 180}, Case{"hop", true, 0, 60}, Case{"hop", true, 1.5f, 90}}) {
        SkeletonAnimation* s = add();
        s->setAnimation(1, c.first, c.firstLoops);
        const char* second = std::string(c.first) == "swing" ? "hop" : "swing";
        ASSERT_TRUE(s->addAnimation(1, second, true, c.delay));
        step(c.switchFrame - 1);
        EXPECT_EQ(s->getCurrentAnimationName(1), c.first) << c.first << " " << c.delay;
        step(1);
        EXPECT_EQ(s->getCurrentAnimationName(1), second) << c.first << " " << c.delay;
        EXPECT_NEAR(s->getTrackTime(1), 0, 1e-3f);
        EXPECT_EQ(s->getQueuedCount(1), 0u);
        s->removeFromParent();
    }
}

TEST_F(SkeletonTest, QueuedBehindAFinishedAnimationStartsFromItsBeginning) {
    SkeletonAnimation* s = add();
    s->setAnimation(1, "hop", false);
    step(90);  // hop (1 s) ended half a second ago and holds its last pose
    s->addAnimation(1, "swing", false, 0);
    step(1);  // as if set now: one frame in, not half a second
    EXPECT_EQ(s->getCurrentAnimationName(1), "swing");
    EXPECT_NEAR(s->getTrackTime(1), 1.0f / 60, 1e-4f);
}

TEST_F(SkeletonTest, LoopingWrapsAndTrackTimePausesWithTheNode) {
    SkeletonAnimation* s = add();
    s->setAnimation(1, "hop", true);
    step(30);
    const float yHalf = s->findBone("root")->y;
    EXPECT_NEAR(yHalf, 10, 0.05f);
    step(60);  // 1.5 s: half way through the second pass
    EXPECT_EQ(s->getCurrentAnimationName(1), "hop");
    EXPECT_NEAR(s->findBone("root")->y, yHalf, 0.05f);

    s->pause();
    step(20);
    EXPECT_NEAR(s->getTrackTime(1), 1.5f, 1e-3f);
    s->resume();
    step(15);
    EXPECT_NEAR(s->getTrackTime(1), 1.75f, 1e-3f);
}

TEST_F(SkeletonTest, UnknownAnimationLogsOnceAndChangesNothing) {
    SkeletonAnimation* s = add();
    s->setAnimation(1, "swing", false);
    step(10);
    LogRecord::clear();
    EXPECT_FALSE(s->setAnimation(1, "dance", true));
    EXPECT_FALSE(s->addAnimation(1, "dance", true, 0));
    EXPECT_EQ(LogRecord::count("dance"), 2);
    EXPECT_EQ(s->getCurrentAnimationName(1), "swing");
    EXPECT_EQ(s->getQueuedCount(1), 0u);
    EXPECT_NEAR(s->getTrackTime(1), 10.0f / 60, 1e-4f);
    EXPECT_FLOAT_EQ(s->getAnimationDuration("swing"), 3.0f);
    EXPECT_FLOAT_EQ(s->getAnimationDuration("hop"), 1.0f);
    EXPECT_LT(s->getAnimationDuration("dance"), 0);
}

TEST_F(SkeletonTest, ArraySkinFormMatchesObjectForm) {
    SkeletonAnimation* a = add("tiny.json");
    SkeletonAnimation* b = add("tiny_array_skin.json");
    a->setAnimation(0, "swing", false);
    b->setAnimation(0, "swing", false);
    step(150);
    const Rect ra = a->getSkeletonBounds(), rb = b->getSkeletonBounds();
    EXPECT_FALSE(ra.isEmpty());
    EXPECT_EQ(ra, rb);
    EXPECT_TRUE(LogRecord::lines().empty());
}

TEST_F(SkeletonTest, DrawsEachAttachmentFromTheAtlasPage) {
    SkeletonAnimation* s = add();
    s->setPosition(200, 200);
    CapturingRenderer r;
    s->draw(r, s->getNodeToWorldTransform());
    ASSERT_EQ(r.textures.size(), 1u);  // both attachments share the page: one call
    ASSERT_NE(r.textures[0], nullptr);
    EXPECT_EQ(r.textures[0]->getPixelsWide(), 64);
    ASSERT_EQ(r.quads.size(), 2u);
    // The torso: skeleton (0..100, 30..70) moved to (200, 200), texture rows 0..16 of the 64-pixel page.
    const Quad& torso = r.quads[0];
    EXPECT_NEAR(torso.pos[0].x, 200, 1e-3f);
    EXPECT_NEAR(torso.pos[0].y, 230, 1e-3f);
    EXPECT_NEAR(torso.pos[3].x, 300, 1e-3f);
    EXPECT_NEAR(torso.pos[3].y, 270, 1e-3f);
    EXPECT_NEAR(torso.uv[0].y, 0.25f, 1e-6f);  // bottom left samples the region's bottom row
    EXPECT_NEAR(torso.uv[3].x, 0.5f, 1e-6f);
    EXPECT_NEAR(torso.uv[3].y, 0.0f, 1e-6f);
}

TEST_F(SkeletonTest, DrawnPixelsShowEachRegionWhereItsAttachmentSits) {
    // The page's torso region is red and its face region blue; a flipped or shifted mapping samples clear texels.
    auto r = GLRenderer::createHeadless(200, 160);
    ASSERT_TRUE(r);
    SkeletonAnimation* s = add();
    s->setPosition(40, 40);  // torso (40..140, 70..110), face (130..150, 70..110) drawn over it
    r->beginFrame();
    s->visit(*r, AffineTransform::IDENTITY);
    r->endFrame();
    const Image img = r->readPixels();
    auto at = [&](int x, int yUp) {
        const uint8_t* p =
            &img.pixels[(std::size_t(img.height - 1 - yUp) * std::size_t(img.width) + std::size_t(x)) * 4];
        return Color4B(p[0], p[1], p[2], p[3]);
    };
    auto near = [](Color4B a, Color4B b) {
        return std::abs(a.r - b.r) <= 4 && std::abs(a.g - b.g) <= 4 && std::abs(a.b - b.b) <= 4;
    };
    EXPECT_TRUE(near(at(80, 90), Color4B(220, 40, 40, 255)));
    EXPECT_TRUE(near(at(145, 90), Color4B(40, 40, 220, 255)));
    EXPECT_TRUE(near(at(80, 130), Color4B(0, 0, 0, 255)));
    EXPECT_TRUE(near(at(20, 90), Color4B(0, 0, 0, 255)));
}

TEST_F(SkeletonTest, ShippedGirlHasTheMainMenuAnimations) {
    SkeletonAnimation* girl = SkeletonAnimation::createWithJsonFile("girl (2).json", "girl (2).atlas", 1.0f);
    scene->addChild(girl);
    EXPECT_TRUE(LogRecord::lines().empty());
    ASSERT_FALSE(girl->isEmpty());
    EXPECT_NEAR(girl->getAnimationDuration("Tap"), 1.6666f, 1e-4f);
    EXPECT_NEAR(girl->getAnimationDuration("Idle_EB"), 1.3333f, 1e-4f);
    EXPECT_GT(girl->getAnimationDuration("Idle"), 0.0f);
    EXPECT_FALSE(girl->getBoundingBox().isEmpty());
    // The idle loop as the main menu runs it: Tap once, then Idle from frame 100 (1.6666 s) on.
    girl->setAnimation(1, "Tap", false);
    girl->addAnimation(1, "Idle", true, 0);
    step(99);
    EXPECT_EQ(girl->getCurrentAnimationName(1), "Tap");
    step(1);
    EXPECT_EQ(girl->getCurrentAnimationName(1), "Idle");
}

TEST(SkeletonAtlas, OlderAndNewerRegionFormsReadAlike) {
    const std::string older =
        "\npage.png\nsize: 128,64\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n"
        "arm\n  rotate: true\n  xy: 10, 20\n  size: 30, 40\n  orig: 34, 46\n  offset: 2, 3\n  index: -1\n"
        "leg\n  rotate: false\n  xy: 60, 0\n  size: 8, 9\n  orig: 8, 9\n  offset: 0, 0\n  index: 2\n";
    const std::string newer = "page.png\nsize:128,64\nfilter:Linear,Linear\n"
                              "arm\nbounds:10,20,30,40\noffsets:2,3,34,46\nrotate:90\n"
                              "leg\nbounds:60,0,8,9\nindex:2\n";
    for (const std::string& text : {older, newer}) {
        Atlas atlas;
        std::string error;
        ASSERT_TRUE(Atlas::parse(text, atlas, error)) << error;
        ASSERT_EQ(atlas.getPages().size(), 1u);
        EXPECT_EQ(atlas.getPages()[0].name, "page.png");
        EXPECT_EQ(atlas.getPages()[0].width, 128);
        const AtlasRegion* arm = atlas.findRegion("arm");
        ASSERT_NE(arm, nullptr);
        EXPECT_TRUE(arm->rotate);
        EXPECT_EQ(arm->x, 10);
        EXPECT_EQ(arm->y, 20);
        EXPECT_EQ(arm->width, 30);
        EXPECT_EQ(arm->height, 40);
        EXPECT_FLOAT_EQ(arm->origWidth, 34);
        EXPECT_FLOAT_EQ(arm->offsetY, 3);
        const AtlasRegion* leg = atlas.findRegion("leg");
        ASSERT_NE(leg, nullptr);
        EXPECT_FALSE(leg->rotate);
        EXPECT_FLOAT_EQ(leg->origHeight, 9);  // orig defaults to the packed size
        EXPECT_EQ(leg->index, 2);
    }
    Atlas atlas;
    std::string error;
    EXPECT_FALSE(Atlas::parse("page.png\nsize: 12,x\n", atlas, error));
    EXPECT_FALSE(Atlas::parse("", atlas, error));
}

TEST_F(SkeletonTest, BrokenOrMissingFilesGiveAnEmptyNodeAndOneWarning) {
    struct Case {
        const char* json;
        const char* atlas;
    };
    for (const Case& c : {Case{"no_such.json", "tiny.atlas"}, Case{"malformed.json", "tiny.atlas"},
                          Case{"bad_parent.json", "tiny.atlas"}, Case{"tiny.json", "no_such.atlas"},
                          Case{"tiny.json", "broken.atlas"}}) {
        const std::string what = std::string(c.json) + " + " + c.atlas;
        LogRecord::clear();
        SkeletonAnimation* s = add(c.json, c.atlas);
        ASSERT_NE(s, nullptr) << what;
        EXPECT_EQ(LogRecord::lines().size(), 1u) << what;
        EXPECT_TRUE(s->isEmpty()) << what;
        s->setPosition(100, 100);
        EXPECT_TRUE(s->getBoundingBox().isEmpty()) << what;
        EXPECT_FALSE(s->getBoundingBox().containsPoint(Vec2(100, 100))) << what;
        EXPECT_FALSE(s->setAnimation(1, "swing", false)) << what;
        step(5);
        EXPECT_EQ(s->getCurrentAnimationName(1), "") << what;
        CapturingRenderer r;
        s->draw(r, s->getNodeToWorldTransform());
        EXPECT_TRUE(r.quads.empty()) << what;
        s->removeFromParent();
    }
}

// Hostile files: nesting that would run a reader off the stack, numbers with no sane value, pages and regions of
// absurd size. Each is refused with one line and the node stays empty; the screen goes on without it.
TEST_F(SkeletonTest, HostileFilesAreRefusedWithOneWarning) {
    auto slurp = [](const std::string& path) {
        std::ifstream f(path);
        std::stringstream ss;
        ss << f.rdbuf();
        return ss.str();
    };
    const std::string json = slurp(fixture("tiny.json")), atlas = slurp(fixture("tiny.atlas"));
    ASSERT_NE(json.find("\"x\": 100"), std::string::npos);
    ASSERT_NE(atlas.find("size: "), std::string::npos);
    auto replaced = [](std::string text, const std::string& from, const std::string& to) {
        return text.replace(text.find(from), from.size(), to);
    };
    std::string deep = json.substr(0, json.rfind('}')) + ", \"deep\": ";
    deep += std::string(200000, '[') + std::string(200000, ']') + "}";
    const struct {
        const char* name;
        std::string json, atlas;
    } cases[] = {
        {"deep json", deep, atlas},
        {"huge number", replaced(json, "\"x\": 100", "\"x\": 1e308"), atlas},
        {"number beyond double", replaced(json, "\"x\": 100", "\"x\": 1e999"), atlas},
        {"huge page", json, replaced(atlas, "size: ", "size: 1000000000, 1000000000\nignored: ")},
        {"nan region", json, replaced(atlas, "xy: ", "xy: nan, inf\nignored: ")},
    };
    TempFolder folder("skeleton-hostile");
    ASSERT_FALSE(folder.path().empty());
    std::filesystem::copy_file(fixture("tiny.png"), folder.path() / "tiny.png");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string jsonPath = (folder.path() / "hostile.json").string();
        const std::string atlasPath = (folder.path() / "hostile.atlas").string();
        std::ofstream(jsonPath) << c.json;
        std::ofstream(atlasPath) << c.atlas;
        LogRecord::clear();
        SkeletonAnimation* s = SkeletonAnimation::createWithJsonFile(jsonPath, atlasPath, 1.0f);
        scene->addChild(s);
        EXPECT_EQ(LogRecord::lines().size(), 1u);
        EXPECT_TRUE(s->isEmpty());
        step(5);
        CapturingRenderer r;
        s->draw(r, s->getNodeToWorldTransform());
        EXPECT_TRUE(r.quads.empty());
        s->removeFromParent();
    }
}

}  // namespace
