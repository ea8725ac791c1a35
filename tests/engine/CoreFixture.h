#pragma once
#include <gtest/gtest.h>

#include "engine/render/TextureCache.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "harness/Harness.h"

// A clean engine with one plain scene running (swapped in by the first frame).
class CoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        h.frames(1);
        ASSERT_EQ(h.runningScene(), scene);
    }
    // A plain node added to the running scene.
    engine::Node* addNode(engine::Node* parent = nullptr) {
        engine::Node* n = engine::Node::create();
        (parent ? parent : scene)->addChild(n);
        return n;
    }
    // Registers a flat picture of a chosen size under a name that Sprite::create then finds.
    static void picture(const std::string& name, int w, int h) {
        engine::Image image;
        image.width = w;
        image.height = h;
        image.pixels.assign(std::size_t(w) * std::size_t(h) * 4, 255);
        engine::TextureCache::getInstance().addImage(image, name);
    }
    // The frame the next mainLoop will run: work queued between frames belongs to it.
    uint64_t nextFrame() const { return h.frame() + 1; }

    harness::Harness h;
    engine::Scene* scene = nullptr;
};
