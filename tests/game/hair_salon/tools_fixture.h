#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/AudioEngine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/hair_salon/HairSalon.h"
#include "game/shell/SwitchScene.h"
#include "harness/GameHarness.h"
#include "harness/ScreenFixture.h"
#include "harness/ScriptedRandom.h"

namespace salontest {

using Kind = engine::AudioEngine::Call::Kind;

// Holds the script, so that it exists before the salon fixture builds the salon; by default a constant 5 follows
// the script: odd (pieces drop), % 3 != 1 (no drops), % 10 >= 3 (a blink, no mood).
struct ScriptedRandomHolder {
    ScriptedRandomHolder() { random.after = 5; }
    harness::ScriptedRandom random;
};

// The game booted and standing in the hair salon once its 2 s entry lock is over. Random draws are scripted (by
// default a constant 5, so moods stay blinks, every "half the time" piece drops and the shower makes no drop).
struct ToolFixture : ScriptedRandomHolder, harness::ScreenFixture<HairSalon> {
    using Base = harness::ScreenFixture<HairSalon>;
    HairSalon*& salon = screen;

    // squeeze: the banner squeeze the Java side reports before the salon is entered (0: none).
    explicit ToolFixture(int squeeze = 0) : Base([this, squeeze] { startScript(squeeze); }) { pastEntryLock(); }
    ~ToolFixture() { random.uninstall(); }

    // After start-up, before the salon is built: the script becomes the random source, the squeeze is reported.
    void startScript(int squeeze) {
        random.frameNow = [this] { return h.frame(); };
        random.install();
        if (squeeze) h.callback("ScaleMyView", std::to_string(squeeze));
    }

    // ---- where things are on the canvas ----
    // The world (canvas) point of a layer point.
    engine::Vec2 world(const engine::Vec2& layerPoint) const { return salon->convertToWorldSpace(layerPoint); }
    // The canvas point at the centre of a node's box.
    engine::Vec2 centreOf(const engine::Node* node) const { return harness::onCanvas(node); }
    // Taps a node at its centre.
    void tapNode(const engine::Node* node) { h.tap(centreOf(node)); }

    // ---- the panel ----
    // Flips page by page to page (from the one shown).
    void toPage(int page) {
        while (salon->toolPage < page) {
            tapNode(salon->pageNextButton);
            h.advance(0.35);
        }
        while (salon->toolPage > page) {
            tapNode(salon->pagePrevButton);
            h.advance(0.35);
        }
    }
    // Takes a tool by tapping it (after flipping to its page); the page's own held item is taken by the flip.
    void takeTool(int tool, int page) {
        toPage(page);
        if (salon->tools[static_cast<std::size_t>(tool)]->getNumberOfRunningActions() == 0)
            tapNode(salon->tools[static_cast<std::size_t>(tool)]);
        h.frames(1);
    }
    // Takes colour bottle 1..12.
    void takeBottle(int bottle) {
        toPage(bottle <= 6 ? 5 : 6);
        if (salon->bottleColor[static_cast<std::size_t>(bottle)]->getNumberOfRunningActions() == 0)
            tapNode(salon->bottleColor[static_cast<std::size_t>(bottle)]);
        h.frames(1);
    }

    // ---- strands ----
    // Moves every strand off the canvas so that only the ones a test arranges can be hit.
    void clearStrands() {
        for (int32_t i = 0; i < salon->frontHairCount; ++i)
            salon->FrontHair[static_cast<std::size_t>(i)]->setPosition(-5000.0f - float(i) * 100.0f, -5000.0f);
        for (int32_t i = 0; i < salon->backHairCount; ++i)
            salon->BackHair[static_cast<std::size_t>(i)]->setPosition(-5000.0f - float(i) * 100.0f, -9000.0f);
    }
    // Puts a strand upright at root with a length (times S) and the rotation memory in step.
    engine::Sprite* arrange(bool front, int index, const engine::Vec2& root, float length, float rotation = 0.0f) {
        engine::Sprite* s = (front ? salon->FrontHair : salon->BackHair)[static_cast<std::size_t>(index)];
        s->setPosition(root);
        s->setRotation(rotation);
        s->setScale(1.0f, length);
        s->setVisible(true);
        salon->SetPreviousRotation();
        return s;
    }

    // ---- sound records ----
    std::size_t mark() const { return engine::AudioEngine::getInstance().calls().size(); }
    // What sounded since a mark, one entry a call: "stopall", "play FILE", "loop FILE", "stop FILE" (stops of
    // playing effects only, named by the file their id played).
    std::vector<std::string> soundsSince(std::size_t from) const {
        const auto& calls = engine::AudioEngine::getInstance().calls();
        std::map<uint32_t, std::string> files;
        for (const auto& c : calls)
            if (c.kind == Kind::PLAY) files[c.id] = c.file;
        std::vector<std::string> out;
        for (std::size_t i = from; i < calls.size(); ++i) {
            const auto& c = calls[i];
            if (c.kind == Kind::STOP_ALL) out.push_back("stopall");
            if (c.kind == Kind::PLAY) out.push_back((c.loop ? "loop " : "play ") + c.file);
            if (c.kind == Kind::STOP && c.wasPlaying) out.push_back("stop " + files[c.id]);
        }
        return out;
    }
    // Plays of one file since a mark.
    int playsSince(std::size_t from, const std::string& file) const {
        int n = 0;
        const auto& calls = engine::AudioEngine::getInstance().calls();
        for (std::size_t i = from; i < calls.size(); ++i)
            if (calls[i].kind == Kind::PLAY && calls[i].file == file) ++n;
        return n;
    }

    // ---- what the cuts leave ----
    // Falling pieces now in the layer: hair pictures that are not strands.
    std::vector<engine::Sprite*> pieces() const {
        std::vector<engine::Sprite*> out;
        for (engine::Node* n : salon->getChildren()) {
            auto* s = dynamic_cast<engine::Sprite*>(n);
            if (!s || isStrand(s) || !s->getTexture()) continue;
            if (s->getContentSize().height == salon->FrontHair[0]->getContentSize().height &&
                s->getContentSize().width == salon->FrontHair[0]->getContentSize().width)
                out.push_back(s);
        }
        return out;
    }
    bool isStrand(const engine::Sprite* s) const {
        for (int32_t i = 0; i < salon->frontHairCount; ++i)
            if (salon->FrontHair[static_cast<std::size_t>(i)] == s) return true;
        for (int32_t i = 0; i < salon->backHairCount; ++i)
            if (salon->BackHair[static_cast<std::size_t>(i)] == s) return true;
        return false;
    }
};

// The mean scale on the test canvas.
inline float S() { return 1.0f; }

}  // namespace salontest
