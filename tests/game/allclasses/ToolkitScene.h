#pragma once
#include "engine/runtime/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "harness/Harness.h"

// A running scene with one plain layer for the toolkit's pieces to live in, stepped by the harness clock.
struct ToolkitScene {
    harness::Harness h;
    engine::Scene* scene = nullptr;
    engine::Layer* layer = nullptr;

    ToolkitScene() {
        scene = engine::Scene::create();
        layer = engine::Layer::create();
        scene->addChild(layer);
        engine::Director::getInstance()->runWithScene(scene);
        h.frames(1);
    }
};
