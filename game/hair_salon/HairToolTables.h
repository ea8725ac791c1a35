#pragma once
#include <array>
#include <cstdint>
#include <optional>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

class HairSalon;

// The salon's tool data: one row per tool (the colour bottles count as one more tool, kColorTool) with everything
// set-up, the panel, the reset and the move handler need of it; one row per page and per colour bottle. Every
// table is indexed by number: tool t, page p and bottle b are rows t - 1, p - 1 and b - 1.
namespace hairtools {

// Tool numbers are HairSalon::Tool; a held colour bottle (isColor) counts as this one more tool.
inline constexpr int kColorTool = 13;

// Number of tools and of colour bottles.
inline constexpr int kToolCount = 12;
inline constexpr int kBottleCount = 12;
// Pages of the tool panel: the first kToolPages show three tools each, the others six bottles each.
inline constexpr int kPageCount = 6;
inline constexpr int kToolPages = 4;
inline constexpr int kToolsPerPage = 3;
inline constexpr int kBottlesPerPage = 6;

// Order of a tool's three feedback steps on a move: voice (V), operation (O), working sound (W).
enum class StepOrder { VOW, OVW, OWV };

// One tool.
struct ToolRow {
    // Tool number (kColorTool for the bottles).
    int tool = 0;
    // ---- on the panel (none for the bottles, which have rows of their own) ----
    const char* picture = nullptr;
    // Page 1..kToolPages and place 0..2 on it; set-up makes the tools in page order, so later pages draw over
    // earlier ones.
    int page = 0;
    int slot = 0;
    // Resting place (design units), and its y with the tall-screen layout.
    engine::Vec2 place{};
    float tallY = 0.0f;
    // Horizontal scale of its shadow.
    float shadowScaleX = 0.0f;
    // A tool that hangs from a point of its own keeps that anchor when held and reset (the shower); the others
    // rest at the centre and are held low.
    std::optional<engine::Vec2> ownAnchor{};
    // The lift of the held look when it is tapped (a flip lifts by kFlipLift).
    float tapLift = 0.0f;
    // ---- held ----
    // The tool mode it sets.
    bool HairSalon::*mode = nullptr;
    // ---- on a move ----
    // Its flag in HairSalon::voicePlayed (-1: no first-use voice, the voice step only praises).
    int voiceFlag = -1;
    const char* voice = nullptr;
    // Every effect stops before the first-use voice.
    bool stopsEffects = false;
    // The first-use voice locks praise for 10 s.
    bool voiceLocksPraise = false;
    // The looped working sound, and the member its effect id goes to.
    const char* workingSound = nullptr;
    uint32_t HairSalon::*soundId = nullptr;
    StepOrder order = StepOrder::OVW;
    // What it does with the touch point, and what moves with the finger just before (null: nothing).
    void (HairSalon::*operation)(const engine::Vec2&) = nullptr;
    void (HairSalon::*beforeOperation)(const engine::Vec2&) = nullptr;
    // The shampoo: the eyes shut on every move, and the working sound plays only inside the hair band.
    bool shampooSteps = false;
};
// Every tool by number; kColorTool is the last row.
const std::array<ToolRow, kColorTool>& toolRows();
// The row of tool 1..kColorTool; null out of range.
const ToolRow* findTool(int tool);
// The tools in the order set-up makes them: page by page, place by place.
const std::array<int, kToolCount>& panelOrder();

// One page of the panel: the item a flip to it holds, and the first of its six bottles (0 on the tool pages, which
// show the tools whose row names the page).
struct PageRow {
    int held;
    int firstBottle;
};
// Pages 1..6 at index page - 1; a page out of range counts as the nearest one.
const PageRow& pageRow(int page);
// The lift of the item a flip holds.
inline constexpr float kFlipLift = 1.0f;

// One colour bottle: its resting x and the tint of its liquid.
struct BottleRow {
    float x;
    engine::Color3B tint;
};
// Bottles 1..12 at index bottle - 1.
const std::array<BottleRow, kBottleCount>& bottleRows();

// Resting place of a tool on the panel (design units), with or without the tall-screen layout.
engine::Vec2 toolRestingPlace(int tool, bool tall);
// Resting x of a colour bottle (1..12); bottles stand at y kBottleBaseY raised by kBottleRaise.
float bottleRestingX(int bottle);
inline constexpr float kBottleBaseY = 120.0f;
inline constexpr float kBottleRaise = 25.0f;
// Shadow rows: a tool's at y 70 (80 tall), a bottle's at y 35 (55 tall); a bottle's shadow is scaled to 0.4 x 0.5.
inline constexpr float kToolShadowY = 70.0f;
inline constexpr float kToolShadowYTall = 80.0f;
inline constexpr float kBottleShadowY = 35.0f;
inline constexpr float kBottleShadowYTall = 55.0f;
inline const engine::Vec2 kBottleShadowScale{0.4f, 0.5f};

// The shampoo's working sound plays only while the finger is in this band of design y (inclusive).
inline constexpr float kShampooBandLow = 370.0f;
inline constexpr float kShampooBandHigh = 900.0f;

// Where the working pictures stand against the finger, in design units. On a tall screen the shampoo hand and the
// towel sit kTallHandLift above it; foam forms only left of kShampooReachX. The shower's spray dot (drawn
// kShowerDotScale times its size) and its emitter hang off the finger by their offsets.
inline constexpr float kTallHandLift = 40.0f;
inline constexpr float kShampooReachX = 600.0f;
inline const engine::Vec2 kShowerDotOffset{-120.0f, 11.0f};
inline constexpr float kShowerDotScale = 4.0f;
inline const engine::Vec2 kShowerEmitterOffset{-80.0f, 90.0f};

// Parking spots of the working pictures (off the canvas).
inline const engine::Vec2 kParkShampooHand{645564.0f, 564564.0f};
inline const engine::Vec2 kParkTowel{64445564.0f, 5645464.0f};
inline const engine::Vec2 kParkShowerHead{4545.0f, 564564.0f};
inline const engine::Vec2 kParkShowerEmitter{545.0f, 5645464.0f};
inline const engine::Vec2 kParkEmitters{4545.0f, 564564.0f};
inline const engine::Vec2 kParkHintHand{4545654.0f, 564654.0f};
inline const engine::Vec2 kParkTouchDot{454564.0f, 5454.0f};

// Moves shorter than this from the last acted-on point are ignored.
inline constexpr float kMoveThreshold = 10.0f;

// Praise lines by praiseIndex 1..7; null for any other index.
const char* praiseLine(uint32_t index);

// Timer keys shared by set-up and the handlers (one timer per key).
inline constexpr const char* kMoodTimer = "Random_Animation";
inline constexpr const char* kHintTimer = "ShowHint";
inline constexpr const char* kPraiseTimer = "RandomEnable";
inline constexpr const char* kMoodSoundTimer = "funhappySoundON";
inline constexpr const char* kCloseEyesTimer = "closeEyes";

}  // namespace hairtools
