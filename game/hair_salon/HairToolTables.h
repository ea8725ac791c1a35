#pragma once
#include <array>
#include <cstdint>
#include <optional>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "game/allclasses/NumberedRow.h"
#include "game/hair_salon/HairSalon.h"

// The salon's tool data: one row per tool (the colour bottles count as one more tool, kColorTool) with everything
// set-up, the panel, the reset and the move handler need of it; one row per page and per colour bottle. Every
// table is indexed by number: tool t, page p and bottle b are rows t - 1, p - 1 and b - 1 (numberedRow).
namespace hairsalon {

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
// Every tool by number; kColorTool is the last row. The move handler tests the modes in this order; only one is
// ever set.
inline const std::array<ToolRow, kColorTool> kTools = {{
    {.tool = HairSalon::kShampoo,
     .picture = "HV_Panel_ShampooBottle.png",
     .page = 1,
     .place = {123, 160},
     .tallY = 160,
     .shadowScaleX = 0.9f,
     .tapLift = 1,
     .mode = &HairSalon::isShampoo,
     .voiceFlag = HairSalon::kVoiceShampoo,
     .voice = "SHAMPOO TIME .mp3",
     .stopsEffects = true,
     .voiceLocksPraise = true,
     .workingSound = "shampoo rub.mp3",
     .soundId = &HairSalon::loopSoundId,
     .order = StepOrder::VOW,
     .operation = &HairSalon::Shampoo_Method,
     .shampooSteps = true},
    {.tool = HairSalon::kTowel,
     .picture = "HV_Panel_Towel.png",
     .page = 1,
     .slot = 1,
     .place = {350, 120},
     .tallY = 120,
     .shadowScaleX = 0.9f,
     .tapLift = 1,
     .mode = &HairSalon::isTowel,
     .voiceFlag = HairSalon::kVoiceTowel,
     .voice = "WIPE IT PROPERLY .mp3",
     .stopsEffects = true,
     .voiceLocksPraise = true,
     .workingSound = "towel RUB.mp3",
     .soundId = &HairSalon::loopSoundId,
     .order = StepOrder::VOW,
     .operation = &HairSalon::Towel_Method},
    {.tool = HairSalon::kShower,
     .picture = "HV_Panel_Shower.png",
     .page = 1,
     .slot = 2,
     .place = {600, 253},
     .tallY = 233,
     .shadowScaleX = 0.9f,
     .ownAnchor = engine::Vec2(0.7f, 0.85f),
     .tapLift = 35,
     .mode = &HairSalon::isShower,
     .voiceFlag = HairSalon::kVoiceShower,
     .voice = "COOL SHOWER .mp3",
     .stopsEffects = true,
     .voiceLocksPraise = true,
     .workingSound = "Shower.mp3",
     .soundId = &HairSalon::loopSoundId,
     .order = StepOrder::VOW,
     .operation = &HairSalon::Shower_Method,
     .beforeOperation = &HairSalon::placeShowerHead},
    {.tool = HairSalon::kHairOil,
     .picture = "HV_Panel_Hairoil.png",
     .page = 2,
     .place = {385, 157},
     .tallY = 157,
     .shadowScaleX = 0.6f,
     .tapLift = 1,
     .mode = &HairSalon::isHairOil,
     .voiceFlag = HairSalon::kVoiceHairOil,
     .voice = "this will grow my hair.mp3",
     .voiceLocksPraise = true,
     .workingSound = "hair restoration.mp3",
     .soundId = &HairSalon::loopSoundId,
     .order = StepOrder::OWV,
     .operation = &HairSalon::HairOilMethod},
    {.tool = HairSalon::kComb,
     .picture = "HV_Panel_Comb.png",
     .page = 2,
     .slot = 1,
     .place = {575, 140},
     .tallY = 140,
     .shadowScaleX = 0.9f,
     .tapLift = 1,
     .mode = &HairSalon::isComb,
     .voiceFlag = HairSalon::kVoiceComb,
     .voice = "COMB IT PROPERLY .mp3",
     .stopsEffects = true,
     .voiceLocksPraise = true,
     .workingSound = "comb.mp3",
     .soundId = &HairSalon::loopSoundId,
     .operation = &HairSalon::CombMethod},
    {.tool = HairSalon::kDryer,
     .picture = "HV_Panel_Dryer.png",
     .page = 2,
     .slot = 2,
     .place = {200, 150},
     .tallY = 150,
     .shadowScaleX = 0.9f,
     .tapLift = 1,
     .mode = &HairSalon::isDryer,
     .voiceFlag = HairSalon::kVoiceDryer,
     .voice = "WOW HAIR DRYER .mp3",
     .voiceLocksPraise = true,
     .workingSound = "hair dryer.mp3",
     .soundId = &HairSalon::dryerSoundId,
     .operation = &HairSalon::BlowerMethod,
     .beforeOperation = &HairSalon::aimDryer},
    {.tool = HairSalon::kScissor,
     .picture = "HV_Panel_Scissor.png",
     .page = 3,
     .place = {200, 95},
     .tallY = 95,
     .shadowScaleX = 0.9f,
     .tapLift = 1,
     .mode = &HairSalon::isScissor,
     .voiceFlag = HairSalon::kVoiceScissor,
     .voice = "THIS HAIR CUT LOOKS SO BEAUTIFUL .mp3",
     .stopsEffects = true,
     .voiceLocksPraise = true,
     .workingSound = "scissor cut.mp3",
     .soundId = &HairSalon::loopSoundId,
     .operation = &HairSalon::SccisorMethod},
    {.tool = HairSalon::kTrimmer,
     .picture = "HV_Panel_Trimmer.png",
     .page = 3,
     .slot = 1,
     .place = {410, 115},
     .tallY = 115,
     .shadowScaleX = 0.9f,
     .tapLift = 1,
     .mode = &HairSalon::isTrimmer,
     .voiceFlag = HairSalon::kVoiceTrimmer,
     .voice = "TRIM IT CAREFULLY .mp3",
     .stopsEffects = true,
     .voiceLocksPraise = true,
     .workingSound = "hair trimmer.mp3",
     .soundId = &HairSalon::loopSoundId,
     .operation = &HairSalon::TrimmerMethod},
    {.tool = HairSalon::kStraightener,
     .picture = "HV_Panel_Straightner.png",
     .page = 4,
     .place = {385, 110},
     .tallY = 110,
     .shadowScaleX = 0.9f,
     .tapLift = 1,
     .mode = &HairSalon::isStraightener,
     .voiceFlag = HairSalon::kVoiceStraightener,
     .voice = "STRAIGHT HAIR LOOKS SO COOL .mp3",
     .stopsEffects = true,
     .voiceLocksPraise = true,
     .workingSound = "hair straightener.mp3",
     .soundId = &HairSalon::loopSoundId,
     .operation = &HairSalon::StraightMethod},
    {.tool = HairSalon::kCurler,
     .picture = "HV_Panel_Curlytool.png",
     .page = 4,
     .slot = 1,
     .place = {195, 120},
     .tallY = 120,
     .shadowScaleX = 0.9f,
     .tapLift = 1,
     .mode = &HairSalon::isCurler,
     .voiceFlag = HairSalon::kVoiceCurler,
     .voice = "I LOVE CURLS .mp3",
     .stopsEffects = true,
     .voiceLocksPraise = true,
     .workingSound = "hair curly machine sound.mp3",
     .soundId = &HairSalon::loopSoundId,
     .operation = &HairSalon::CurlMethod},
    {.tool = HairSalon::kSoftCurler,
     .picture = "HV_Panel_SoftCurly.png",
     .page = 4,
     .slot = 2,
     .place = {570, 115},
     .tallY = 115,
     .shadowScaleX = 0.9f,
     .tapLift = 1,
     .mode = &HairSalon::isSoftCurler,
     .workingSound = "hair design machine sound.mp3",
     .soundId = &HairSalon::loopSoundId,
     .operation = &HairSalon::SoftCurlMethod},
    {.tool = HairSalon::kRazor,
     .picture = "HV_ToolRazor.png",
     .page = 3,
     .slot = 2,
     .place = {600, 133},
     .tallY = 133,
     .shadowScaleX = 0.9f,
     .tapLift = 1,
     .mode = &HairSalon::isRazor,
     .voiceFlag = HairSalon::kVoiceRazor,
     .voice = "use the razor.mp3",
     .stopsEffects = true,
     .voiceLocksPraise = true,
     .workingSound = "laser.mp3",
     .soundId = &HairSalon::loopSoundId,
     .operation = &HairSalon::RazorMethod},
    {.tool = kColorTool,
     .mode = &HairSalon::isColor,
     .voiceFlag = HairSalon::kVoiceColor,
     .voice = "apply the hair color .mp3",
     .stopsEffects = true,
     .workingSound = "spray.mp3",
     .soundId = &HairSalon::loopSoundId,
     .operation = &HairSalon::ColorMethod},
}};
// The row of tool 1..kColorTool.
inline const ToolRow& toolRow(int tool) { return numberedRow(kTools, tool); }
// The tools in the order set-up makes them: page by page, place by place.
const std::array<int, kToolCount>& panelOrder();

// One page of the panel: the item a flip to it holds, and the first of its six bottles (0 on the tool pages, which
// show the tools whose row names the page).
struct PageRow {
    int held = 0;
    int firstBottle = 0;
};
// Pages 1..6.
inline constexpr std::array<PageRow, kPageCount> kPages = {{
    {.held = HairSalon::kShampoo},
    {.held = HairSalon::kDryer},
    {.held = HairSalon::kScissor},
    {.held = HairSalon::kCurler},
    {.held = kColorTool, .firstBottle = 1},
    {.held = kColorTool, .firstBottle = 7},
}};
// The row of page 1..6; a page out of range counts as the nearest one.
const PageRow& pageRow(int page);
// The lift of the item a flip holds.
inline constexpr float kFlipLift = 1.0f;

// One colour bottle: its resting x and the tint of its liquid.
struct BottleRow {
    float x = 0.0f;
    engine::Color3B tint{};
};
// Bottles 1..6 on page 5, 7..12 on page 6.
inline const std::array<BottleRow, kBottleCount> kBottles = {{
    {.x = 130, .tint = {135, 206, 250}},
    {.x = 230, .tint = {184, 134, 111}},
    {.x = 330, .tint = {138, 243, 26}},
    {.x = 430, .tint = {218, 112, 214}},
    {.x = 530, .tint = {26, 159, 202}},
    {.x = 630, .tint = {6, 68, 185}},
    {.x = 130, .tint = {255, 0, 0}},
    {.x = 240, .tint = {0, 255, 0}},
    {.x = 350, .tint = {0, 0, 255}},
    {.x = 460, .tint = {0, 0, 0}},
    {.x = 570, .tint = {255, 255, 255}},
    {.x = 680, .tint = {166, 166, 166}},
}};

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

// Praise lines by praiseIndex 1..7.
inline constexpr std::array<const char*, 7> kPraiseLines = {
    "AMAZING .mp3", "BEAUTIFUL .mp3", "WOW .mp3", "PERFECT.mp3", "WONDERFUL .mp3", "NICE 1.mp3", "I LOVE THIS .mp3"};
// The praise line of praiseIndex; null for any index but 1..7.
inline const char* praiseLine(uint32_t index) { return numberedRow(kPraiseLines, static_cast<int>(index)); }

// Timer keys shared by set-up and the handlers (one timer per key).
inline constexpr const char* kMoodTimer = "Random_Animation";
inline constexpr const char* kHintTimer = "ShowHint";
inline constexpr const char* kPraiseTimer = "RandomEnable";
inline constexpr const char* kMoodSoundTimer = "funhappySoundON";
inline constexpr const char* kCloseEyesTimer = "closeEyes";

}  // namespace hairsalon
