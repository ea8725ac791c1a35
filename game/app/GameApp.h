#pragma once
#include <cstdint>

#include "engine/runtime/Application.h"

// The one application object: start-up once launching has finished, and the trip to the background and back.
class GameApp : public engine::Application {
public:
    GameApp();
    ~GameApp() override;

    // Start-up: language, translation table, analytics, store values, tables, director, canvas, the splash.
    bool applicationDidFinishLaunching() override;
    // Pauses the director and the effects and mutes both volumes (the music keeps playing).
    void applicationDidEnterBackground() override;
    // Resumes the director and the effects and restores each volume whose toggle is on.
    void applicationWillEnterForeground() override;
    // Asks for r8 g8 b8 a8, depth 24, stencil 8.
    void initGLContextAttrs() override;

    // The LanguageID of the device language, asked of the Java side.
    int32_t getCurrentLanguageID();
    // Shows the Java side's full-screen advert.
    void ShowFullScreenAd();

    // The application instance as a GameApp (null before the entry hook ran).
    static GameApp* shared();
};
