#include "game/app/AppEntry.h"

#include "engine/base/Log.h"
#include "game/app/GameApp.h"

void makeoverAppEntry(JNIEnv_*) {
    engine::syslog(engine::LOG_DEBUG, "main", "library loaded: making the application");
    if (engine::Application::getInstance()) return;
    // Constructing it makes it the engine's application instance; it is never destroyed.
    new GameApp();
}
