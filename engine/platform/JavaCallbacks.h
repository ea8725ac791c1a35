#pragma once
#include <cstddef>
#include <functional>
#include <thread>

namespace engine {

// Java callbacks that arrive off the engine's thread wait here and run at the start of the next frame, so the game
// only ever sees them on its own thread, as the phone delivers them. Whoever boots the engine installs drain() as
// the director's frame-start hook.
class JavaCallbacks {
public:
    // Queues a callback for the engine's thread; safe from any thread.
    static void post(std::function<void()> fn);
    // Runs the queued callbacks in the order they arrived; ones queued meanwhile wait for the next drain.
    static void drain();
    // Runs fn at once on the engine's thread, else queues it.
    static void runOnEngineThread(std::function<void()> fn);
    // Names the engine's thread (the calling one by default).
    static void setEngineThread(std::thread::id id = std::this_thread::get_id());
    // True on the engine's thread (and before one is named).
    static bool isEngineThread();
    // Callbacks waiting for the next drain.
    static std::size_t pending();
};

}  // namespace engine
