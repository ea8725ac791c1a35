#pragma once
#include <string>
#include <vector>

#include "engine/scene/Scene.h"

// A scene that logs its lifecycle calls and its destruction as "<name> enter", "<name> exit" and so on.
struct Traced : engine::Scene {
    using Log = std::vector<std::string>;

    // A named scene writing into log (autoreleased).
    static Traced* make(const std::string& name, Log& log) {
        auto* s = new Traced();
        s->init();
        s->name = name;
        s->log = &log;
        return engine::autoreleased(s);
    }
    ~Traced() override { log->push_back(name + " deleted"); }
    void onEnter() override {
        Scene::onEnter();
        log->push_back(name + " enter");
    }
    void onEnterTransitionDidFinish() override {
        Scene::onEnterTransitionDidFinish();
        log->push_back(name + " entered");
    }
    void onExitTransitionDidStart() override {
        Scene::onExitTransitionDidStart();
        log->push_back(name + " exiting");
    }
    void onExit() override {
        Scene::onExit();
        log->push_back(name + " exit");
    }
    void cleanup() override {
        Scene::cleanup();
        log->push_back(name + " cleanup");
    }

    std::string name;
    Log* log = nullptr;
};
