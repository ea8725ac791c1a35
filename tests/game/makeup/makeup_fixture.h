#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "game/makeup/MakeUp.h"
#include "game/makeup/MakeUpTables.h"
#include "game/state/MakeoverLook.h"
#include "harness/ScreenFixture.h"

namespace makeuptest {

using Fixture = harness::ScreenFixture<MakeUp>;
using harness::effectPlays;
using harness::pictureOf;

// Sets the look before the scene is built.
inline auto withLook(std::function<void()> set) {
    return [set] {
        ResetMakeoverLook();
        set();
    };
}

// A make-up table with a fresh look, its clock past the entry lock (3.05 s) and the back key (3.0 s).
struct Settled : Fixture {
    Settled() : Fixture(withLook([] {})) { settle(3.1); }
    explicit Settled(std::function<void()> look) : Fixture(withLook(std::move(look))) { settle(3.1); }
    // A tap on a node's centre, then the frames of the lock it may start.
    void tapAndWait(const engine::Node* node, double seconds) {
        tap(node);
        h.advance(seconds);
    }
    MakeUp& m() { return *screen; }
};

// Where a node's centre shows on the canvas (through every parent's transform).
inline engine::Vec2 shownAt(const engine::Node* node) { return harness::onCanvas(node); }

// The thumbnail of item n of category c.
inline engine::Sprite* thumb(MakeUp& m, int c, int n) {
    return m.panelThumbs[static_cast<std::size_t>(c - 1)][static_cast<std::size_t>(n - 1)];
}

// A paged entry on show (the canvas scale) or away (scale 0).
inline bool isScaledToCanvas(const engine::Node* node) {
    return std::abs(node->getScaleX() - 1.0f) < 1e-4f && std::abs(node->getScaleY() - 1.0f) < 1e-4f;
}
inline bool isScaledAway(const engine::Node* node) {
    return std::abs(node->getScaleX()) < 1e-4f && std::abs(node->getScaleY()) < 1e-4f;
}

}  // namespace makeuptest
