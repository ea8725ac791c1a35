#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/base/Geometry.h"

class SpaView;
namespace engine {
class ParticleSystem;
}

// The spa's data: where every part of the scene goes, its pictures, z orders and timings, one row per tool, per
// page, per wash set, per eye and per rubbing tool. Positions are design units of the 768 x 1024 canvas; arrays
// indexed by a 1-based number keep entry 0 empty.
namespace spa {

// ---- tools ----
// A pick step of the icon chain and a move of the held tool, by kind of tool.
using PickStep = void (SpaView::*)(int tool);
using MoveStep = void (SpaView::*)(const engine::Vec2& facePoint);

// Everything about one tool: its icon on the panel, its dragged picture, its shadow, and what a pick and a move
// of it do.
struct ToolRow {
    // Icon picture, and the page layer (1..6) that holds it.
    const char* icon;
    int pageLayer;
    // Icon position: x and the design y (placed yOffset lower); parked icons ignore it.
    engine::Vec2 iconPosition;
    bool iconParked;
    int iconZ;
    // Opacity at set-up: 255 usable, 254 a bowl, 150 locked.
    uint8_t opacity;
    // Dragged picture (null: the tool is never held) with its z, anchor and rotation.
    const char* dragged;
    int draggedZ;
    engine::Vec2 anchor;
    float rotation;
    // Shadow scale and how far it is lowered.
    engine::Vec2 shadowScale;
    float shadowDrop;
    // The pick's own steps (null: never picked), the instruction voice number (0: none) and a line spoken only on
    // an even draw by tools without a number.
    PickStep pick;
    int voice;
    const char* evenLine;
    // What a move does while the tool is held (null: nothing).
    MoveStep move;
};
// Row of a tool 1..27 (entry 0 is an empty row).
const ToolRow& toolRow(int tool);

// One thing the panel set-up makes: an icon or a dragged picture, in the order they are added.
struct Made {
    bool picture;
    int tool;
};
inline constexpr std::size_t kMadeCount = 46;
const std::array<Made, kMadeCount>& madeOrder();

// The icon chain: the tools tried at a touch's start, in this order; the first usable hit is picked.
inline constexpr std::size_t kChainLength = 19;
const std::array<int, kChainLength>& iconChain();

// ---- pages ----
// A page button opacity a page sets; kKeep leaves it as it is.
inline constexpr int kKeep = -1;
struct PageRow {
    // Icons started, in order (0 ends the list).
    std::array<int, 6> icons;
    int prevOpacity;
    int nextOpacity;
};
// Rows of pages 1..7 (page 6 is never reached).
const PageRow& pageRow(int page);
inline constexpr int kFirstPage = 1;
inline constexpr int kLastPage = 7;
// The page the panel never shows: forward from 5 and back from 7 jump over it.
inline constexpr int kSkippedPage = 6;

// ---- wash sets: one mask, its shower, towel and flags ----
struct WashSet {
    int maskIndex;
    int maskTool;
    int showerTool;
    int towelTool;
    // The mask's, shower's and towel's step flags.
    int32_t SpaView::*maskDone;
    int32_t SpaView::*showerDone;
    int32_t SpaView::*towelDone;
    // Dirt faded with the mask (0: none) and where that is recorded.
    int dirtIndex;
    int32_t SpaView::*dirtFaded;
    // A complete wash hides dirt 4 for good.
    bool hidesDirt4;
    // Where the wash's and the towel's bursts show.
    engine::Vec2 burstAt;
    // Line spoken when a complete mask is washed off.
    const char* washedVoice;
};
inline constexpr std::size_t kWashSetCount = 3;
const std::array<WashSet, kWashSetCount>& washSets();
// The set whose mask, shower or towel is this tool; null for any other tool.
const WashSet* washSetOf(int tool);
// The four showers (the wash sets' and the cucumber shower) also wait for their return glide to end.
bool isShower(int tool);

// ---- the mask stroke, per mask tool ----
struct StrokeRow {
    int tool;
    // The dragged picture is raised by yOffset / 2.
    bool raised;
    // drawPos = face point + offset (x and y scaled by POSX and POSY), plus yOffset / 2 when raised.
    engine::Vec2 offset;
    float brushScale;
    // The count goes to the debug log.
    bool logged;
};
const StrokeRow* strokeOf(int tool);
// Where the stroke starts from the touch at a pick: x - 80, y + 65.
inline const engine::Vec2 kStrokeStart{-80.0f, 65.0f};
// Check points that complete a mask.
inline constexpr int32_t kMaskComplete = 36;

// ---- eyes: the places a cucumber slice or an eye patch settles on ----
struct EyeRow {
    // The cover member of this eye.
    int32_t SpaView::*cover;
    // Face part whose position the slices settle on.
    int part;
    // Where the patches settle (x scaled by POSX, y by POSY).
    engine::Vec2 patchTarget;
    // The patch that is mirrored on this eye.
    int mirroredPatch;
};
inline constexpr std::size_t kEyeCount = 2;
const std::array<EyeRow, kEyeCount>& eyes();
// Half the side of the square around an eye target that a slice or patch must meet.
inline constexpr float kEyeSquareHalf = 5.0f;
// Cover value of an eye with a slice or patch on it.
inline constexpr int32_t kCovered = 2;

// ---- sponge and powder puff ----
struct RubRow {
    int tool;
    // Picture raised by this, plus yOffset / 2.
    float raise;
    // The particle that follows, and its offset (plus yOffset / 2).
    engine::ParticleSystem* SpaView::*particle;
    float particleRise;
    int32_t SpaView::*counter;
    // Counts while the counter is at most this; completes when it reaches complete.
    int32_t bound;
    int32_t complete;
    int32_t SpaView::*done;
    const char* line;
};
const RubRow* rubOf(int tool);

// ---- voices ----
// Instruction voices by number 1..15.
const char* instructionLine(int voice);
// Praise lines by a draw modulo 4.
inline constexpr std::array<const char*, 4> kPraiseLines = {"WOW .mp3", "BEAUTIFUL .mp3", "WONDERFUL .mp3", "WOW .mp3"};
inline constexpr const char* kOpeningVoice = "IT'S TIME FOR THE SPA TREATMENT.mp3";
inline constexpr const char* kCompletionVoice = "WOW MY FACE IS GLOWING .mp3";
inline constexpr const char* kPimpleVoice = "REMOVE THE PIMPLES .mp3";
inline constexpr const char* kPimplesGoneVoice = "ALL THE PIMPLES ARE GONE NOW .mp3";
inline constexpr const char* kEyebrowsVoice = "MY EYE BROWS ARE IN SHAPE .mp3";
inline constexpr const char* kSecondSliceVoice = "WOW EYE MASK .mp3";
inline constexpr const char* kCucumberShowerVoice = "SHOWER AGAIN .mp3";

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
    engine::ParticleSystem* SpaView::*member;
    const char* file;
    int z;
};
inline constexpr std::size_t kEmitterCount = 6;
const std::array<EmitterRow, kEmitterCount>& emitters();
// The glow that follows the sponge is flattened.
inline const engine::Vec2 kGlowScale{0.7f, 0.5f};

// Face parts 1..10: picture pattern (character, part), place, the first and the final z.
inline constexpr const char* kFacePartPattern = "SV_Char%dPart%d.png";
struct FacePartRow {
    engine::Vec2 position;
    int firstZ;
    int finalZ;
};
inline constexpr std::size_t kFacePartCount = 10;
const FacePartRow& facePart(int part);
inline constexpr int kLeftEyePart = 2;
inline constexpr int kRightEyePart = 3;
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
inline constexpr std::size_t kPimplePositionCount = 12;
const std::array<engine::Vec2, kPimplePositionCount>& pimplePositions();

inline constexpr const char* kDirtPattern = "SV_Dirt%d.png";
inline constexpr const char* kMaskPattern = "SV_Mask%d.png";
// Masks and dirt 1..3 (entry 0 unused).
const std::array<engine::Vec2, 4>& maskPositions();
const std::array<engine::Vec2, 4>& dirtPositions();
inline constexpr int kDarkCircles = 3;
inline constexpr const char* kDirt4Picture = "SV_Dirt4.png";
inline const engine::Vec2 kDirt4Position{397.98f, 506.01f};
// The mask whose box stands for the face (towel, sponge, powder), and the position bursts use.
inline constexpr int kFaceMask = 2;

inline constexpr const char* kLeftHairPattern = "SV_LetftEyebrow%d_%d.png";
inline constexpr const char* kRightHairPattern = "SV_RightEyebrow%d_%d.png";
// Hairs 0..3 left, 4..7 right.
const std::array<engine::Vec2, 8>& eyebrowHairPositions();

inline constexpr const char* kPanelPicture = "DownPenal.png";
inline constexpr const char* kPageNextPicture = "nextBtn.png";
inline constexpr const char* kPagePrevPicture = "PrevBtn.png";
inline const engine::Vec2 kPanelPosition{384.0f, 100.0f};
inline const engine::Vec2 kPageNextPosition{714.0f, 270.0f};
inline const engine::Vec2 kPagePrevPosition{54.0f, 270.0f};
inline constexpr uint8_t kUsable = 255;
inline constexpr uint8_t kBowl = 254;
inline constexpr uint8_t kLocked = 150;
// A tapped next arrow: pressed, it fails the usable test from then on.
inline constexpr uint8_t kPressed = 254;

inline constexpr const char* kShadowPicture = "tool_Shadow.png";
inline constexpr float kShadowY = 25.0f;
// Page 1 pops in after this, growing over kPopSeconds.
inline constexpr float kFirstPopDelay = 1.0f;
inline constexpr float kPopSeconds = 0.2f;

inline constexpr const char* kDropPicture = "SV_drop.png";
const std::array<engine::Vec2, 10>& dropPositions();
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
// Drop tags: idle, wiped, showing.
inline constexpr int kDropIdle = 0;
inline constexpr int kDropWiped = 10;
inline constexpr int kDropShowing = 20;
inline constexpr float kDropFadeInSeconds = 1.0f;

inline constexpr const char* kBrushPicture = "White_Dot.png";
inline const engine::Vec2 kBrushStart{-100000.0f, 100000.0f};
inline const engine::Vec2 kRevealPosition{384.0f, 512.0f};
inline constexpr int kRevealWidth = 768;
inline constexpr int kRevealHeight = 1024;
// Reveal texture tags.
inline constexpr int kPhotoDue = 1;
inline constexpr int kPhotoFresh = 2;
// Mask tags.
inline constexpr int kMaskOff = 0;
inline constexpr int kMaskOn = 10;
// Check point tags.
inline constexpr int kPointCounts = 10;
inline constexpr int kPointCovered = 20;

inline constexpr const char* kPimpleProbePicture = "pimplyeDumy.png";
inline constexpr const char* kTweezerProbePicture = "pimplyeDumy2.png";
inline constexpr const char* kShowerProbePicture = "showerDumy.png";
inline constexpr float kTweezerProbeStartScale = 10.0f;
inline constexpr float kShowerProbeRotation = -50.0f;

inline constexpr const char* kCheckPointPicture = "White_Dot.png";
// Points 0..5 are lowered by I5_Height on the tall layout; the table holds their design y.
inline constexpr std::size_t kLoweredCheckPoints = 6;
const std::array<engine::Vec2, 40>& checkPointPositions();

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
// Tags: a removed pimple or plucked hair; the completion's guard.
inline constexpr int kGone = 10;
inline constexpr int kCompletedGuard = 20;
// The tweezers' probe offset (x scaled by POSX, y not).
inline const engine::Vec2 kTweezerProbeOffset{-91.0f, 120.0f};
// The pinch: three picture swaps.
struct PictureSwap {
    const char* picture;
    float after;
};
inline constexpr std::array<PictureSwap, 3> kPinch = {{
    {"SV_tweezers_u11.png", 0.1f},
    {"SV_tweezers_u12.png", 0.2f},
    {"SV_tweezers_u12.png", 0.1f},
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
// Tags of a slice or patch: on an eye, washed off together.
inline constexpr int kOnEye = 20;
inline constexpr int kWashedOff = 30;
inline constexpr int kOffEye = 0;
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
