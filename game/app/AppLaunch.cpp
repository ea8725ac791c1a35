/*
 * Prepares the process for the game, then passes lifecycle events to the GameApp and desktop
 * requests to the Java side. prepareAppLaunch must succeed before finishAppLaunch, because the
 * entry hook it calls makes the GameApp that the later functions look up. The camera and callback
 * functions go into Java instead, so they need the VM running, and they return Java's own answer.
 */
#include "game/app/AppLaunch.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/JavaCallbacks.h"
#include "engine/platform/JavaRuntime.h"
#include "engine/platform/JniHelper.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/runtime/Director.h"
#include "game/app/AppEntry.h"
#include "game/app/GameApp.h"
#include "game/bridge/AndroidJNI.h"

bool prepareAppLaunch(const AppLaunchOptions& options) {
    auto& files = engine::FileUtils::getInstance();
    files.setSearchPaths(options.assetDirs);
    // An empty folder name keeps the path already in force. The path has to be set before the
    // store opens, since the store's file lives in the writable folder.
    if (!options.writableDir.empty()) files.setWritablePath(options.writableDir);
    engine::KeyValueStore::getInstance().open(engine::KeyValueStore::defaultFilePath());
    engine::Random::shared().seed(options.seed);

    engine::JavaRuntime::Options vm;
    vm.checkJni = options.checkJni;
    if (!engine::JavaRuntime::start(vm)) {
        engine::log("the Java side could not be started");
        return false;
    }
    AndroidJNI::registerNatives();
    engine::JavaRuntime::setDeviceLanguage(options.deviceLanguage);
    engine::JniHelper::callStaticVoidMethod("DesktopCamera", "setMode", "(IZ)V", static_cast<int>(options.camera),
                                            false);
    // Java callbacks that arrive on another thread wait in a queue; without this hook nothing here
    // would run them.
    engine::Director::getInstance()->setFrameStartHook([] { engine::JavaCallbacks::drain(); });

    // The phone's engine calls the hook when it loads the library, then asks for the surface's attributes.
    makeoverAppEntry(engine::JniHelper::getEnv());
    // Relies on the entry hook just above: before it, shared() gives null.
    GameApp::shared()->initGLContextAttrs();
    return true;
}

bool finishAppLaunch() {
    GameApp* app = GameApp::shared();
    // Without a GameApp the result is false, the same as a failed start-up.
    return app && app->applicationDidFinishLaunching();
}

void appEnterBackground() {
    if (GameApp* app = GameApp::shared()) app->applicationDidEnterBackground();
}

void appEnterForeground() {
    if (GameApp* app = GameApp::shared()) app->applicationWillEnterForeground();
}

bool desktopCameraTake() { return engine::JniHelper::callStaticBooleanMethod("DesktopCamera", "deliver", "()Z"); }

bool desktopCameraEmpty() { return engine::JniHelper::callStaticBooleanMethod("DesktopCamera", "returnEmpty", "()Z"); }

bool fireJavaCallback(const std::string& name, const std::string& text) {
    return engine::JniHelper::callStaticBooleanMethod("Callbacks", "fire", "(Ljava/lang/String;Ljava/lang/String;)Z",
                                                      name, text);
}
