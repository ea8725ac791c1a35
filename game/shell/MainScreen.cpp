#include "game/shell/MainScreen.h"

#include <new>

#include "engine/scene/Scene.h"

engine::Scene* MainScreen::createScene()
{
    engine::Scene* scene = engine::Scene::create();
    if (MainScreen* layer = create()) {
        scene->addChild(layer);
    }
    return scene;
}

MainScreen* MainScreen::create()
{
    auto* screen = new (std::nothrow) MainScreen();
    if (screen && screen->init()) {
        screen->autorelease();
        return screen;
    }
    if (screen) {
        screen->release();
    }
    return nullptr;
}

bool MainScreen::init()
{
    return engine::Layer::init();
}

bool MainScreen::onTouchesBegan(engine::Touch*, engine::Event*) { return true; }
void MainScreen::onTouchesMoved(engine::Touch*, engine::Event*) {}
void MainScreen::onTouchesEnded(engine::Touch*, engine::Event*) {}
