#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/base/Geometry.h"
#include "game/allclasses/LookLayers.h"
#include "game/allclasses/NumberedRow.h"
#include "game/state/MakeoverLook.h"

namespace engine {
class Sprite;
}  // namespace engine
class MakeUp;
class SpriteWithHue;

// The make-up table's data: every picture, sound, position, z order and delay of the scene, the face's layers and
// one row per make-up category. Positions are design units of the 768 x 1024 canvas.
namespace makeup {

// ---- counts ----
inline constexpr std::size_t kCategoryCount = 9;
inline constexpr std::size_t kFaceLayerCount = 12;
// Room of the bar, panel and touch-point arrays.
inline constexpr std::size_t kSlots = 100;

// ---- z orders on the scene layer ----
inline constexpr int kHintZ = 0;
inline constexpr int kBackgroundZ = 0;
inline constexpr int kFaceLayerZ = 50;
inline constexpr int kSliderZ = 90;
inline constexpr int kBarZ = 90;
inline constexpr int kHandHintZ = 100;
inline constexpr int kTopRowZ = 100;
inline constexpr int kPinchZ = 100;
inline constexpr int kHideToggleZ = 120;
inline constexpr int kParticlesZ = 1000;
// On a panel layer.
inline constexpr int kSidePanelZ = 1;
inline constexpr int kPanelArrowZ = 2;
inline constexpr int kPanelThumbZ = 1;
// A bar picture's shadow, behind the picture.
inline constexpr int kBarShadowZ = -1;

// ---- timers ----
inline constexpr float kOpeningVoiceDelay = 1.0f;
inline constexpr float kEntryLock = 3.05f;
inline constexpr float kBackKeyDelay = 3.0f;
inline constexpr float kHomeFade = 1.0f;
inline constexpr float kNextFade = 1.0f;
inline constexpr float kBackKeyFade = 1.0f;
inline constexpr float kPageLock = 0.5f;
inline constexpr float kSwitchLock = 1.5f;
inline constexpr float kItemLock = 0.5f;
inline constexpr float kBurstDelay = 0.3f;
inline constexpr float kComplimentDelay = 1.0f;
// Jelly of tapped thumbnails, arrows and bar pictures: 0.1 s wait, five 0.1 s steps.
inline constexpr float kJellyStep = 0.1f;
inline constexpr float kJellyDelay = 0.1f;

// ---- the scene layer, tall layout ----
inline constexpr float kTallOffset = 120.0f;
// The face sits this much lower than the tall offset alone.
inline constexpr float kFaceExtraDrop = 10.0f;

// ---- pictures and sounds of the scene ----
inline constexpr const char* kBackgroundPicture = "MakeUpBack.png";
inline const engine::Vec2 kBackgroundPosition{384.0f, 512.0f};
inline constexpr const char* kOpeningVoice = "i need some good makeup for the  party can you help me.mp3";
inline constexpr const char* kButtonSound = "Other button.mp3";
inline constexpr const char* kTapSound = "tap button.mp3";
inline constexpr const char* kSwitchSound = "Tool Entry & Exit 4.mp3";

// ---- the top row and the hide toggle (y: top buttons + yOffset, toggle - yOffset) ----
inline constexpr const char* kHomePicture = "Setting_2_11.png";
inline constexpr const char* kNextPicture = "Setting_next.png";
inline constexpr const char* kHidePanelPicture = "HidePnlBtn.png";
inline constexpr const char* kShowPanelPicture = "ShowPnlBtn.png";
inline const engine::Vec2 kHomePosition{60.0f, 976.0f};
inline const engine::Vec2 kNextPosition{708.0f, 976.0f};
inline const engine::Vec2 kHideTogglePosition{61.0f, 250.0f};
// The button pulse: 0.2 s to 0.9 of the mean scale and back.
inline constexpr float kPulseSeconds = 0.2f;
inline constexpr float kPulseScale = 0.9f;
// The toggle's own busy time after its pulse.
inline constexpr float kToggleRestSeconds = 2.0f;
// The next button after the celebration: 0.4 s to 0.9 of its scale and back, for ever.
inline constexpr float kCelebrationPulseSeconds = 0.4f;

// ---- pinch indication (never shown) ----
inline constexpr const char* kPinchPattern = "PinchBtn_%d.png";
inline const engine::Vec2 kPinchStart{692.0f, 547.0f};
inline const std::array<engine::Vec2, 3> kPinchPositions = {{{489.0f, 981.0f}, {554.0f, 981.0f}, {620.0f, 981.0f}}};

// ---- the hue slider and its hint hand ----
inline constexpr const char* kSliderTrackPicture = "hue_slider.png";
inline constexpr const char* kSliderThumbPicture = "hue_slider_scroll_btn_sel.png";
inline const engine::Vec2 kSliderAnchor{0.5f, 1.0f};
inline constexpr float kSliderMinimum = 0.0f;
inline constexpr float kSliderMaximum = 6.8f;
inline constexpr float kSliderStartValue = 0.2f;
inline constexpr float kSliderMinimumAllowed = 0.2f;
inline constexpr float kSliderMaximumAllowed = 6.5f;
inline constexpr float kSliderRotation = 90.0f;
inline const engine::Vec2 kSliderShown{100.0f, 560.0f};
inline constexpr const char* kHandHintPicture = "Common_Indication_Hand.png";
inline const engine::Vec2 kHandHintRest{127.0f, 742.0f};
inline const engine::Vec2 kHandHintFar{127.0f, 304.0f};
inline constexpr float kHandHintLeg = 1.5f;
inline constexpr uint32_t kHandHintSweeps = 2;
// The hand's tag once its hint has started in this visit.
inline constexpr int kHintStartedTag = 10;

// ---- the eyes ----
// How far the eyes follow the finger: this fraction of its distance from their rest point.
inline constexpr float kEyeFollow = 0.0085f;
inline constexpr float kGlanceDistance = 5.0f;
inline constexpr float kGlanceMove = 0.5f;
inline constexpr float kGlanceHold = 3.0f;

// ---- the celebration and the compliments ----
inline constexpr const char* kThanksVoice = "WOW I LOOK SO BEAUTIFUL THANK YOU FOR THE HELP .mp3";
inline const engine::Vec2 kCelebrationPoint{384.0f, 512.0f};
inline constexpr std::array<const char*, 6> kCompliments = {
    "AMAZING .mp3", "BEAUTIFUL .mp3", "NICE 1.mp3", "PERFECT.mp3", "WONDERFUL .mp3", "WOW .mp3",
};
// The flying picture's child tag and z.
inline constexpr int kFlyingTag = 123;
inline constexpr int kFlyingZ = 10;

// ---- the category bar ----
inline constexpr const char* kBarStripPicture = "DownPenal.png";
inline constexpr const char* kBarNextPicture = "nextBtn.png";
inline constexpr const char* kBarPrevPicture = "PrevBtn.png";
inline constexpr const char* kBarThumbPattern = "DownPnlThum%d.png";
inline constexpr const char* kBarShadowPicture = "tool_Shadow.png";
inline const engine::Vec2 kBarStripPosition{384.0f, 100.0f};
inline const engine::Vec2 kBarNextPosition{708.0f, 93.0f};
inline const engine::Vec2 kBarPrevPosition{60.0f, 93.0f};
// A shadow stands at half its picture's width plus dx, and this y plus dy.
inline constexpr float kBarShadowY = 30.0f;
inline constexpr int32_t kLastBarPage = 4;
// The bar page of picture i: 0 alone on page 0, then two a page.
inline constexpr int32_t barPageOf(std::size_t i) { return static_cast<int32_t>((i + 1) / 2); }

// ---- the item panels ----
inline constexpr const char* kSidePanelPicture = "Side_Panel.png";
inline constexpr const char* kDownArrowPicture = "RightDown.png";
inline constexpr const char* kUpArrowPicture = "RightUp.png";
inline const engine::Vec2 kSidePanelPosition{692.0f, 547.0f};
inline const engine::Vec2 kDownArrowPosition{715.0f, 217.0f};
inline const engine::Vec2 kUpArrowPosition{712.0f, 867.0f};

// ---- the face ----
// A face layer: its picture (a pattern takes the item number), the look it shows, and the member that keeps it.
using FaceLayerRow = LookLayerRow<MakeUp>;
extern const std::array<FaceLayerRow, kFaceLayerCount> FaceLayerTable;
// Rows of FaceLayerTable a category row points at.
enum FaceLayer : std::size_t {
    kEyeWhite = 0,
    kEyeBall,
    kSkin,
    kBlush,
    kLips,
    kEyeShadow,
    kEyeHeight,
    kLashes,
    kBrows,
    kNecklace,
    kHair,
    kEarrings,
};

// ---- the nine categories ----
// What a put-on does to the slider's value before the picture changes.
enum class SliderOnPutOn { kLeave, kZero, kZeroWhenTinted };
// When the slider comes on screen as the category opens.
enum class SliderOnOpen { kNever, kAlways, kWhenWorn };
// When the face layer becomes visible on a put-on.
enum class ShowOnPutOn { kAsIs, kAtOnce, kWithBurst };

// A category's picture on the bar.
struct BarPicture {
    engine::Vec2 position{};
    // Shadow offset from (half the picture's width, kBarShadowY).
    engine::Vec2 shadowNudge{};
};
// A category's side panel.
struct PanelLayout {
    int32_t items = 0;
    int32_t perPage = 0;
    int32_t spacing = 0;
    engine::Vec2 firstThumb{};
    int z = 0;
    const char* thumbPattern = nullptr;
};
// What opening the category, and putting on and taking off its items, do to the hue slider.
struct SliderRule {
    SliderOnOpen onOpen = SliderOnOpen::kNever;
    // Parked first at every item tap (every category but hair).
    bool parksOnTap = false;
    SliderOnPutOn onPutOn = SliderOnPutOn::kLeave;
    // Comes on screen with its hint at a put-on (earrings, necklace).
    bool bringsOnPutOn = false;
    bool zeroesOnTakeOff = false;
};
// What putting on and taking off does to the face layer, and the praise.
struct Wearing {
    ShowOnPutOn show = ShowOnPutOn::kAsIs;
    bool offPictureZero = false;
    bool offHides = false;
    // Burst point: the layer's position plus this (design units, times POSY).
    float burstLift = 0.0f;
    // A compliment follows items 1, 1 + every, 1 + 2 every, ...
    int32_t complimentEvery = 1;
};

struct CategoryRow {
    BarPicture bar{};
    PanelLayout panel{};
    // The voice prompt when the category opens.
    const char* voice = nullptr;
    FaceLayer layer = kEyeWhite;
    int32_t* field = nullptr;
    // The hue the slider drives while the category is open; null for untinted categories.
    float* hue = nullptr;
    SliderRule slider{};
    Wearing wear{};
};
// Categories 1..9. Eye lenses, lips, eye shadow, blush and lashes set the slider's value to 0 on put-on and
// take-off like the tintable three; with their category open that tints nothing.
inline const std::array<CategoryRow, kCategoryCount> kCategories = {{
    // skin tone
    {.bar = {.position = {384, 96}, .shadowNudge = {0, 5}},
     .panel = {.items = lookitems::kSkinTones,
               .perPage = 4,
               .spacing = 135,
               .firstThumb = {713, 751},
               .z = 90,
               .thumbPattern = "Skin_Tone_Color_Chenge_%d.png"},
     .voice = "choose your favourite skin tone.mp3",
     .layer = kSkin,
     .field = &SkinFlag,
     .slider = {.parksOnTap = true},
     .wear = {.offPictureZero = true, .complimentEvery = 3}},
    // hair
    {.bar = {.position = {260, 110}, .shadowNudge = {-5, 0}},
     .panel = {.items = lookitems::kHairStyles,
               .perPage = 2,
               .spacing = 250,
               .firstThumb = {713, 650},
               .z = 90,
               .thumbPattern = "MkEyeHairThum%d.png"},
     .voice = "CHOOSE A NICE HAIR STYLE.mp3",
     .layer = kHair,
     .field = &HairFlag,
     .hue = &HairFlagcolor,
     .slider = {.onOpen = SliderOnOpen::kAlways, .onPutOn = SliderOnPutOn::kZeroWhenTinted, .zeroesOnTakeOff = true},
     .wear = {.offPictureZero = true, .burstLift = 350, .complimentEvery = 3}},
    // eye lenses
    {.bar = {.position = {510, 110}, .shadowNudge = {-15, -5}},
     .panel = {.items = lookitems::kEyeLenses,
               .perPage = 4,
               .spacing = 135,
               .firstThumb = {713, 751},
               .z = 100,
               .thumbPattern = "MUpBallThumb%d.png"},
     .voice = "select the eye lenses.mp3",
     .layer = kEyeBall,
     .field = &EyeBallFlag,
     .slider = {.parksOnTap = true, .onPutOn = SliderOnPutOn::kZero, .zeroesOnTakeOff = true},
     .wear = {.offPictureZero = true, .complimentEvery = 3}},
    // lips
    {.bar = {.position = {270, 129}, .shadowNudge = {0, -5}},
     .panel = {.items = lookitems::kLipShades,
               .perPage = 3,
               .spacing = 170,
               .firstThumb = {715, 725},
               .z = 100,
               .thumbPattern = "MkLipsthumb%d.png"},
     .voice = "pick a nice lip stick shade.mp3",
     .layer = kLips,
     .field = &LipFlag,
     .slider = {.parksOnTap = true, .onPutOn = SliderOnPutOn::kZero, .zeroesOnTakeOff = true},
     .wear = {.offPictureZero = true, .complimentEvery = 3}},
    // eye shadow
    {.bar = {.position = {500, 110}, .shadowNudge = {0, -5}},
     .panel = {.items = lookitems::kEyeShadows,
               .perPage = 3,
               .spacing = 155,
               .firstThumb = {720, 701},
               .z = 100,
               .thumbPattern = "MkShadowThumb%d.png"},
     .voice = "select a beautiful eye shadow.mp3",
     .layer = kEyeShadow,
     .field = &EyeShadowFlag,
     .slider = {.parksOnTap = true, .onPutOn = SliderOnPutOn::kZero, .zeroesOnTakeOff = true},
     .wear = {.show = ShowOnPutOn::kWithBurst, .offHides = true}},
    // blush
    {.bar = {.position = {270, 110}, .shadowNudge = {0, -5}},
     .panel = {.items = lookitems::kBlushes,
               .perPage = 3,
               .spacing = 155,
               .firstThumb = {720, 701},
               .z = 100,
               .thumbPattern = "MUpBlusThumb%d.png"},
     .voice = "select a nice shade of blusher.mp3",
     .layer = kBlush,
     .field = &BlushFlag,
     .slider = {.parksOnTap = true, .onPutOn = SliderOnPutOn::kZero, .zeroesOnTakeOff = true},
     .wear = {.show = ShowOnPutOn::kAtOnce, .offPictureZero = true, .offHides = true}},
    // eye lashes
    {.bar = {.position = {500, 127}, .shadowNudge = {0, -5}},
     .panel = {.items = lookitems::kEyeLashes,
               .perPage = 4,
               .spacing = 130,
               .firstThumb = {715, 751},
               .z = 100,
               .thumbPattern = "MkEyeLashThum%d.png"},
     .voice = "pick the eye lashes.mp3",
     .layer = kLashes,
     .field = &EyeLashFlag,
     .slider = {.parksOnTap = true, .onPutOn = SliderOnPutOn::kZero, .zeroesOnTakeOff = true},
     .wear = {.offPictureZero = true, .complimentEvery = 3}},
    // earrings
    {.bar = {.position = {270, 125}, .shadowNudge = {0, 0}},
     .panel = {.items = lookitems::kEarrings,
               .perPage = 3,
               .spacing = 190,
               .firstThumb = {715, 730},
               .z = 100,
               .thumbPattern = "MUpEaringThumb%d.png"},
     .voice = "SELECT THE EAR RINGS .mp3",
     .layer = kEarrings,
     .field = &EaringFlag,
     .hue = &EaringFlagColor,
     .slider = {.onOpen = SliderOnOpen::kWhenWorn,
                .parksOnTap = true,
                .onPutOn = SliderOnPutOn::kZero,
                .bringsOnPutOn = true,
                .zeroesOnTakeOff = true},
     .wear = {.show = ShowOnPutOn::kAtOnce, .offPictureZero = true, .offHides = true}},
    // necklace
    {.bar = {.position = {500, 132}, .shadowNudge = {0, 0}},
     .panel = {.items = lookitems::kNecklaces,
               .perPage = 3,
               .spacing = 170,
               .firstThumb = {715, 721},
               .z = 100,
               .thumbPattern = "MkNecklesThumb%d.png"},
     .voice = "select beautiful neckless.mp3",
     .layer = kNecklace,
     .field = &NecklessFlag,
     .hue = &NecklessFlagColor,
     .slider = {.onOpen = SliderOnOpen::kWhenWorn,
                .parksOnTap = true,
                .onPutOn = SliderOnPutOn::kZero,
                .bringsOnPutOn = true,
                .zeroesOnTakeOff = true},
     .wear = {.show = ShowOnPutOn::kAtOnce, .offHides = true, .complimentEvery = 3}},
}};

// The row of category c (1..9).
inline const CategoryRow& categoryRow(int32_t c) { return numberedRow(kCategories, c); }

}  // namespace makeup
