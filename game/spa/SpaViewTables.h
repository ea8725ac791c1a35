#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"
#include "game/allclasses/NumberedRow.h"
#include "game/spa/SpaView.h"

// The spa's data: where every part of the scene goes, its pictures, z orders and timings, one row per tool, per
// page, per wash set, per eye and per rubbing tool. Positions are design units of the 768 x 1024 canvas; a table of
// numbered things (tools, pages, face parts, masks, voices) holds number n as row n - 1 (numberedRow).
namespace spa {

// ---- node states ----
// Sprites carry their progress in their tag, one enum a state machine: DropState, PhotoState, MaskState,
// PointState, RemovalState and CoverState below.
template <typename State>
requires std::is_enum_v<State>
void setState(engine::Node* node, State state) { node->setTag(static_cast<int>(state)); }
template <typename State>
requires std::is_enum_v<State>
bool inState(const engine::Node* node, State state) { return node->getTag() == static_cast<int>(state); }

// ---- tools ----
// A pick step of the icon chain and a move of the held tool, by kind of tool.
using PickStep = void (SpaView::*)(int tool);
using MoveStep = void (SpaView::*)(const engine::Vec2& facePoint);

// Icon opacities: usable, a bowl (fails the usable test, never picked), locked until its step comes.
inline constexpr uint8_t kUsable = 255;
inline constexpr uint8_t kBowl = 254;
inline constexpr uint8_t kLocked = 150;
// Anchors and shadow scales the tool rows share.
inline const engine::Vec2 kMiddleAnchor{0.5f, 0.5f};
inline const engine::Vec2 kLowRightAnchor{1.0f, 0.0f};
inline const engine::Vec2 kShowerHeadAnchor{0.9f, 0.1f};
inline const engine::Vec2 kFullShadow{1.0f, 1.0f};
inline const engine::Vec2 kWideShadow{1.2f, 1.0f};
inline const engine::Vec2 kNoShadow{0.0f, 0.0f};

// Everything about one tool: its icon on the panel, its dragged picture, its shadow, and what a pick and a move
// of it do.
struct ToolRow {
    // Icon picture, and the page layer (1..6) that holds it.
    const char* icon = nullptr;
    int pageLayer = 0;
    // Icon position: x and the design y (placed yOffset lower); parked icons ignore it.
    engine::Vec2 iconPosition{};
    bool iconParked = false;
    int iconZ = 1;
    // Opacity at set-up.
    uint8_t opacity = kUsable;
    // Dragged picture (null: the tool is never held) with its z, anchor and rotation.
    const char* dragged = nullptr;
    int draggedZ = 30;
    engine::Vec2 anchor = kMiddleAnchor;
    float rotation = 0.0f;
    // Shadow scale and how far it is lowered.
    engine::Vec2 shadowScale = kFullShadow;
    float shadowDrop = 0.0f;
    // The pick's own steps (null: never picked), the instruction voice number (0: none) and a line spoken only on
    // an even draw by tools without a number.
    PickStep pick = nullptr;
    int voice = 0;
    const char* evenLine = nullptr;
    // What a move does while the tool is held (null: nothing).
    MoveStep move = nullptr;
};
inline constexpr const char* kSecondSliceVoice = "WOW EYE MASK .mp3";
inline constexpr const char* kCucumberShowerVoice = "SHOWER AGAIN .mp3";
// Tools 1..27.
inline const std::array<ToolRow, SpaView::kToolCount> kTools = {{
    // 1: bowl of mask 1
    {.icon = "SV_PTool1.png", .pageLayer = 1, .iconPosition = {133, 95}, .opacity = kBowl, .shadowScale = kWideShadow},
    // 2: brush of mask 1
    {.icon = "SV_PExtra1.png",
     .pageLayer = 1,
     .iconPosition = {126, 91},
     .dragged = "SV_MTool1.png",
     .anchor = kLowRightAnchor,
     .shadowScale = kNoShadow,
     .pick = &SpaView::pickMask,
     .voice = 1,
     .move = &SpaView::moveMask},
    // 3: towel after mask 1
    {.icon = "SV_Towel.png",
     .pageLayer = 1,
     .iconPosition = {392, 90},
     .opacity = kLocked,
     .dragged = "SV_MTool2.png",
     .pick = &SpaView::pickPlain,
     .voice = 2,
     .move = &SpaView::moveTowel},
    // 4: shower for mask 1
    {.icon = "SV_Shower.png",
     .pageLayer = 1,
     .iconPosition = {605, 127},
     .dragged = "SV_MTool3.png",
     .anchor = kShowerHeadAnchor,
     .pick = &SpaView::pickShower,
     .voice = 3,
     .move = &SpaView::moveShower},
    // 5: bowl of mask 2
    {.icon = "SV_PTool4.png", .pageLayer = 2, .iconPosition = {152, 105}, .opacity = kBowl, .shadowScale = kWideShadow},
    // 6: brush of mask 2
    {.icon = "SV_PExtra2.png",
     .pageLayer = 2,
     .iconPosition = {162, 105},
     .dragged = "SV_MTool4.png",
     .anchor = kLowRightAnchor,
     .rotation = 45,
     .shadowScale = kNoShadow,
     .pick = &SpaView::pickMask,
     .voice = 4,
     .move = &SpaView::moveMask},
    // 7: towel after mask 2
    {.icon = "SV_Towel.png",
     .pageLayer = 2,
     .iconPosition = {415, 90},
     .opacity = kLocked,
     .dragged = "SV_MTool2.png",
     .pick = &SpaView::pickPlain,
     .voice = 5,
     .move = &SpaView::moveTowel},
    // 8: shower for mask 2
    {.icon = "SV_Shower.png",
     .pageLayer = 2,
     .iconPosition = {607, 127},
     .dragged = "SV_MTool3.png",
     .anchor = kShowerHeadAnchor,
     .pick = &SpaView::pickShower,
     .voice = 6,
     .move = &SpaView::moveShower},
    // 9: steamer
    {.icon = "SV_PTool7.png",
     .pageLayer = 5,
     .iconPosition = {170, 124.5f},
     .dragged = "SV_MTool7.png",
     .anchor = {0.5f, 0.2f},
     .pick = &SpaView::pickSteamer,
     .voice = 7,
     .move = &SpaView::moveSteamer},
    // 10: pimple remover
    {.icon = "SV_PTool8.png",
     .pageLayer = 3,
     .iconPosition = {380, 80},
     .dragged = "SV_MTool8.png",
     .anchor = kLowRightAnchor,
     .rotation = 20,
     .shadowDrop = -10,
     .pick = &SpaView::pickPimpleRemover,
     .move = &SpaView::movePimpleRemover},
    // 11: tweezers
    {.icon = "SV_PTool9.png",
     .pageLayer = 3,
     .iconPosition = {590, 80},
     .dragged = "SV_tweezers_u12.png",
     .anchor = kLowRightAnchor,
     .rotation = 40,
     .shadowDrop = -10,
     .pick = &SpaView::pickTweezers,
     .voice = 12,
     .move = &SpaView::moveTweezers},
    // 12: kept parked, never seen
    {.icon = "SV_PTool20.png", .pageLayer = 3, .iconParked = true, .iconZ = -1, .opacity = kLocked},
    // 13: bowl of mask 3
    {.icon = "SV_PTool10.png", .pageLayer = 4, .iconPosition = {150, 95}, .opacity = kBowl},
    // 14: brush of mask 3
    {.icon = "SV_PExtra3.png",
     .pageLayer = 4,
     .iconPosition = {150, 95},
     .dragged = "SV_MTool10.png",
     .anchor = {0.0f, 0.0f},
     .shadowScale = kNoShadow,
     .pick = &SpaView::pickMask,
     .voice = 8,
     .move = &SpaView::moveMask},
    // 15: towel after mask 3
    {.icon = "SV_Towel.png",
     .pageLayer = 4,
     .iconPosition = {409, 90},
     .opacity = kLocked,
     .dragged = "SV_MTool2.png",
     .pick = &SpaView::pickPlain,
     .voice = 9,
     .move = &SpaView::moveTowel},
    // 16: shower for mask 3
    {.icon = "SV_Shower.png",
     .pageLayer = 4,
     .iconPosition = {607, 127},
     .dragged = "SV_MTool3.png",
     .anchor = kShowerHeadAnchor,
     .pick = &SpaView::pickShower,
     .voice = 10,
     .move = &SpaView::moveShower},
    // 17: plate under the cucumber slices
    {.icon = "SV_PTool13.png", .pageLayer = 5, .iconPosition = {391, 84}, .iconZ = 0, .shadowDrop = -15},
    // 18: cucumber slice
    {.icon = "SV_PExtra4.png",
     .pageLayer = 5,
     .iconPosition = {350, 89},
     .iconZ = 0,
     .dragged = "SV_MTool13.png",
     .draggedZ = 28,
     .shadowScale = kNoShadow,
     .pick = &SpaView::pickEyeCover,
     .voice = 11,
     .move = &SpaView::moveCucumber},
    // 19: cucumber slice
    {.icon = "SV_PExtra7.png",
     .pageLayer = 5,
     .iconPosition = {430, 89},
     .iconZ = 0,
     .dragged = "SV_MTool13.png",
     .draggedZ = 28,
     .shadowScale = kNoShadow,
     .pick = &SpaView::pickEyeCover,
     .evenLine = kSecondSliceVoice,
     .move = &SpaView::moveCucumber},
    // 20: shower that washes the cucumbers off
    {.icon = "SV_Shower.png",
     .pageLayer = 5,
     .iconPosition = {607, 127},
     .iconZ = 0,
     .dragged = "SV_MTool3.png",
     .anchor = kShowerHeadAnchor,
     .pick = &SpaView::pickShower,
     .evenLine = kCucumberShowerVoice,
     .move = &SpaView::moveCucumberShower},
    // 21: eye patch
    {.icon = "SV_PTool17.png",
     .pageLayer = 3,
     .iconPosition = {110, 89},
     .iconZ = 0,
     .dragged = "SV_MTool17.png",
     .draggedZ = 28,
     .shadowScale = kNoShadow,
     .pick = &SpaView::pickEyeCover,
     .voice = 15,
     .move = &SpaView::moveEyePatch},
    // 22: eye patch
    {.icon = "SV_PTool18.png",
     .pageLayer = 3,
     .iconPosition = {190, 89},
     .iconZ = 0,
     .dragged = "SV_MTool18.png",
     .draggedZ = 28,
     .shadowScale = kNoShadow,
     .pick = &SpaView::pickEyeCover,
     .voice = 15,
     .move = &SpaView::moveEyePatch},
    // 23: decoration
    {.icon = "SV_PTool15.png", .pageLayer = 6, .iconPosition = {225, 150}, .shadowDrop = -10},
    // 24: sponge
    {.icon = "SV_PExtra5.png",
     .pageLayer = 6,
     .iconPosition = {265, 90},
     .dragged = "SV_MTool15.png",
     .shadowScale = kNoShadow,
     .pick = &SpaView::pickWorkingLoop,
     .voice = 14,
     .move = &SpaView::moveSpongeOrPowder},
    // 25: decoration
    {.icon = "SV_PTool16.png", .pageLayer = 6, .iconPosition = {520, 140}, .shadowDrop = -10},
    // 26: powder puff
    {.icon = "SV_PExtra6.png",
     .pageLayer = 6,
     .iconPosition = {580, 90},
     .dragged = "SV_MTool16.png",
     .shadowScale = kNoShadow,
     .pick = &SpaView::pickWorkingLoop,
     .voice = 13,
     .move = &SpaView::moveSpongeOrPowder},
    // 27: plate under the eye patches
    {.icon = "SV_PTool13.png", .pageLayer = 3, .iconPosition = {151, 84}, .iconZ = 0, .shadowDrop = -15},
}};
// Row of a tool 1..27.
inline const ToolRow& toolRow(int tool) { return numberedRow(kTools, tool); }

// One thing the panel set-up makes: an icon or a dragged picture, in the order they are added.
struct Made {
    bool picture = false;
    int tool = 0;
};
constexpr Made icon(int tool) { return {.picture = false, .tool = tool}; }
constexpr Made picture(int tool) { return {.picture = true, .tool = tool}; }
inline constexpr std::array<Made, 46> kMadeOrder = {{
    icon(1),    icon(2),     icon(3),     icon(4),    picture(2),  picture(3),  picture(4),  icon(5),
    icon(6),    icon(7),     icon(8),     picture(6), picture(7),  picture(8),  icon(27),    icon(21),
    icon(22),   picture(21), picture(22), icon(10),   icon(11),    icon(12),    picture(10), picture(11),
    icon(13),   icon(14),    icon(15),    icon(16),   picture(14), picture(15), picture(16), icon(9),
    picture(9), icon(17),    icon(18),    icon(19),   icon(20),    picture(18), picture(19), picture(20),
    icon(23),   icon(24),    icon(25),    icon(26),   picture(24), picture(26),
}};

// The icon chain: the tools tried at a touch's start, in this order; the first usable hit is picked.
inline constexpr std::array<int, 19> kIconChain = {2, 3, 4, 6, 7, 8, 9, 10, 11, 14, 15, 16, 18, 19, 20, 21, 22, 26, 24};

// ---- pages ----
// A page button opacity a page sets; kKeep leaves it as it is.
inline constexpr int kKeep = -1;
struct PageRow {
    // Icons started, in order (0 ends the list).
    std::array<int, 6> icons{};
    int prevOpacity = kKeep;
    int nextOpacity = kKeep;
};
// Pages 1..7 (page 6 is never reached).
inline constexpr std::array<PageRow, 7> kPages = {{
    {.icons = {1, 2, 3, 4}, .prevOpacity = kLocked},
    {.icons = {5, 6, 7, 8}, .prevOpacity = kUsable},
    {.icons = {10, 11, 12, 27, 21, 22}},
    {.icons = {13, 14, 15, 16}},
    {.icons = {9, 17, 18, 19, 20}, .nextOpacity = kUsable},
    {.icons = {21, 22}, .nextOpacity = kUsable},
    {.icons = {23, 24, 25, 26}, .nextOpacity = kLocked},
}};
inline const PageRow& pageRow(int page) { return numberedRow(kPages, page); }
inline constexpr int kFirstPage = 1;
inline constexpr int kLastPage = 7;
// The page the panel never shows: forward from 5 and back from 7 jump over it.
inline constexpr int kSkippedPage = 6;

// ---- wash sets: one mask, its shower, towel and flags ----
struct WashSet {
    int maskIndex = 0;
    int maskTool = 0;
    int showerTool = 0;
    int towelTool = 0;
    // The mask's, shower's and towel's step flags.
    int32_t SpaView::*maskDone = nullptr;
    int32_t SpaView::*showerDone = nullptr;
    int32_t SpaView::*towelDone = nullptr;
    // Dirt faded with the mask (0: none) and where that is recorded.
    int dirtIndex = 0;
    int32_t SpaView::*dirtFaded = nullptr;
    // A complete wash hides dirt 4 for good.
    bool hidesDirt4 = false;
    // Where the wash's and the towel's bursts show.
    engine::Vec2 burstAt{};
    // Line spoken when a complete mask is washed off.
    const char* washedVoice = nullptr;
};
inline const std::array<WashSet, 3> kWashSets = {{
    {.maskIndex = 1,
     .maskTool = 2,
     .showerTool = 4,
     .towelTool = 3,
     .maskDone = &SpaView::mask1Done,
     .showerDone = &SpaView::shower1Done,
     .towelDone = &SpaView::towel1Done,
     .dirtIndex = 1,
     .dirtFaded = &SpaView::dirt1Faded,
     .burstAt = {396.98f, 499.02f},
     .washedVoice = "FEELING FRESH .mp3"},
    {.maskIndex = 2,
     .maskTool = 6,
     .showerTool = 8,
     .towelTool = 7,
     .maskDone = &SpaView::mask2Done,
     .showerDone = &SpaView::shower2Done,
     .towelDone = &SpaView::towel2Done,
     .dirtIndex = 2,
     .dirtFaded = &SpaView::dirt2Faded,
     .burstAt = {395.98f, 499.02f},
     .washedVoice = "FEELING FRESH .mp3"},
    {.maskIndex = 3,
     .maskTool = 14,
     .showerTool = 16,
     .towelTool = 15,
     .maskDone = &SpaView::mask3Done,
     .showerDone = &SpaView::shower3Done,
     .towelDone = &SpaView::towel3Done,
     .hidesDirt4 = true,
     .burstAt = {395.98f, 499.02f},
     .washedVoice = "WONDERFUL .mp3"},
}};
// The set whose mask, shower or towel is this tool; null for any other tool.
const WashSet* washSetOf(int tool);
// The four showers (the wash sets' and the cucumber shower) also wait for their return glide to end.
bool isShower(int tool);

// ---- the mask stroke, per mask tool ----
struct StrokeRow {
    int tool = 0;
    // The dragged picture is raised by yOffset / 2.
    bool raised = false;
    // drawPos = face point + offset (x and y scaled by POSX and POSY), plus yOffset / 2 when raised.
    engine::Vec2 offset{};
    float brushScale = 1.0f;
    // The count goes to the debug log.
    bool logged = false;
};
inline const std::array<StrokeRow, 3> kStrokes = {{
    {.tool = 2, .raised = true, .offset = {-80.0f, 50.0f}, .brushScale = 2.5f, .logged = true},
    {.tool = 6, .offset = {-125.0f, 165.0f}, .brushScale = 1.5f, .logged = true},
    {.tool = 14, .raised = true, .offset = {68.0f, 75.0f}, .brushScale = 1.5f},
}};
const StrokeRow* strokeOf(int tool);
// Where the stroke starts from the touch at a pick: x - 80, y + 65.
inline const engine::Vec2 kStrokeStart{-80.0f, 65.0f};
// Check points that complete a mask.
inline constexpr int32_t kMaskComplete = 36;

// ---- eyes: the places a cucumber slice or an eye patch settles on ----
inline constexpr int kLeftEyePart = 2;
inline constexpr int kRightEyePart = 3;
struct EyeRow {
    // The cover member of this eye.
    int32_t SpaView::*cover = nullptr;
    // Face part whose position the slices settle on.
    int part = 0;
    // Where the patches settle (x scaled by POSX, y by POSY).
    engine::Vec2 patchTarget{};
    // The patch that is mirrored on this eye.
    int mirroredPatch = 0;
};
inline const std::array<EyeRow, 2> kEyes = {{
    {.cover = &SpaView::eyeCover1, .part = kLeftEyePart, .patchTarget = {310.12f, 502.02f}, .mirroredPatch = 22},
    {.cover = &SpaView::eyeCover2, .part = kRightEyePart, .patchTarget = {478.84f, 503.01f}, .mirroredPatch = 21},
}};
// Half the side of the square around an eye target that a slice or patch must meet.
inline constexpr float kEyeSquareHalf = 5.0f;
// Cover value of an eye with a slice or patch on it.
inline constexpr int32_t kCovered = 2;

// ---- sponge and powder puff ----
struct RubRow {
    int tool = 0;
    // Picture raised by this, plus yOffset / 2.
    float raise = 0.0f;
    // The particle that follows, and its offset (plus yOffset / 2).
    engine::ParticleSystem* SpaView::*particle = nullptr;
    float particleRise = 0.0f;
    int32_t SpaView::*counter = nullptr;
    // Counts while the counter is at most this; completes when it reaches complete.
    int32_t bound = 0;
    int32_t complete = 0;
    int32_t SpaView::*done = nullptr;
    const char* line = nullptr;
};
inline const std::array<RubRow, 2> kRubs = {{
    {.tool = 24,
     .raise = 40.0f,
     .particle = &SpaView::glowParticle,
     .particleRise = 60.0f,
     .counter = &SpaView::spongeCount,
     .bound = 100,
     .complete = 100,
     .done = &SpaView::spongeDone,
     .line = "WONDERFUL .mp3"},
    {.tool = 26,
     .raise = 40.0f,
     .particle = &SpaView::talcParticle,
     .particleRise = 40.0f,
     .counter = &SpaView::powderCount,
     .bound = 150,
     .complete = 151,
     .done = &SpaView::powderDone,
     .line = "BEAUTIFUL .mp3"},
}};
const RubRow* rubOf(int tool);

// ---- voices ----
// Instruction voices by number 1..15.
inline constexpr std::array<const char*, 15> kInstructionLines = {
    "APPLY SOME MASK .mp3",
    "WIPE IT PROPERLTY.mp3",
    "SHOWER TIME .mp3",
    "APPLY ANOTHER MASK.mp3",
    "WIPE IT NICELY .mp3",
    "SHOWER AGAIN .mp3",
    "IT;S TIME FOR TAKING STEAM.mp3",
    "APPLY SOME MASK .mp3",
    "WIPE IT PROPERLTY.mp3",
    "SHOWER AGAIN .mp3",
    "WOW EYE MASK .mp3",
    "SHAPE UP THE EYE BROWS .mp3",
    "I love this.mp3",
    "IT'S SO SHINY .mp3",
    "remove the dark circles.mp3",
};
// The line of voice 1..15; null for any other number.
inline const char* instructionLine(int voice) { return numberedRow(kInstructionLines, voice); }
// Praise lines by a draw modulo 4.
inline constexpr std::array<const char*, 4> kPraiseLines = {"WOW .mp3", "BEAUTIFUL .mp3", "WONDERFUL .mp3", "WOW .mp3"};
inline constexpr const char* kOpeningVoice = "IT'S TIME FOR THE SPA TREATMENT.mp3";
inline constexpr const char* kCompletionVoice = "WOW MY FACE IS GLOWING .mp3";
inline constexpr const char* kPimpleVoice = "REMOVE THE PIMPLES .mp3";
inline constexpr const char* kPimplesGoneVoice = "ALL THE PIMPLES ARE GONE NOW .mp3";
inline constexpr const char* kEyebrowsVoice = "MY EYE BROWS ARE IN SHAPE .mp3";

// ---- sounds ----
inline constexpr const char* kMusic = "level screen.mp3";
inline constexpr const char* kToolEntrySound = "Tool Entry & Exit 1.mp3";
inline constexpr const char* kButtonSound = "Other button.mp3";
inline constexpr const char* kTapSound = "tap button.mp3";
inline constexpr const char* kMaskSpreadSound = "Mask Spread.mp3";
inline constexpr const char* kShowerSound = "Shower.mp3";
inline constexpr const char* kSteamSound = "steam machine.mp3";
inline constexpr const char* kPowderSound = "Powder sponge.mp3";
inline constexpr const char* kPickOutSound = "Cucumber pick out.mp3";
inline constexpr const char* kPutSound = "Cucumber put.mp3";
inline constexpr const char* kTowelSound = "towel RUB.mp3";
inline constexpr const char* kPimpleSound = "pimple remove.mp3";
inline constexpr const char* kTweezerSound = "tweezer.mp3";
inline constexpr const char* kReturnSound = "tool revese.mp3";

// ---- z orders ----
inline constexpr int kExitZ = 500;
inline constexpr int kCelebrationZ = 100;
inline constexpr int kDarkHintZ = 100;
inline constexpr int kCharacterLayerZ = 10;
inline constexpr int kBodyMaskZ = 3;
inline constexpr int kPimpleRingZ = 27;
inline constexpr int kPimpleZ = 8;
inline constexpr int kDirtZ = 8;
inline constexpr int kDarkCirclesZ = 9;
inline constexpr int kMaskZ = 7;
inline constexpr int kMaskHitZ = 6;
inline constexpr int kRevealZ = 7;
inline constexpr int kEyebrowZ = 50;
inline constexpr int kPanelZ = 25;
inline constexpr int kShadowZ = -1;
inline constexpr int kDropZ = 16;
inline constexpr int kBrushZ = -100;
inline constexpr int kPimpleProbeZ = -10000;
inline constexpr int kTweezerProbeZ = 1000;
inline constexpr int kShowerProbeZ = -100;
inline constexpr int kCheckPointZ = 100;
inline constexpr int kHeldShowerParticleZ = 29;
inline constexpr int kParkedShowerParticleZ = -30;
inline constexpr int kHeldCoverZ = 50;
inline constexpr int kSliceOnEyeZ = 21;
inline constexpr int kPatchOnEyeZ = 18;
inline constexpr int kOffEyeZ = 28;
inline constexpr int kPimpleBurstZ = 100;

// ---- set-up ----
inline constexpr const char* kBackgroundPicture = "SV_bg.png";
inline constexpr const char* kHomePicture = "Setting_2_11.png";
inline constexpr const char* kNextPicture = "Setting_next.png";
inline const engine::Vec2 kHomePosition{68.0f, 975.0f};
inline const engine::Vec2 kNextPosition{704.0f, 975.0f};
// The tall layout's offset of the top and bottom rows (the squeeze and stretch are the base screen's).
inline constexpr float kTallOffset = 120.0f;

// The celebration layer's and the emitters' definitions.
struct EmitterRow {
    engine::ParticleSystem* SpaView::*member = nullptr;
    const char* file = nullptr;
    int z = 0;
};
inline constexpr std::array<EmitterRow, 6> kEmitters = {{
    {.member = &SpaView::showerParticle, .file = "shower_view1_particle.plist", .z = 30},
    {.member = &SpaView::steamParticle, .file = "steamParticle.plist", .z = 5000},
    {.member = &SpaView::talcParticle, .file = "talkemsp.plist", .z = 29},
    {.member = &SpaView::eyebrowParticle, .file = "eyebrow_pra.plist", .z = 29},
    {.member = &SpaView::pimpleParticle, .file = "New_pimple.plist", .z = 29},
    {.member = &SpaView::glowParticle, .file = "Z_doorGlow.plist", .z = 29},
}};
// The glow that follows the sponge is flattened.
inline const engine::Vec2 kGlowScale{0.7f, 0.5f};

// Face parts 1..10: picture pattern (character, part), place, the first and the final z.
inline constexpr const char* kFacePartPattern = "SV_Char%dPart%d.png";
inline constexpr std::size_t kFacePartCount = 10;
struct FacePartRow {
    engine::Vec2 position{};
    int firstZ = 0;
    int finalZ = 0;
};
inline const std::array<FacePartRow, kFacePartCount> kFaceParts = {{
    {.position = {393.98f, 526.98f}, .firstZ = 1, .finalZ = 1},
    {.position = {315.11f, 526.98f}, .firstZ = 1, .finalZ = 1},
    {.position = {471.86f, 526.98f}, .firstZ = 1, .finalZ = 1},
    {.position = {394.98f, 441.12f}, .firstZ = 2, .finalZ = 2},
    {.position = {393.98f, 524.98f}, .firstZ = 11, .finalZ = 11},
    {.position = {392.98f, 535.96f}, .firstZ = 5, .finalZ = 11},
    {.position = {393.0f, 577.0f}, .firstZ = 5, .finalZ = 5},
    {.position = {394.0f, 531.0f}, .firstZ = 5, .finalZ = 20},
    {.position = {378.01f, 661.76f}, .firstZ = 4, .finalZ = 10},
    {.position = {390.98f, 404.18f}, .firstZ = 5, .finalZ = 5},
}};
inline const FacePartRow& facePart(int part) { return numberedRow(kFaceParts, part); }
inline constexpr int kOpenEyesPart = 6;
inline constexpr int kClosedLidsPart = 8;
// Parts drawn into the bare-face photograph after the background, in order (0 stands for the body mask).
inline constexpr std::array<int, 7> kPhotographParts = {1, 2, 3, 4, 0, 7, 10};

inline constexpr const char* kBodyMaskPicture = "SV_BodyMask.png";
inline const engine::Vec2 kBodyMaskPosition{380.0f, 596.0f};
inline constexpr uint8_t kBodyMaskOpacity = 200;

inline constexpr const char* kRingPicture = "Indication2.png";
inline constexpr float kRingScale = 1.0f;
inline constexpr float kRingDelay = 0.1f;

inline constexpr const char* kPimplePicture = "SV_Pimple.png";
// The eleven pimples, then the unused entry 11.
inline const std::array<engine::Vec2, 12> kPimplePositions = {{
    {329.09f, 619.82f},
    {390.99f, 605.85f},
    {440.91f, 614.83f},
    {390.99f, 537.96f},
    {286.16f, 454.06f},
    {474.85f, 464.08f},
    {342.07f, 449.1f},
    {447.89f, 439.12f},
    {337.08f, 381.21f},
    {451.89f, 383.21f},
    {499.81f, 438.12f},
    {499.81f, 0.0f},
}};

inline constexpr const char* kDirtPattern = "SV_Dirt%d.png";
inline constexpr const char* kMaskPattern = "SV_Mask%d.png";
// Masks and dirt 1..3.
inline const std::array<engine::Vec2, 3> kMaskPositions = {
    {{395.98f, 499.02f}, {396.98f, 499.02f}, {395.98f, 499.02f}}};
inline const std::array<engine::Vec2, 3> kDirtPositions = {
    {{396.98f, 500.02f}, {396.98f, 498.02f}, {392.98f, 522.98f}}};
inline constexpr int kDarkCircles = 3;
inline constexpr const char* kDirt4Picture = "SV_Dirt4.png";
inline const engine::Vec2 kDirt4Position{397.98f, 506.01f};
// The mask whose box stands for the face (towel, sponge, powder), and the position bursts use.
inline constexpr int kFaceMask = 2;

inline constexpr const char* kLeftHairPattern = "SV_LetftEyebrow%d_%d.png";
inline constexpr const char* kRightHairPattern = "SV_RightEyebrow%d_%d.png";
// Hairs 0..3 left, 4..7 right.
inline const std::array<engine::Vec2, 8> kEyebrowHairPositions = {{
    {350.06f, 565.91f},
    {338.08f, 578.89f},
    {307.13f, 587.88f},
    {284.16f, 592.87f},
    {521.77f, 588.87f},
    {490.82f, 589.87f},
    {467.86f, 584.88f},
    {436.91f, 571.9f},
}};

inline constexpr const char* kPanelPicture = "DownPenal.png";
inline constexpr const char* kPageNextPicture = "nextBtn.png";
inline constexpr const char* kPagePrevPicture = "PrevBtn.png";
inline const engine::Vec2 kPanelPosition{384.0f, 100.0f};
inline const engine::Vec2 kPageNextPosition{714.0f, 270.0f};
inline const engine::Vec2 kPagePrevPosition{54.0f, 270.0f};
// A tapped next arrow: pressed, it fails the usable test from then on.
inline constexpr uint8_t kPressed = 254;

inline constexpr const char* kShadowPicture = "tool_Shadow.png";
inline constexpr float kShadowY = 25.0f;
// Page 1 pops in after this, growing over kPopSeconds.
inline constexpr float kFirstPopDelay = 1.0f;
inline constexpr float kPopSeconds = 0.2f;

inline constexpr const char* kDropPicture = "SV_drop.png";
inline const std::array<engine::Vec2, 10> kDropPositions = {{
    {319.11f, 629.81f},
    {357.04f, 616.83f},
    {400.97f, 640.79f},
    {450.89f, 629.81f},
    {281.17f, 476.06f},
    {336.08f, 471.07f},
    {333.08f, 385.21f},
    {499.81f, 489.04f},
    {441.9f, 473.06f},
    {435.91f, 386.21f},
}};
// The drip: a wait of 1.0 + 0.5 x u, swell to half over 0.1, fade in over 0.1, then over 1.0 grow, slide down 15
// and (after 0.7) fade out over 0.3; wait 0.2; back up.
inline constexpr float kDripWaitBase = 1.0f;
inline constexpr float kDripWaitSpread = 0.5f;
inline constexpr float kDripSwellSeconds = 0.1f;
inline constexpr float kDripSwellScale = 0.5f;
inline constexpr float kDripFadeInSeconds = 0.1f;
inline constexpr float kDripSlideSeconds = 1.0f;
inline constexpr float kDripSlide = 15.0f;
inline constexpr float kDripFadeWait = 0.7f;
inline constexpr float kDripFadeOutSeconds = 0.3f;
inline constexpr float kDripRest = 0.2f;
// A water drop's tag: idle, wiped by the towel, showing.
enum class DropState { Idle = 0, Wiped = 10, Showing = 20 };
inline constexpr float kDropFadeInSeconds = 1.0f;

inline constexpr const char* kBrushPicture = "White_Dot.png";
inline const engine::Vec2 kBrushStart{-100000.0f, 100000.0f};
inline const engine::Vec2 kRevealPosition{384.0f, 512.0f};
inline constexpr int kRevealWidth = 768;
inline constexpr int kRevealHeight = 1024;
// The reveal texture's tag: a new photograph of the bare face is due, or the one it holds is fresh.
enum class PhotoState { Due = 1, Fresh = 2 };
// A mask's tag: off the face, or brushed on to completion.
enum class MaskState { Off = 0, On = 10 };
// A check point's tag: it still counts, or the brush has covered it.
enum class PointState { Counts = 10, Covered = 20 };

inline constexpr const char* kPimpleProbePicture = "pimplyeDumy.png";
inline constexpr const char* kTweezerProbePicture = "pimplyeDumy2.png";
inline constexpr const char* kShowerProbePicture = "showerDumy.png";
inline constexpr float kTweezerProbeStartScale = 10.0f;
inline constexpr float kShowerProbeRotation = -50.0f;

inline constexpr const char* kCheckPointPicture = "White_Dot.png";
// Points 0..5 are lowered by I5_Height on the tall layout; the table holds their design y.
inline constexpr std::size_t kLoweredCheckPoints = 6;
inline const std::array<engine::Vec2, 40> kCheckPointPositions = {{
    {266, 641}, {283, 668}, {312, 685}, {409, 684}, {441, 674}, {493, 666}, {521, 637}, {308, 625},
    {344, 646}, {396, 531}, {397, 476}, {525, 493}, {499, 466}, {491, 427}, {476, 394}, {443, 370},
    {408, 353}, {367, 355}, {338, 378}, {317, 411}, {298, 442}, {281, 471}, {261, 497}, {312, 479},
    {326, 451}, {468, 471}, {459, 441}, {437, 464}, {402, 604}, {531, 605}, {514, 444}, {440, 500},
    {438, 544}, {297, 421}, {454, 411}, {388, 646}, {469, 622}, {357, 608}, {437, 638}, {341, 688},
}};

// ---- timers and timings ----
inline constexpr float kEntryLock = 3.5f;
inline constexpr float kOpeningVoiceDelay = 1.0f;
inline constexpr float kVoiceInputRequest = 1.67f;
inline constexpr float kBackKeyDelay = 3.0f;
inline constexpr float kExitDelay = 0.5f;
// navigateTarget: the exit chosen.
inline constexpr int32_t kHomeTarget = 1;
inline constexpr int32_t kNextTarget = 2;
// The dark-circle rings set-up makes (entries of DarkHint).
inline constexpr std::array<std::size_t, 2> kDarkHints = {1, 2};
inline constexpr float kHomeFade = 1.0f;
inline constexpr float kNextFade = 1.0f;
inline constexpr float kBackKeyFade = 1.0f;
// The page button's and the home button's press pulse: to 0.9 over 0.2, back over 0.2.
inline constexpr float kPulseScale = 0.9f;
inline constexpr float kPulseSeconds = 0.2f;
// The next arrow's swell (by 0.1 x POSX over 0.5 s and back) and the wait after a tap.
inline constexpr float kSwell = 0.1f;
inline constexpr float kSwellSeconds = 0.5f;
inline constexpr float kNextTapRest = 3.0f;
// Blinking: open 2.0 s, closed 0.3 s.
inline constexpr float kEyesOpenSeconds = 2.0f;
inline constexpr float kEyesClosedSeconds = 0.3f;
// A returning tool glides onto its icon over this, then the icon shows again.
inline constexpr float kReturnSeconds = 0.5f;
// Bursts: after a step, when both patches are on, at completion.
inline constexpr float kSmallBurstDelay = 0.1f;
inline constexpr float kPatchBurstDelay = 1.0f;
inline constexpr float kLargeBurstDelay = 0.5f;
inline const engine::Vec2 kCanvasCentre{384.0f, 512.0f};
// The mask-spread and towel-rub sounds wait this long before they may start again.
inline constexpr float kSpreadSoundRest = 1.1f;
inline constexpr float kRubSoundRest = 1.0f;

// ---- the shower and the towel ----
// A shower acts only with its picture at this y or higher; on the bare face also right of this x.
inline constexpr float kShowerLowestY = 533.96f;
inline constexpr float kBareFaceLeftX = 463.87f;
// The spray and the probe at a pick (the page 1, 2 and 4 showers; the cucumber shower) and at each move.
inline const engine::Vec2 kSprayAtPick{-80.0f, 100.0f};
inline const engine::Vec2 kProbeAtPick{-170.0f, -130.0f};
inline const engine::Vec2 kCucumberProbeAtPick{-70.0f, 100.0f};
inline const engine::Vec2 kSprayAtMove{-75.0f, 100.0f};
inline const engine::Vec2 kProbeAtMove{-140.0f, -100.0f};
inline const engine::Vec2 kCucumberProbeAtMove{-80.0f, 100.0f};
// Opacity a wash takes off a mask (and its dirt) each qualifying frame.
inline constexpr int kWashStep = 3;
// The towel's wipe box: its lower left corner 50 above the finger, 35 x 35.
inline constexpr float kWipeRise = 50.0f;
inline constexpr float kWipeSide = 35.0f;

// ---- face treatments ----
inline const engine::Vec2 kSteamAtPick{0.0f, 226.0f};
// The steamer must stay in this box (x from inclusive to exclusive, y inclusive) for kSteamSeconds.
inline constexpr float kSteamLeft = 170.35f;
inline constexpr float kSteamRight = 626.63f;
inline constexpr float kSteamBottom = 150.83f;
inline constexpr float kSteamTop = 750.0f;
inline constexpr float kSteamSeconds = 2.0f;
inline constexpr const char* kSteamTimer = "steamComplition";
// The pimple remover's probe: scale and offset from the face point.
inline constexpr float kPimpleProbeScale = 0.2f;
inline const engine::Vec2 kPimpleProbeOffset{-214.0f, 155.0f};
inline constexpr const char* kPimpleParticle = "New_pimple.plist";
// A pimple's or an eyebrow hair's tag: gone; entry 1 turns Guarded once all are gone, so the step completes once.
enum class RemovalState { Gone = 10, Guarded = 20 };
// The tweezers' probe offset (x scaled by POSX, y not).
inline const engine::Vec2 kTweezerProbeOffset{-91.0f, 120.0f};
// The pinch: three picture swaps.
struct PictureSwap {
    const char* picture = nullptr;
    float after = 0.0f;
};
inline constexpr std::array<PictureSwap, 3> kPinch = {{
    {.picture = "SV_tweezers_u11.png", .after = 0.1f},
    {.picture = "SV_tweezers_u12.png", .after = 0.2f},
    {.picture = "SV_tweezers_u12.png", .after = 0.1f},
}};
// A plucked hair jumps 10 high and turns once in 0.5 s, then falls 2000 in 1.0 s.
inline constexpr float kPluckSeconds = 0.5f;
inline constexpr float kPluckJump = 10.0f;
inline constexpr float kPluckTurn = 360.0f;
inline constexpr float kFallSeconds = 1.0f;
inline constexpr float kFall = -2000.0f;
// Slices and patches are raised by this plus yOffset / 2, and settle on an eye over kSettleSeconds.
inline constexpr float kCoverRaise = 50.0f;
inline constexpr float kSettleSeconds = 0.2f;
// A slice's or a patch's tag: off the eyes (on the panel), on an eye, washed off with its pair.
enum class CoverState { Off = 0, OnEye = 20, WashedOff = 30 };
// The cucumber shower washes the slices while its probe is above this y, strictly between these x.
inline constexpr float kCucumberProbeLowestY = 300.0f;
inline constexpr float kCucumberProbeLeft = 450.0f;
inline constexpr float kCucumberProbeRight = 500.0f;
inline constexpr float kCucumberWashSeconds = 0.8f;
inline constexpr const char* kCucumberTimer = "Remove_Cucumber";
// Slices and patches slide off to this y over kSlideOffSeconds.
inline constexpr float kSlideOffY = -101.0f;
inline constexpr float kSlideOffSeconds = 0.5f;
inline constexpr float kBackToPanelDelay = 0.5f;
inline constexpr float kCucumberInputLock = 2.0f;
inline constexpr float kPatchInputLock = 3.0f;
inline constexpr float kPatchRemoveDelay = 1.0f;
inline constexpr float kAfterStepDelay = 1.0f;
// Where the cucumber and dark-circle bursts show.
inline const engine::Vec2 kEyesBurstAt{389.0f, 543.0f};
// The tools the put-back timers name.
inline constexpr int kSlice1 = 18;
inline constexpr int kSlice2 = 19;
inline constexpr int kCucumberShower = 20;
inline constexpr int kPatch1 = 21;
inline constexpr int kPatch2 = 22;
inline constexpr int kSteamer = 9;
inline constexpr int kPimpleRemover = 10;
inline constexpr int kTweezers = 11;
inline constexpr int kHiddenTool = 12;
// While this shower is held the home and next buttons come back only at the touch end.
inline constexpr int kShowerOfPage4 = 16;
// The dark circles count as gone once parked beyond this x.
inline constexpr float kDarkCirclesGoneX = 1000.0f;

}  // namespace spa
