#pragma once
#include <array>
#include <cstdint>

#include "engine/base/Geometry.h"

// The salon's tool data: what each page shows and holds, where each tool and bottle rests, and how the move
// handler voices and sounds each tool. Numbers are those of the tool table (1..12); the colour bottles count as
// one tool, kColorTool.
namespace hairtools {

// Tool numbers are HairSalon::Tool; a held colour bottle (isColor) counts as this one more tool.
inline constexpr int kColorTool = 13;

// Number of tools and of colour bottles.
inline constexpr int kToolCount = 12;
inline constexpr int kBottleCount = 12;
// Pages of the tool panel.
inline constexpr int kPageCount = 6;

// One page of the panel: three tools, or six bottles, and the item a flip to it holds.
struct PageRow {
    // Tools shown (0 on the bottle pages).
    std::array<int, 3> tools;
    // First bottle shown (1 or 7; 0 on the tool pages); six bottles from it.
    int firstBottle;
    // Tool held after the flip (kColorTool on the bottle pages, then bottle firstBottle).
    int held;
};
// Pages 1..6 at index page - 1.
const PageRow& pageRow(int page);
// The page a tool is shown on (1..4), 0 for a number out of range.
int pageOfTool(int tool);

// Resting place of a tool on the panel (design units), with or without the tall-screen layout.
engine::Vec2 toolRestingPlace(int tool, bool tall);
// Resting x of a colour bottle (1..12); bottles stand at y kBottleBaseY raised by kBottleRaise.
float bottleRestingX(int bottle);
inline constexpr float kBottleBaseY = 120.0f;
inline constexpr float kBottleRaise = 25.0f;
// Shadow rows: a tool's at y 70 (80 tall), a bottle's at y 35 (55 tall).
inline constexpr float kToolShadowY = 70.0f;
inline constexpr float kToolShadowYTall = 80.0f;
inline constexpr float kBottleShadowY = 35.0f;
inline constexpr float kBottleShadowYTall = 55.0f;
// A tool shadow's horizontal scale (the hair oil's is narrower).
float toolShadowScaleX(int tool);

// Order of a tool's three feedback steps: voice (V), operation (O), working sound (W).
enum class StepOrder { VOW, OVW, OWV };

// How the move handler surrounds one tool's operation.
struct Feedback {
    // Tool number (kColorTool for the bottles).
    int tool;
    // Index into HairSalon::voicePlayed; -1 for the soft curler, which only ever praises.
    int voiceFlag;
    // The first-use voice (null: none).
    const char* voice;
    // Whether every effect stops before the first-use voice plays.
    bool stopsEffects;
    // Whether the first-use voice locks praise for 10 s.
    bool voiceLocksPraise;
    // The looped working sound.
    const char* workingSound;
    StepOrder order;
};
// The tools in the order the move handler tests their modes.
const std::array<Feedback, 13>& feedbackRows();
// The row of a tool number (kColorTool included); null when there is none.
const Feedback* feedbackOf(int tool);

// The shampoo's working sound plays only while the finger is in this band of design y (inclusive).
inline constexpr float kShampooBandLow = 370.0f;
inline constexpr float kShampooBandHigh = 900.0f;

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
