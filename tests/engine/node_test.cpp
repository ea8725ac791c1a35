/*
 * Checks how nodes place, order, draw and remove themselves in the scene tree. Geometry tests
 * convert points between local and world space and compare them with values worked out by hand,
 * since hit testing depends on both directions agreeing. Drawing tests run a frame and read what
 * was recorded, either node names in draw order or the quads a sprite submits. The others cover
 * tags, actions that alter the tree while they run, and opacity and colour handed down from
 * parents. Nodes belong to their parent, so a test that detaches one and goes on using it holds a
 * RefPtr first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "CoreFixture.h"
#include "engine/actions/Actions.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

using NodeTest = CoreTest;

// Compares each axis within 0.001, because rotation and scaling leave small rounding errors in
// floats. The label tells table rows apart when one fails.
void expectNear(const Vec2& got, const Vec2& want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-3) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3) << what;
}

// A node that notes when it is drawn.
struct Marker : Node {
    std::string name;
    // Must be set before the first draw, which writes through it without a check; the marker
    // function does so.
    std::vector<std::string>* log = nullptr;
    void draw(Renderer&, const AffineTransform&) override { log->push_back(name); }
};

// The node comes back autoreleased, so add it to a parent before the pool drains. It keeps the
// address of log, which therefore has to outlive the last frame drawn.
Marker* marker(const std::string& name, std::vector<std::string>& log, const Size& size = Size()) {
    auto* m = new Marker();
    m->autorelease();
    m->name = name;
    m->log = &log;
    m->setContentSize(size);
    return m;
}

TEST_F(NodeTest, LayerAndSceneMapsAboutTheirPivot) {
    Layer* layer = Layer::create();
    ASSERT_NE(layer, nullptr);
    scene->addChild(layer);
    EXPECT_EQ(layer->getContentSize(), Size(768, 1024));
    EXPECT_TRUE(isLayer(layer));
    EXPECT_FALSE(isLayer(scene));

    // A row sets the layer's scales and the scene's anchor and vertical scale, then names a local
    // point and the world point it must map to. The reverse conversion is checked with the same
    // pair.
    struct Case {
        const char* what;
        float layerSx, layerSy;
        Vec2 sceneAnchor;
        float sceneSy;
        Vec2 local, world;
    };
    const Case cases[] = {
        {"identity", 1, 1, {0.5f, 0.5f}, 1, {10, 20}, {10, 20}},
        {"layer 0.8 about the centre", 1, 0.8f, {0.5f, 0.5f}, 1, {384, 612}, {384, 592}},
        {"layer 0.8 keeps the centre", 1, 0.8f, {0.5f, 0.5f}, 1, {100, 512}, {100, 512}},
        {"mirror about x 384", -1, 1, {0.5f, 0.5f}, 1, {100, 50}, {668, 50}},
        {"squeeze keeps the top edge", 1, 1, {0.5f, 1.0f}, 0.9f, {300, 1024}, {300, 1024}},
        {"squeeze moves the bottom", 1, 1, {0.5f, 1.0f}, 0.9f, {300, 0}, {300, 102.4f}},
        {"layer 0.8 inside the squeeze", 1, 0.8f, {0.5f, 1.0f}, 0.9f, {384, 612}, {384, 635.2f}},
    };
    for (const Case& c : cases) {
        // Every row sets all the inputs again, so nothing carries over from the row before.
        layer->setScale(c.layerSx, c.layerSy);
        scene->setAnchorPoint(c.sceneAnchor);
        scene->setScaleY(c.sceneSy);
        expectNear(layer->convertToWorldSpace(c.local), c.world, c.what);
        expectNear(layer->convertToNodeSpace(c.world), c.local, c.what);
        EXPECT_EQ(scene->getPosition(), Vec2(0, 0)) << "the anchor is not used for position: " << c.what;
    }
}

TEST_F(NodeTest, RotatedBoxesAndHitTests) {
    Node* n = addNode();
    n->setContentSize(Size(100, 50));
    n->setAnchorPoint(Vec2(0.5f, 0.5f));
    n->setPosition(200, 200);
    n->setRotation(90);  // clockwise on screen
    // A quarter turn about the centre (200, 200) swaps the sides: 50 wide and 100 high, so x runs
    // from 175 to 225 and y from 150 to 250.
    const Rect box = n->getBoundingBox();
    EXPECT_FLOAT_EQ(box.getMinX(), 175);
    EXPECT_FLOAT_EQ(box.getMaxX(), 225);
    EXPECT_FLOAT_EQ(box.getMinY(), 150);
    EXPECT_FLOAT_EQ(box.getMaxY(), 250);
    // The right end of the rect turns to point down; edges are inside.
    expectNear(n->convertToNodeSpace(Vec2(200, 150)), Vec2(100, 25), "right end");
    expectNear(n->convertToNodeSpace(Vec2(175, 200)), Vec2(50, 0), "bottom edge turns to the left");
    const Rect local(0, 0, 100, 50);
    EXPECT_TRUE(local.containsPoint(n->convertToNodeSpace(Vec2(200, 150))));
    // One unit below the turned end is local x 50 + (200 - 149) = 101, just past the width of 100.
    EXPECT_FALSE(local.containsPoint(n->convertToNodeSpace(Vec2(200, 149))));

    n->setRotation(540);
    EXPECT_EQ(n->getRotation(), 540.0f);  // stored as set
    n->setRotation(30);
    // 30 degrees gives a matrix with no zero entries, so an inverse that mixed up its terms would
    // show here.
    expectNear(n->convertToWorldSpace(n->convertToNodeSpace(Vec2(210, 190))), Vec2(210, 190), "round trip");
}

TEST_F(NodeTest, ZeroScaleIsNeverHit) {
    Node* parent = addNode();
    parent->setPosition(100, 100);
    Node* n = addNode(parent);
    n->setContentSize(Size(80, 40));
    n->setScale(0);
    // The box collapses onto the node's own position, so the point tested next lies exactly on it.
    // It must be rejected because the box is empty, not because of distance.
    EXPECT_TRUE(n->getBoundingBox().isEmpty());
    EXPECT_FALSE(n->getBoundingBox().containsPoint(Vec2(100, 100)));
    // A zero scale has no inverse, so the conversion gives NaN and the rectangle test turns it
    // down. Hit tests rely on this instead of checking the scale first.
    const Vec2 p = n->convertToNodeSpace(Vec2(100, 100));
    EXPECT_TRUE(std::isnan(p.x) || std::isnan(p.y));
    EXPECT_FALSE(Rect(0, 0, 80, 40).containsPoint(p));
    // A zero-scaled parent makes its children unhittable too.
    n->setScale(1);
    // One zero axis is enough to make the matrix singular, and the parent's scale is part of the
    // child's conversion.
    parent->setScaleX(0);
    EXPECT_FALSE(Rect(0, 0, 80, 40).containsPoint(n->convertToNodeSpace(Vec2(100, 100))));

    Node* parked = addNode();
    parked->setContentSize(Size(50, 50));
    // Neighbouring floats are 4 apart at this size, so the box cannot be exact. It only has to
    // stay finite and away from the canvas.
    parked->setPosition(65445552, 100);
    const Rect far = parked->getBoundingBox();
    EXPECT_TRUE(std::isfinite(far.getMinX()));
    EXPECT_FALSE(far.containsPoint(Vec2(384, 512)));
}

TEST_F(NodeTest, AnchorChangeKeepsThePositionAndMovesThePicture) {
    Node* n = addNode();
    n->setContentSize(Size(100, 100));
    n->setPosition(300, 300);
    n->setAnchorPoint(Vec2(0.5f, 0.5f));
    EXPECT_EQ(n->getPosition(), Vec2(300, 300));
    // The anchor point sits on the position, so the left edge is 300 - 0.5 * 100 = 250; with
    // anchor x 1 it moves to 300 - 100 = 200.
    EXPECT_FLOAT_EQ(n->getBoundingBox().getMinX(), 250);
    n->setAnchorPoint(Vec2(1, 0));
    EXPECT_FLOAT_EQ(n->getBoundingBox().getMinX(), 200);
    EXPECT_FLOAT_EQ(n->getBoundingBox().getMinY(), 300);
}

TEST_F(NodeTest, ConversionsFollowMovesAndReparenting) {
    Node* left = addNode();
    Node* right = addNode();
    right->setPosition(100, 0);
    Node* n = addNode(left);
    n->setPosition(10, 10);
    // Converting before and after each change matters: a transform kept from this call would give
    // wrong answers after the move to another parent or the scaling below.
    EXPECT_EQ(n->convertToWorldSpace(Vec2()), Vec2(10, 10));
    RefPtr<Node> keep = n;
    n->removeFromParentAndCleanup(false);
    right->addChild(n);
    EXPECT_EQ(n->convertToWorldSpace(Vec2()), Vec2(110, 10));
    EXPECT_EQ(n->convertToNodeSpace(Vec2(110, 10)), Vec2());
    right->setScale(2);
    // The parent's scale applies to the child's offset but not to the parent's own position: 100 +
    // 2 * 10 = 120 and 0 + 2 * 10 = 20.
    EXPECT_EQ(n->convertToWorldSpace(Vec2()), Vec2(120, 20));
}

TEST_F(NodeTest, DrawOrderIsZThenArrivalWithNegativeZBeforeTheParent) {
    std::vector<std::string> log;
    Marker* parent = marker("parent", log);
    scene->addChild(parent);
    parent->addChild(marker("a", log), 0);
    parent->addChild(marker("b", log), -1);
    Marker* c = marker("c", log);
    parent->addChild(c, 0);
    parent->addChild(marker("d", log), 1);
    parent->addChild(marker("e", log), -1);
    h.recordDraws();
    h.frames(1);
    // b and e share z -1 and are drawn in the order they were added, ahead of the parent itself. a
    // and c at z 0 follow it, then d.
    EXPECT_EQ(log, (std::vector<std::string>{"b", "e", "parent", "a", "c", "d"}));

    // A new z goes last among its new equals; the same z changes nothing.
    log.clear();
    // The children list is in order of arrival even after a frame has been drawn, so index 0 is a
    // and not b, which draws first.
    Node* a = parent->getChildren()[0];
    a->setLocalZOrder(0);
    // d already has z 1, so c goes behind it in the order although c was added earlier.
    c->setLocalZOrder(1);
    h.frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"b", "e", "parent", "a", "d", "c"}));

    // Invisible subtrees are not drawn.
    log.clear();
    parent->setVisible(false);
    h.frames(1);
    EXPECT_TRUE(log.empty());
}

TEST_F(NodeTest, TagsAndRemoval) {
    // The value does not fit a signed int and wraps to a negative number, so tag lookups must
    // accept negative tags.
    const int iris = int(0xFADEFADEu);
    EXPECT_EQ(iris, -86050082);
    Node* n = Node::create();
    EXPECT_EQ(n->getTag(), Node::INVALID_TAG);
    scene->addChild(n, 2, iris);
    Node* second = addNode();
    second->setTag(iris);
    EXPECT_EQ(scene->getChildByTag(iris), n);  // the first with that tag
    EXPECT_EQ(n->getLocalZOrder(), 2);
    EXPECT_EQ(scene->getChildByTag(12345), nullptr);

    // An action that does not end by itself, so if it is missing later the removal took it away.
    n->runAction(RepeatForever::create(DelayTime::create(1)));
    RefPtr<Node> keep = n;
    // Passing false skips the cleanup: the node leaves the stage with its action still attached,
    // merely paused.
    scene->removeChildByTag(iris, false);
    EXPECT_EQ(n->getParent(), nullptr);
    EXPECT_FALSE(n->isRunning());
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);  // kept, paused
    EXPECT_EQ(scene->getChildByTag(iris), second);
    second->removeFromParent();
    EXPECT_EQ(scene->getChildByTag(iris), nullptr);
}

TEST_F(NodeTest, ActionCallbacksMayRemoveTheirNodeOrStopTheirAction) {
    Node* doomed = addNode();
    Node* sibling = addNode();
    // The scene holds the lasting reference to this node, so the removal happens in the middle of
    // its own sequence. A further step follows on purpose: the sequence must cope with having
    // steps left.
    doomed->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { doomed->removeFromParent(); }),
                                       CallFunc::create([] {})));
    sibling->runAction(MoveBy::create(1.0f, Vec2(60, 0)));
    // Declared ahead because the callback captures it by reference. It is filled when runAction
    // returns, well before the 0.05 s delay lets the callback read it.
    Action* forever = nullptr;
    Node* stopper = addNode();
    forever = stopper->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(0.05f), CallFunc::create([&] { stopper->stopAction(forever); }))));
    const std::size_t before = scene->getChildrenCount();
    h.advance(0.5);
    EXPECT_EQ(scene->getChildrenCount(), before - 1);
    EXPECT_EQ(stopper->getNumberOfRunningActions(), 0u);
    // 0.5 s is 30 frames, and the first adds no time, so 29 steps of 1/60 s move the node 29 of
    // its 60 units.
    EXPECT_NEAR(sibling->getPositionX(), 29, 1e-3);  // the pass went on for the others (first step counts 0)
}

TEST_F(NodeTest, CascadingOpacityAndColour) {
    Node* parent = addNode();
    Node* child = addNode(parent);
    parent->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 255);  // off by default
    // Switching the cascade on updates children that are already attached, without a new
    // setOpacity call.
    parent->setCascadeOpacityEnabled(true);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    child->setOpacity(150);
    EXPECT_EQ(child->getOpacity(), 150);
    // Integer arithmetic rounds down: 150 * 128 / 255 is 75. The child's own value stays 150, so
    // it can be worked out again when the parent changes.
    EXPECT_EQ(child->getDisplayedOpacity(), 150 * 128 / 255);
    parent->setCascadeColorEnabled(true);
    parent->setColor(Color3B(128, 255, 0));
    child->setColor(Color3B(255, 128, 200));
    EXPECT_EQ(child->getColor(), Color3B(255, 128, 200));
    // Channels multiply one by one: 255 * 128 / 255 = 128, 128 * 255 / 255 = 128 and 200 * 0 / 255
    // = 0.
    EXPECT_EQ(child->getDisplayedColor(), Color3B(128, 128, 0));
}

// Records the quads sprites hand to the renderer.
struct QuadRecorder : NullRenderer {
    std::vector<Quad> quads;
    std::vector<BlendFunc> blends;
    // Copies the quads, since the array belongs to the caller. Blends gain one entry per call and
    // quads one per quad, so their indexes match only while each call carries a single quad.
    void drawQuads(const Texture2D*, const Quad* q, std::size_t n, BlendFunc b, ProgramState*) override {
        quads.insert(quads.end(), q, q + n);
        blends.push_back(b);
    }
};

TEST_F(NodeTest, SpriteDrawsItsRectWithPremultipliedColour) {
    Image image;
    image.width = 8;
    image.height = 4;
    // Four bytes for each pixel, all at full value, so the colours checked later come from the
    // sprite and not from the picture.
    image.pixels.assign(8 * 4 * 4, 255);
    RefPtr<Texture2D> tex = Texture2D::createWithImage(image, "test-picture");
    Sprite* s = Sprite::createWithTexture(tex, Rect(2, 0, 4, 2));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize(), Size(4, 2));
    EXPECT_EQ(s->getAnchorPoint(), Vec2(0.5f, 0.5f));
    s->setPosition(100, 100);
    s->setColor(Color3B(129, 60, 40));
    s->setOpacity(128);
    scene->addChild(s);

    QuadRecorder r;
    h.attachRenderer(&r);
    h.frames(1);
    ASSERT_EQ(r.quads.size(), 1u);
    const Quad& q = r.quads[0];
    // The 4 by 2 rect is centred on (100, 100), which gives x 98 to 102 and y 99 to 101.
    expectNear(q.pos[0], Vec2(98, 99), "bottom left");
    expectNear(q.pos[3], Vec2(102, 101), "top right");
    // Texture rows count from the top, so the rect's lower edge has the larger v: 2 / 4 = 0.5, and
    // its top edge 0. Across, 2 / 8 = 0.25 and (2 + 4) / 8 = 0.75.
    expectNear(q.uv[0], Vec2(0.25f, 0.5f), "bottom left uv");
    expectNear(q.uv[3], Vec2(0.75f, 0.0f), "top right uv");
    // Colour is multiplied by opacity before it reaches the renderer, rounding down: 129 gives 64,
    // 60 gives 30 and 40 gives 20. The blend mode has to be the premultiplied one, or opacity
    // would be applied twice.
    EXPECT_EQ(q.color, Color4B(129 * 128 / 255, 60 * 128 / 255, 40 * 128 / 255, 128));
    EXPECT_EQ(r.blends[0], BlendFunc::ALPHA_PREMULTIPLIED);
    ASSERT_EQ(h.drawList().size(), 1u);
    EXPECT_EQ(h.drawList()[0].node, s);
    EXPECT_EQ(h.drawList()[0].texture, "test-picture");
    EXPECT_EQ(h.drawList()[0].opacity, 128);

    // A texture swap keeps the rect; the sprite frame path takes the frame's.
    RefPtr<Texture2D> other = Texture2D::createWithImage(image, "other");
    s->setTexture(other.get());
    EXPECT_EQ(s->getTextureRect(), Rect(2, 0, 4, 2));
    EXPECT_EQ(s->getTexture(), other.get());
}

}  // namespace
