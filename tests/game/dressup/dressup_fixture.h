#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "game/allclasses/SpriteWithHue.h"
#include "game/dressup/DressupNew.h"
#include "game/dressup/DressupTables.h"
#include "game/state/MakeoverLook.h"
#include "harness/LookChecks.h"
#include "harness/ScreenFixture.h"

namespace dressuptest {

using Fixture = harness::ScreenFixture<DressupNew>;
using harness::effectPlays;
using harness::isScaledAway;
using harness::isScaledToCanvas;
using harness::onCanvas;
using harness::pictureOf;
using harness::withLook;

// A wardrobe entered directly, its clock past the 5.5 s entry lock (and so past the opening voice and the back
// key's listener).
struct Settled : Fixture {
    Settled() : Settled([] {}) {}
    explicit Settled(std::function<void()> look) : Fixture(withLook(std::move(look))) {
        settle(5.6);
        engine::AudioEngine::getInstance().clearCalls();
    }
    ~Settled() { ResetMakeoverLook(); }
    DressupNew& d() { return *screen; }

    // A tap on a node's centre, then the frames of the lock it may start.
    void tapAndWait(const engine::Node* node, double seconds) {
        tap(node);
        h.advance(seconds);
    }
    engine::Sprite* thumb(int c, int n) {
        return d().thumbnails[static_cast<std::size_t>(c - 1)][static_cast<std::size_t>(n - 1)];
    }
    engine::Sprite* button(int c) { return d().categoryButtons[static_cast<std::size_t>(c)]; }
    // Pages the column to category c's page and opens it (1.5 s lock).
    void open(int c) {
        const int page = dressup::category(c).columnPage;
        while (d().columnPage < page) tapAndWait(d().columnDownArrow, 0.6);
        while (d().columnPage > page) tapAndWait(d().columnUpArrow, 0.6);
        if (d().selectedCategory != c) tapAndWait(button(c), 1.6);
    }
    // Pages the open panel down until item n shows, then taps it (0.5 s lock).
    void pick(int c, int n) {
        const std::size_t k = static_cast<std::size_t>(c - 1);
        while (d().pageEnd[k] < n) tapAndWait(d().pageDownArrow[k], 0.6);
        tapAndWait(thumb(c, n), 0.6);
    }
};

// The wobble mark: an endless action on the node.
inline bool rocks(const engine::Node* node) { return node->getNumberOfRunningActions() > 0; }

}  // namespace dressuptest
