/*
 * Checks the helpers that create sprites and particle systems and play the tap sound, by
 * inspecting the nodes and audio calls they leave behind. StretchedCanvas swaps the director's
 * view for one of another shape while it is in scope, which makes the canvas scale visible. The
 * remaining tests cover placement, drawing order and the life of running and stopped emitters.
 */
#include <gtest/gtest.h>

#include "ToolkitScene.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "game/allclasses/Canvas.h"
#include "game/allclasses/SpriteHelpers.h"

namespace {

// A canvas of another shape, so that the canvas factors are not 1.
struct StretchedCanvas {
    // Holds a reference, so the old view stays alive while another one is in use.
    engine::RefPtr<engine::GLView> previous;
    explicit StretchedCanvas(float w, float h) : previous(engine::Director::getInstance()->getOpenGLView()) {
        engine::GLView* view = engine::GLView::create("stretched");
        view->setDesignResolutionSize(w, h, engine::GLView::ResolutionPolicy::EXACT_FIT);
        engine::Director::getInstance()->setOpenGLView(view);
    }
    ~StretchedCanvas() { engine::Director::getInstance()->setOpenGLView(previous.get()); }
};

}  // namespace

TEST(SpriteHelpers, OnlyASpriteMadeForALayerGetsTheCanvasScale) {
    ToolkitScene s;
    // Declared after the scene, so it is destroyed first and puts the old view back before the
    // scene is torn down.
    StretchedCanvas canvas(768, 2048);
    // These two guard the test itself: with both factors at 1, a scaled and an unscaled sprite
    // would look the same.
    ASSERT_FLOAT_EQ(POSX(), 1.0f);
    ASSERT_FLOAT_EQ(POSY(), 2.0f);
    engine::Sprite* onLayer = createSprite(s.layer, "MS_play.png", engine::Vec2(100, 200));
    engine::Sprite* onSprite = createSprite(onLayer, "MS_play.png", engine::Vec2(10, 20));
    EXPECT_FLOAT_EQ(onLayer->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(onLayer->getScaleY(), 2.0f);
    EXPECT_FLOAT_EQ(onSprite->getScaleX(), 1.0f);
    // A child is drawn through its parent's scale, so a factor of its own would count twice, 2 * 2
    // = 4 in height.
    EXPECT_FLOAT_EQ(onSprite->getScaleY(), 1.0f);
    EXPECT_EQ(onSprite->getParent(), onLayer);
    EXPECT_EQ(onLayer->getPosition(), engine::Vec2(100, 200));  // design units, not converted
}

TEST(SpriteHelpers, TheFourSignaturesPlaceAlikeAndKeepTheOrderOfAddition) {
    ToolkitScene s;
    // The fractions would reveal any rounding of the position on the way.
    engine::Sprite* a = createSprite(s.layer, "MS_tool1.png", 50.5f, 60.25f);
    engine::Sprite* b = createSprite(s.layer, "MS_tool2.png", engine::Vec2(50.5f, 60.25f));
    engine::Sprite* c = createSprite(s.layer, "MS_tool3.png", engine::Vec2(50.5f, 60.25f), 3);
    engine::Sprite* d = createSprite(s.layer, "MS_tool4.png", 50.5f, 60.25f, -2);
    for (engine::Sprite* sprite : {a, b, c, d}) {
        EXPECT_EQ(sprite->getPosition(), engine::Vec2(50.5f, 60.25f));
        EXPECT_EQ(sprite->getParent(), s.layer);
    }
    EXPECT_EQ(a->getLocalZOrder(), 0);
    EXPECT_EQ(b->getLocalZOrder(), 0);
    const auto order = s.layer->sortedChildren();
    ASSERT_EQ(order.size(), 4u);
    // Sorted by z: -2, then the two at 0 in the order they were added, then 3.
    EXPECT_EQ(order[0], d);
    EXPECT_EQ(order[1], a);
    EXPECT_EQ(order[2], b);
    EXPECT_EQ(order[3], c);
}

TEST(SpriteHelpers, AParkedEmitterStaysInTheSceneAndKeepsEmittingAndAStoppedOneCanGoWhenDone) {
    ToolkitScene s;
    // Empties the shared record, so the entries counted below come from this test alone.
    engine::ParticleRecord::clear();
    // With both flags false the emitter keeps running. The position is far outside the canvas,
    // which hides it without stopping it.
    engine::ParticleSystem* kept =
        AddParticle(s.layer, "SkyParticle.plist", engine::Vec2(100000, 100000), false, false, 0);
    engine::ParticleSystem* stopped = AddParticle(s.layer, "SkyParticle.plist", engine::Vec2(10, 10), true, true, 4);
    EXPECT_FALSE(stopped->isActive());
    EXPECT_EQ(stopped->getLocalZOrder(), 4);
    EXPECT_EQ(stopped->getParent(), s.layer);
    // Two seconds. The second system is gone afterwards, so its pointer must not be used below;
    // the record is consulted instead.
    s.h.frames(120);
    EXPECT_EQ(kept->getParent(), s.layer);
    EXPECT_TRUE(kept->isActive());
    EXPECT_GT(kept->getParticleCount(), 0u);
    EXPECT_EQ(kept->getPosition(), engine::Vec2(100000, 100000));
    EXPECT_FLOAT_EQ(kept->getScaleX(), 1.0f);
    // Stopped at once with nothing alive, it removed itself.
    const auto& record = engine::ParticleRecord::entries();
    ASSERT_EQ(record.size(), 2u);
    // Entries follow the order of creation and outlive their system, whose pointer then reads
    // null.
    EXPECT_EQ(record[1].system, nullptr);
    EXPECT_EQ(s.layer->getChildrenCount(), 1u);
}

TEST(SpriteHelpers, TapSoundPlaysTheButtonClickOnce) {
    ToolkitScene s;
    TapSound();
    const auto& calls = s.h.audioCalls();
    // The exact count also rules out a second sound or any other audio call.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].kind, engine::AudioEngine::Call::Kind::PLAY);
    EXPECT_EQ(calls[0].file, "Other button.mp3");
    EXPECT_FALSE(calls[0].loop);
}
