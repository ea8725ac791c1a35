/*
 * Shows the splash picture with a play button and moves on to the main menu. Set-up stretches both
 * sprites to the window and adds the listeners; a release on the button then turns input off and
 * starts the timer that switches scenes.
 */
#include "game/shell/SplashActivity.h"

#include "engine/runtime/Director.h"
#include "engine/scene/Sprite.h"
#include "game/allclasses/Canvas.h"
#include "game/allclasses/SpriteHelpers.h"
#include "game/bridge/demoClass.h"
#include "game/shell/MainScreen.h"
#include "game/shell/SwitchScene.h"
#include "game/state/AppFlags.h"

SplashActivity* SplashActivity::create() { return makeScreen<SplashActivity>(); }

engine::Scene* SplashActivity::createScene() { return makeScene<SplashActivity>("SplashActivity"); }

bool SplashActivity::init() {
    if (!BaseScreen::init()) return false;
    isMainScreen = true;
    // The screen before may have left with input off (the splash is entered without a transition).
    Touch_Enable();
    winSize = engine::Director::getInstance()->getWinSize();
    demoClass::OXAPromotion_HideMoreButton();
    // Each axis has its own factor: a window 1536 wide gives factorX 2 and puts the button at x
    // 796.
    factorX = winSize.width / kDesignWidth;
    factorY = winSize.height / kDesignHeight;

    splashSprite = engine::Sprite::create("splash_vantorel_portarit.png");
    splashSprite->setPosition(winSize.width / 2, winSize.height / 2);
    splashSprite->setScale(factorX, factorY);
    addChild(splashSprite);

    playButton = engine::Sprite::create("play_portrait.png");
    playButton->setPosition(kPlayX * factorX, kPlayY * factorY);
    playButton->setScale(factorX, factorY);
    addChild(playButton);

    addTouchListener();
    EnabledKeyBack();
    return true;
}

void SplashActivity::onTouchesEnded(engine::Touch* touch, engine::Event*) {
    storeTouchPoint(touch);
    // Only the release point counts, so a touch that began elsewhere and ends on the button also
    // starts the game.
    if (!hits(playButton)) return;
    // Stops a second release within the 0.3 s wait. Input is not restored here; the main menu
    // switches it on when it enters.
    Touch_Disable();
    TapSound();
    // Repeating, as the original timer is; the switch ends the splash before a second tick.
    schedule([this](float dt) { ReplaceScene(dt); }, kPlayDelay, "ReplaceScene");
}

void SplashActivity::onBackKey() { demoClass::getInstance(); }

void SplashActivity::ReplaceScene(float) { switchScene(MainScreen::createScene()); }
