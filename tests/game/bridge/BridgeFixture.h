#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"
#include "harness/Harness.h"
#include "harness/JavaSide.h"

// A clean engine and a fresh Java side for each bridge test.
class BridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        harness::JavaSide::reset();
        engine::LogRecord::clear();
    }

    // Starts a plain scene and lets it become the running one.
    engine::Scene* runScene() {
        engine::Director::getInstance()->runWithScene(engine::Scene::create());
        h.frames(1);
        return h.runningScene();
    }

    // Lines of the log that contain the text.
    static std::vector<std::string> logWith(const std::string& needle) {
        std::vector<std::string> out;
        for (const engine::LogLine& l : engine::LogRecord::lines()) {
            if (l.text.find(needle) != std::string::npos) out.push_back(l.text);
        }
        return out;
    }

    // The store's writes of one key.
    static std::vector<engine::KeyValueStore::Write> writesOf(const std::string& key) {
        std::vector<engine::KeyValueStore::Write> out;
        for (const auto& w : engine::KeyValueStore::getInstance().writes()) {
            if (w.key == key) out.push_back(w);
        }
        return out;
    }

    static int flushes() {
        int n = 0;
        for (const auto& w : engine::KeyValueStore::getInstance().writes()) {
            n += w.kind == engine::KeyValueStore::Write::Kind::FLUSH ? 1 : 0;
        }
        return n;
    }

    harness::Harness h;
};
