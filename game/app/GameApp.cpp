/*
 * Starts the game and carries it through the trips to the background and back. Start-up settles
 * the language, the translation table and the stored defaults before it creates the splash, so the
 * first scene finds them ready. The background handler silences both volumes without touching the
 * music and effects toggles, and the foreground handler reads those toggles to decide what becomes
 * audible again.
 */
#include "game/app/GameApp.h"

#include "engine/platform/AudioEngine.h"
#include "engine/platform/JniHelper.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/PropertyList.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"
#include "game/allclasses/Canvas.h"
#include "game/bridge/GoogleAnalytics.h"
#include "game/bridge/demoClass.h"
#include "game/hair_salon/HairSalonViewConfig.h"
#include "game/shell/SplashActivity.h"
#include "game/shell/SwitchScene.h"
#include "game/state/AppFlags.h"
#include "game/state/LanguageID.h"

#ifndef MAKEOVER_ANALYTICS_ACCOUNT
#define MAKEOVER_ANALYTICS_ACCOUNT ""
#endif

GameApp::GameApp() = default;
GameApp::~GameApp() = default;

// The cast checks nothing: it relies on the application instance being the GameApp that
// makeoverAppEntry makes. Null stays null.
GameApp* GameApp::shared() { return static_cast<GameApp*>(engine::Application::getInstance()); }

void GameApp::initGLContextAttrs() {
    engine::GLView::ContextAttributes attrs;
    attrs.red = 8;
    attrs.green = 8;
    attrs.blue = 8;
    attrs.alpha = 8;
    attrs.depth = 24;
    attrs.stencil = 8;
    engine::GLView::setContextAttributes(attrs);
}

int32_t GameApp::getCurrentLanguageID() { return DeviceLanguageID(); }

void GameApp::ShowFullScreenAd() {
    engine::JniHelper::callStaticVoidMethod("EngineActivity", "showInterstitialAd", "()V");
}

bool GameApp::applicationDidFinishLaunching() {
    engine::Director* director = engine::Director::getInstance();
    if (!director->getOpenGLView()) director->setOpenGLView(engine::GLView::create("AndroidSampleProject"));

    // A stored choice wins; the device language is asked for only when there is none. LanguageID
    // must be set before the next call hands it to the Java side.
    int32_t chosen = 0;
    LanguageID = StoredLanguageChoice(chosen) ? chosen : getCurrentLanguageID();
    demoClass::My_LanguageCodeIs(LanguageID);

    // Held for the whole run; a second start in one process (tests) gives the earlier table back.
    engine::Dictionary* table = engine::PropertyList::createDictionaryFromFile("MultiLanguage.plist");
    // Retained before the earlier table is released, so the table survives even if both pointers
    // name the same object.
    table->retain();
    if (towerPositions) towerPositions->release();
    towerPositions = table;

    GoogleAnalytics::setTrackerWithTrackingId(MAKEOVER_ANALYTICS_ACCOUNT);

    auto& store = engine::KeyValueStore::getInstance();
    // Each start resets the squeeze to full height, dropping what an earlier run stored.
    // ScaleMyView_Global reads the gravity flag to choose which edge it holds.
    store.setFloatForKey("Scale_Ratio", 1.0f);
    store.flush();
    store.setBoolForKey("Ad_Gravity_Bottom", true);
    store.flush();

    HairSalonViewConfig::Initialize();

    director->setDisplayStats(false);
    director->setAnimationInterval(1.0 / 60.0);

    isIphone5 = true;
    I5_Height = 44;

    // Set before the splash is created, so the first scene is built with the canvas size in force.
    director->getOpenGLView()->setDesignResolutionSize(kDesignWidth, kDesignHeight,
                                                       engine::GLView::ResolutionPolicy::EXACT_FIT);

    installSwitchHook();
    director->runWithScene(SplashActivity::createScene());
    return true;
}

void GameApp::applicationDidEnterBackground() {
    engine::Director::getInstance()->pause();
    auto& audio = engine::AudioEngine::getInstance();
    audio.pauseAllEffects();
    audio.setEffectsVolume(0.0f);
    // The music is only muted: it keeps playing at volume 0.
    audio.setBackgroundMusicVolume(0.0f);
}

void GameApp::applicationWillEnterForeground() {
    engine::Director::getInstance()->resume();
    auto& audio = engine::AudioEngine::getInstance();
    audio.resumeAllEffects();
    // A toggle that is off leaves its volume at the 0 set on the way to the background.
    if (music == 1) audio.setBackgroundMusicVolume(1.0f);
    if (effects == 1) audio.setEffectsVolume(1.0f);
}
