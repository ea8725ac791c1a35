#pragma once
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/Layer.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "game/allclasses/Canvas.h"
#include "game/spa/SpaView.h"
#include "harness/GameHarness.h"
#include "harness/ScreenFixture.h"

namespace spatest {

using harness::effectPlays;

// A check point still waiting for the brush carries this tag; a mask is complete at this many counted points.
inline constexpr int kPointCounts = 10;
inline constexpr int kMaskComplete = 36;

// Where a mask tool's brush lands from the face point under the finger, and whether it also rises by half the
// tall-screen offset.
struct Stroke {
    int tool;
    engine::Vec2 offset;
    bool raised;
};
inline const Stroke kStrokes[] = {{2, {-80, 50}, true}, {6, {-125, 165}, false}, {14, {68, 75}, true}};
inline const Stroke& strokeOf(int tool) {
    for (const Stroke& s : kStrokes)
        if (s.tool == tool) return s;
    ADD_FAILURE() << "tool " << tool << " lays no mask";
    return kStrokes[0];
}

// The spa switched in directly; its clock starts on `entered`.
struct SpaFixture : harness::ScreenFixture<SpaView> {
    SpaFixture() = default;
    explicit SpaFixture(const Options& options) : harness::ScreenFixture<SpaView>(options) {}

    SpaView& spa() { return *screen; }

    // A point of the spa layer on the canvas (the layer is squeezed to 0.8 about y 512).
    engine::Vec2 canvas(const engine::Vec2& layerPoint) const { return screen->convertToWorldSpace(layerPoint); }
    void down(const engine::Vec2& p) { h.touchDown(canvas(p).x, canvas(p).y); }
    void move(const engine::Vec2& p) { h.touchMove(canvas(p).x, canvas(p).y); }
    void up(const engine::Vec2& p) { h.touchUp(canvas(p).x, canvas(p).y); }
    void up() { up(screen->touchPoint); }
    // Lifts the finger and waits for the tool to glide back onto its icon.
    void putDown() {
        up();
        h.frames(40);
    }

    engine::Sprite* icon(int tool) { return screen->toolIcon[static_cast<std::size_t>(tool)]; }
    engine::Sprite* picture(int tool) { return screen->toolSprite[static_cast<std::size_t>(tool)]; }
    // The finger goes down on a tool's icon (it is picked when it is usable).
    void pick(int tool) {
        const engine::Vec2 at = harness::onCanvas(icon(tool));
        h.touchDown(at.x, at.y);
    }
    // Taps the page buttons until the page shows, letting each pulse end.
    void toPage(int page) {
        for (int i = 0; i < 10 && screen->toolPage != page; ++i) {
            tap(screen->toolPage < page ? screen->pageNextButton : screen->pagePrevButton);
            h.frames(25);
        }
        ASSERT_EQ(screen->toolPage, page);
        h.frames(15);
    }

    // Page 3's two eye patches dragged onto the eyes, the finger still down on the second.
    void patchBothEyes() {
        toPage(3);
        pick(22);
        move({310, 392});
        up();
        h.frames(2);
        pick(21);
        move({479, 393});
    }

    // Where the finger goes so that the held mask tool's stroke reaches the point.
    engine::Vec2 fingerFor(int tool, const engine::Vec2& point) const {
        const Stroke& row = strokeOf(tool);
        const float rise = row.raised ? screen->yOffset / 2 : 0.0f;
        return {point.x - row.offset.x * POSX(), point.y - row.offset.y * POSY() - rise};
    }
    // Moves the held mask tool onto the first point still counting, n times (each move counts one point).
    void brush(int tool, int n) {
        for (int i = 0; i < n; ++i) {
            engine::Sprite* target = nullptr;
            for (engine::Sprite* p : screen->checkPoint) {
                if (p->getTag() == kPointCounts) {
                    target = p;
                    break;
                }
            }
            ASSERT_NE(target, nullptr);
            move(fingerFor(tool, target->getPosition()));
        }
    }
    // Picks a mask tool and brushes its mask to completion; the finger is still down.
    void applyMask(int tool) {
        pick(tool);
        ASSERT_EQ(screen->selectedTool, tool);
        brush(tool, kMaskComplete);
    }
    // Picks the page's shower and holds it over the mask until the wash ends (or frames run out).
    void wash(int showerTool, int frames = 100) {
        pick(showerTool);
        ASSERT_EQ(screen->selectedTool, showerTool);
        move({500, 600});
        for (int i = 0; i < frames && screen->selectedTool == showerTool; ++i) h.frames(1);
    }
    // Picks the page's towel and wipes every showing drop, one move onto each.
    void towel(int towelTool) {
        pick(towelTool);
        ASSERT_EQ(screen->selectedTool, towelTool);
        for (engine::Sprite* drop : screen->waterDrop) {
            if (screen->selectedTool != towelTool) break;
            const engine::Vec2 at = drop->getPosition();
            // The wipe box has its lower left corner 50 above the finger and is 35 wide.
            move({at.x - 15, at.y - 65});
        }
    }
};

// Effect plays of a file since the calls were last cleared.
inline std::size_t plays(const std::string& file) { return effectPlays(file).size(); }

}  // namespace spatest
