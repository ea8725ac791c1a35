/*
 * Hands functions from any thread to one named engine thread through a mutex-guarded list. post
 * appends to the list, drain takes it whole and runs it, and runOnEngineThread chooses between
 * running and posting. Until setEngineThread has been called, every thread counts as the engine's.
 */
#include "engine/platform/JavaCallbacks.h"

#include <mutex>
#include <vector>

namespace engine {

namespace {
struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> waiting;
    std::thread::id engine;
    bool named = false;
};

Queue& queue() {
    static Queue q;
    return q;
}
}  // namespace

void JavaCallbacks::post(std::function<void()> fn) {
    if (!fn) return;
    Queue& q = queue();
    std::lock_guard<std::mutex> lock(q.mutex);
    q.waiting.push_back(std::move(fn));
}

void JavaCallbacks::drain() {
    Queue& q = queue();
    std::vector<std::function<void()>> now;
    {
        // The lock is dropped before the functions run, since one that posts again would otherwise
        // block on this same mutex.
        std::lock_guard<std::mutex> lock(q.mutex);
        now.swap(q.waiting);
    }
    for (auto& fn : now) fn();
}

void JavaCallbacks::runOnEngineThread(std::function<void()> fn) {
    if (!fn) return;
    if (isEngineThread()) {
        fn();
    } else {
        post(std::move(fn));
    }
}

void JavaCallbacks::setEngineThread(std::thread::id id) {
    Queue& q = queue();
    std::lock_guard<std::mutex> lock(q.mutex);
    q.engine = id;
    q.named = true;
}

bool JavaCallbacks::isEngineThread() {
    Queue& q = queue();
    std::lock_guard<std::mutex> lock(q.mutex);
    return !q.named || q.engine == std::this_thread::get_id();
}

std::size_t JavaCallbacks::pending() {
    Queue& q = queue();
    std::lock_guard<std::mutex> lock(q.mutex);
    return q.waiting.size();
}

}  // namespace engine
