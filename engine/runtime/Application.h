#pragma once
#include "engine/runtime/Director.h"

namespace engine {

// The app object the engine drives; one per process, reachable from anywhere once constructed.
class Application {
public:
    Application();
    virtual ~Application();
    // The application instance (null before one is made).
    static Application* getInstance();

    // Asked for before the drawing surface exists.
    virtual void initGLContextAttrs() {}
    // Start-up once launching has finished.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

private:
    static Application* instance_;
};

}  // namespace engine
