#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "game/makeup/MakeUp.h"
#include "game/makeup/MakeUpTables.h"  // for the item and paging tests
#include "game/shell/ActivityRoutes.h"
#include "game/state/MakeoverLook.h"
#include "harness/LookChecks.h"
#include "harness/ScreenFixture.h"

namespace makeuptest {

using Fixture = harness::ScreenFixture<MakeUp>;
using harness::effectPlays;
using harness::isScaledAway;
using harness::isScaledToCanvas;
using harness::pictureOf;
using harness::withLook;

// A make-up table with a fresh look, its clock past the entry lock (3.05 s) and the back key (3.0 s).
struct Settled : Fixture {
    Settled() : Fixture(withLook([] {})) { ready(); }
    explicit Settled(std::function<void()> look) : Fixture(withLook(std::move(look))) { ready(); }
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

}  // namespace makeuptest

namespace makeuptest {

// The bar page that shows category c.
inline int barPageOf(int c) { return c / 2; }

// Pages the bar to category c's page and opens it, each step after its lock and jelly.
inline void openCategory(Settled& f, int c) {
    MakeUp& m = f.m();
    while (m.CountValue < barPageOf(c)) f.tapAndWait(m.nextBtn, 0.7);
    while (m.CountValue > barPageOf(c)) f.tapAndWait(m.prevBtn, 0.7);
    if (m.selectedCategory != c) f.tapAndWait(m.barThumbs[static_cast<std::size_t>(c - 1)], 1.6);
}

// Taps item n of the open category c, then waits out its lock.
inline void tapItem(Settled& f, int c, int n) { f.tapAndWait(thumb(f.m(), c, n), 0.55); }

// The items (1-based) of category c's panel shown at the canvas scale; every other one must be at scale 0.
inline std::vector<int> shownItems(MakeUp& m, int c) {
    std::vector<int> out;
    for (int n = 1; n <= m.itemCount[static_cast<std::size_t>(c - 1)]; ++n) {
        const engine::Sprite* t = thumb(m, c, n);
        if (isScaledToCanvas(t)) {
            out.push_back(n);
        } else {
            EXPECT_TRUE(isScaledAway(t)) << "item " << n << " half shown";
        }
    }
    return out;
}

// The bar pictures (0-based) shown at the canvas scale.
inline std::vector<int> shownBarPictures(MakeUp& m) {
    std::vector<int> out;
    for (int i = 0; i < 9; ++i) {
        if (isScaledToCanvas(m.barThumbs[static_cast<std::size_t>(i)])) out.push_back(i);
    }
    return out;
}

// A node whose wobble runs turns away from upright within half a second.
inline bool wobbles(harness::GameHarness& h, const engine::Node* node) {
    for (int i = 0; i < 30; ++i) {
        h.frames(1);
        if (std::abs(node->getRotation()) > 0.5f) return true;
    }
    return false;
}

}  // namespace makeuptest
