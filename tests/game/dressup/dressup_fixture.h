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
#include "game/dressup/DressupTables.h"  // for the wear tests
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

// The wardrobe's ten categories as the game's design lays them out: the column page and slot y of the button, the
// items and how many a panel page shows, the spacing of the slots, the thumbnails' x and the top slot's y, the
// thumbnail pictures and the category's prompt.
struct CategoryRow {
    int columnPage;
    float columnY;
    int items;
    int perPage;
    float rowSpacing;
    float thumbX;
    float firstRowY;
    // The thumbnail picture of item n is this with n and ".png" after it.
    const char* thumbnail;
    const char* prompt;
};
inline constexpr CategoryRow kCategories[] = {
    {1, 587, 10, 2, 250, 710, 650, "MkEyeHairThum", "CHOOSE A NICE HAIR STYLE.mp3"},
    {1, 437, 12, 3, 150, 710, 660, "MkNecklesThumb", "select beautiful neckless.mp3"},
    {1, 287, 15, 3, 190, 710, 690, "MUpEaringThumb", "SELECT THE EAR RINGS .mp3"},
    {2, 737, 10, 2, 240, 720, 620, "DressDressThumb", "choose the beautiful dress.mp3"},
    {2, 587, 10, 2, 250, 710, 620, "DressShoesThumb", "It's time to select the shoes.mp3"},
    {2, 437, 10, 2, 250, 710, 650, "DresBrasletThumb", "pick a nice bracelet.mp3"},
    {2, 287, 10, 2, 250, 705, 650, "DressMask_thumb_", "Select the scary mask.mp3"},
    {3, 737, 10, 2, 250, 710, 650, "DressHandObjThumb", "pick amazing accessories.mp3"},
    {3, 587, 12, 2, 250, 710, 650, "DressWings_thumb_", "choose your favourite wings.mp3"},
    {1, 737, 7, 4, 120, 710, 700, "Skin_Tone_Color_Chenge_", "choose your favourite skin tone.mp3"},
};
// The row of category c (1 to 10).
inline const CategoryRow& category(int c) { return kCategories[c - 1]; }

// A wardrobe entered directly, its clock past the 5.5 s entry lock (and so past the opening voice and the back
// key's listener).
struct Settled : Fixture {
    Settled() : Settled([] {}) {}
    explicit Settled(std::function<void()> look) : Fixture(withLook(std::move(look))) {
        ready();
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
        const int page = category(c).columnPage;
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
