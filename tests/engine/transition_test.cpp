#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreFixture.h"
#include "Traced.h"
#include "engine/actions/Actions.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/scene/TransitionScene.h"

using namespace engine;

namespace {

using Log = Traced::Log;

// A child that logs its draws and keeps the transform of the last one.
struct Marker : Node {
    std::string name;
    Log* draws = nullptr;
    AffineTransform last;
    void draw(Renderer&, const AffineTransform& t) override {
        draws->push_back(name);
        last = t;
    }
};

Marker* marker(const std::string& name, Log& draws) {
    auto* m = new Marker();
    m->autorelease();
    m->name = name;
    m->draws = &draws;
    return m;
}

// An iris like the game's: closes over d/2, swaps, opens over d/2, finishes.
struct Iris : TransitionScene {
    static Iris* create(float d, Scene* in) {
        auto* t = new Iris();
        t->initWithDuration(d, in);
        t->autorelease();
        return t;
    }
    void onEnter() override {
        TransitionScene::onEnter();
        Node* picture = Node::create();
        picture->setScale(17);
        addChild(picture, 2, 7);
        in_->setVisible(false);
        picture->runAction(
            Sequence::create(ScaleTo::create(duration_ / 2, 1), CallFunc::create([this] { hideOutShowIn(); }),
                             ScaleTo::create(duration_ / 2, 17), CallFunc::create([this] { finish(); })));
    }
    void onExit() override {
        TransitionScene::onExit();
        removeChildByTag(7, false);
    }
};

class TransitionTest : public ::testing::Test {
protected:
    void SetUp() override {
        a = Traced::make("a", log);
        Director::getInstance()->runWithScene(a);
        h.frames(1);
        log.clear();
    }
    Log log;
    harness::Harness h;
    Traced* a = nullptr;
};

TEST_F(TransitionTest, EnterAndExitOrderAndTheHandOver) {
    Traced* b = Traced::make("b", log);
    TransitionScene* t = TransitionScene::create(1.0f, b);
    int aTicks = 0;
    a->schedule([&](float) { ++aTicks; }, 0.0f, "a tick");
    Director::getInstance()->replaceScene(t);
    h.frames(1);
    EXPECT_EQ(log, (Log{"b enter", "a exiting"}));
    EXPECT_EQ(h.runningScene(), t);
    EXPECT_EQ(t->getOutScene(), a);
    EXPECT_EQ(t->getInScene(), b);
    EXPECT_FLOAT_EQ(t->getDuration(), 1.0f);
    EXPECT_FALSE(EventDispatcher::instance().isEnabled());

    // The outgoing scene keeps running until the transition exits.
    h.frames(10);
    EXPECT_EQ(aTicks, 11);

    log.clear();
    b->setScale(0.5f);
    t->finish();
    EXPECT_EQ(b->getScale(), 1.0f);
    EXPECT_TRUE(b->isVisible());
    EXPECT_FALSE(a->isVisible());
    h.frames(1);
    // Finished outside a tick: the hand-over comes at the next tick, and the incoming scene does not enter twice.
    EXPECT_EQ(h.runningScene(), b);
    EXPECT_EQ(log, (Log{"a exit", "b entered", "a cleanup", "a deleted"}));
    EXPECT_TRUE(EventDispatcher::instance().isEnabled());
    h.frames(3);
    EXPECT_EQ(aTicks, 12);
}

TEST_F(TransitionTest, IrisTimelineAndNoInputWhileItRuns) {
    int touches = 0;
    Traced* b = Traced::make("b", log);
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&](Touch*, Event*) {
        ++touches;
        return true;
    };
    EventDispatcher::instance().addEventListenerWithSceneGraphPriority(l, b);
    a->scheduleOnce([&](float) { EventDispatcher::instance().setEnabled(true); }, 0.2f, "Touch_Enable");

    const uint64_t k = h.frame() + 1;
    Director::getInstance()->replaceScene(Iris::create(1.0f, b));
    h.frames(1);  // frame k: the transition enters at the swap
    auto* iris = static_cast<Iris*>(h.runningScene());
    Node* picture = iris->getChildByTag(7);
    ASSERT_NE(picture, nullptr);
    EXPECT_FALSE(b->isVisible());

    h.frames(30);  // frame k+30: 29 steps of 1/60 after the first step at k+1
    EXPECT_FALSE(b->isVisible());
    h.frames(1);  // k+31: half way, the swap of visibility
    EXPECT_TRUE(b->isVisible());
    EXPECT_NEAR(picture->getScale(), 1.0f, 1e-4);  // the second half already took its leftover
    for (int i = 0; i < 15; ++i) h.tap(384, 512);  // frames k+32 .. k+61
    EXPECT_EQ(h.frame(), k + 61);
    EXPECT_EQ(h.runningScene(), iris);  // finished in this frame's action pass; handed over on the next tick
    EXPECT_FLOAT_EQ(picture->getScale(), 17.0f);
    h.touchDown(384, 512);  // k+62: input still meets the transition; the hand-over comes at the swap
    EXPECT_EQ(h.runningScene(), b);
    h.touchUp(384, 512);
    EXPECT_EQ(touches, 0);  // even though the outgoing scene switched input back on mid-fade
    h.tap(384, 512);
    EXPECT_EQ(touches, 1);
}

TEST_F(TransitionTest, DrawsOutThenInInsideItsTransformThenItsChildren) {
    Log draws;
    a->addChild(marker("a", draws));
    Traced* b = Traced::make("b", log);
    Marker* bm = marker("b", draws);
    bm->setPosition(0, 1024);
    b->addChild(bm);
    TransitionScene* t = TransitionScene::create(1.0f, b);
    t->setAnchorPoint(Vec2(0.5f, 1.0f));
    t->setScaleY(0.5f);  // a squeeze towards the top applies once, through the transition
    t->addChild(marker("iris", draws), 2);
    Director::getInstance()->replaceScene(t);
    h.recordDraws();
    h.frames(1);
    EXPECT_EQ(draws, (Log{"a", "b", "iris"}));
    EXPECT_FLOAT_EQ(bm->last.apply(Vec2(0, 0)).y, 1024);
    EXPECT_FLOAT_EQ(bm->last.apply(Vec2(0, -100)).y, 974);
    // Conversions of the inner scenes stop at the scene.
    EXPECT_EQ(bm->convertToWorldSpace(Vec2(0, -100)), Vec2(0, 924));
}

TEST_F(TransitionTest, CutShortByAnotherSceneBothInnerScenesEnd) {
    Traced* b = Traced::make("b", log);
    Director::getInstance()->replaceScene(TransitionScene::create(1.0f, b));
    h.frames(1);
    log.clear();
    Director::getInstance()->replaceScene(Traced::make("c", log));
    h.frames(1);
    EXPECT_EQ(log,
              (Log{"a exit", "b exiting", "b exit", "a cleanup", "b cleanup", "b deleted", "a deleted", "c enter",
                   "c entered"}));
    EXPECT_TRUE(EventDispatcher::instance().isEnabled());
}

}  // namespace
