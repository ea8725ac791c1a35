#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/base/Geometry.h"
#include "game/dressup/FullBodyFigure.h"

// The wardrobe's data: where each part of the scene goes, its pictures, z orders, delays and sounds, and one row
// per category. Positions are design units of the 768 x 1024 canvas.
namespace dressup {

// ---- timers ----
inline constexpr float kEntryLock = 5.5f;
inline constexpr float kOpeningVoiceDelay = 1.0f;
inline constexpr float kBackKeyDelay = 3.0f;

// ---- exits ----
inline constexpr float kHomeFade = 1.0f;
inline constexpr float kNextFade = 1.5f;
inline constexpr float kBackKeyFade = 1.0f;

// ---- z orders on the screen layer ----
inline constexpr int kHintLayerZ = 0;
inline constexpr int kParticleLayerZ = 100;
inline constexpr int kSliderZ = 90;
inline constexpr int kHandHintZ = 100;
inline constexpr int kBackgroundZ = 0;
inline constexpr int kFigureLayerZ = 0;
inline constexpr int kColumnZ = 0;
inline constexpr int kPanelLayerZ = 4;
inline constexpr int kPinchZ = 10;

// ---- background and the tall layout ----
inline constexpr const char* kBackgroundPicture = "Dressup_BG.png";
inline const engine::Vec2 kBackgroundPosition{384.0f, 512.0f};
inline constexpr float kTallOffset = 120.0f;

// ---- hint hand (built hidden, never shown) and the unused pinch marks ----
inline constexpr const char* kHandHintPicture = "Common_Indication_Hand.png";
inline const engine::Vec2 kHandHintPosition{161.0f, 738.0f};
inline constexpr float kHandHintRotation = -45.0f;
inline constexpr const char* kPinchPicture = "PinchBtn_%d.png";
inline const std::array<engine::Vec2, 3> kPinchPositions = {{{237.0f, 976.0f}, {334.0f, 971.0f}, {420.0f, 975.0f}}};

// ---- the top row; y is lifted by the tall offset ----
struct TopButton {
    const char* picture;
    engine::Vec2 position;
    int z;
};
inline const TopButton kDoneButton{"Setting_done.png", {632.0f, 979.0f}, 10};
inline const TopButton kHomeButton{"Setting_2_11.png", {48.0f, 980.0f}, 100};
inline const TopButton kNextButton{"Setting_next.png", {718.0f, 979.0f}, 0};
inline const TopButton kShareButton{"Setting_4_1.png", {614.0f, 979.0f}, 10000};

// ---- the hue slider ----
inline constexpr const char* kSliderTrackPicture = "hue_slider.png";
inline constexpr const char* kSliderThumbPicture = "hue_slider_scroll_btn_sel.png";
inline const engine::Vec2 kSliderAnchor{0.5f, 1.0f};
inline constexpr float kSliderMinimum = 0.0f;
inline constexpr float kSliderMaximum = 6.8f;
inline constexpr float kSliderStart = 0.2f;
inline constexpr float kSliderAllowedMinimum = 0.2f;
inline constexpr float kSliderAllowedMaximum = 6.5f;
// Shown place; y is lifted by the tall offset.
inline const engine::Vec2 kSliderPlace{350.0f, 1004.0f};

// ---- the category column ----
inline constexpr const char* kColumnButtonPicture = "DressButton%d.png";
inline constexpr float kColumnX = 77.0f;
inline constexpr int kColumnPages = 3;
inline constexpr const char* kDownArrowPicture = "RightDown.png";
inline constexpr const char* kUpArrowPicture = "RightUp.png";
inline const engine::Vec2 kColumnDownArrowPosition{74.0f, 150.0f};
inline const engine::Vec2 kColumnUpArrowPosition{74.0f, 874.0f};
inline constexpr uint8_t kArrowAvailable = 255;
inline constexpr uint8_t kArrowUnavailable = 150;

// ---- the item panels, in their panel layer's space ----
inline constexpr const char* kPanelPicture = "Side_Panel.png";
inline const engine::Vec2 kPanelPicturePosition{690.0f, 512.0f};
inline const engine::Vec2 kPanelDownArrowPosition{702.0f, 190.0f};
inline const engine::Vec2 kPanelUpArrowPosition{700.0f, 834.0f};
inline constexpr int kPanelPictureZ = 1;
inline constexpr int kPanelArrowZ = 2;
inline constexpr int kThumbnailZ = 1;

// ---- press effects, locks and paging ----
inline constexpr float kPressScale = 0.9f;
inline constexpr float kPressHalfSeconds = 0.2f;
inline constexpr float kPulseHalfSeconds = 0.5f;
inline constexpr float kCelebrationPulseHalfSeconds = 0.4f;
inline constexpr float kJellyStep = 0.1f;
inline constexpr float kJellyDelay = 0.1f;
inline constexpr float kPagingLockSeconds = 0.5f;
inline constexpr float kColumnScaleSeconds = 0.2f;
inline constexpr float kSwitchLockSeconds = 1.5f;
inline constexpr float kWearLockSeconds = 0.5f;

// ---- done and share ----
inline constexpr float kShareShowDelay = 0.5f;
inline constexpr float kShareBusySeconds = 3.5f;
inline constexpr float kShareCoolSeconds = 2.0f;
inline constexpr uint8_t kShareCooling = 254;
inline constexpr const char* kShareFile = "Image_Save.png";

// ---- wearing ----
inline constexpr float kComplimentDelay = 0.2f;
inline constexpr float kBurstDelay = 0.3f;

// ---- eyes ----
inline constexpr float kEyeFollow = 0.005f;

// ---- sounds ----
inline constexpr const char* kOpeningVoice = "It's time to dress up.mp3";
inline constexpr const char* kNextSound = "tap button.mp3";
inline constexpr const char* kButtonSound = "Other button.mp3";
inline constexpr const char* kSwitchSound = "Tool Entry & Exit 4.mp3";
inline constexpr const char* kTakeOffSound = "tap button.mp3";
inline constexpr const char* kWearSound = "Sparkle 1.mp3";
inline constexpr const char* kCelebrationVoice = "OH WOW I AM LOOKING SO BEAUTIFUL THANK YOU SO MUCH .mp3";
inline constexpr const char* kEmptySound = "";
inline constexpr std::array<const char*, 7> kCompliments = {
    "AMAZING .mp3", "BEAUTIFUL .mp3", "NICE 1.mp3", "PERFECT.mp3", "WONDERFUL .mp3", "WONDERFUL .mp3", "WOW .mp3"};
// Prompt re-arming: a fresh bound (r mod span) + least before each pass, categories (r mod count) + 1.
inline constexpr uint32_t kRearmBoundSpan = 8;
inline constexpr uint32_t kRearmBoundLeast = 3;
inline constexpr uint32_t kRearmCategories = 9;

// ---- the categories ----
// When the hue slider comes on the canvas for a category.
enum class SliderRule {
    // Hair, dress and shoes: the layer always shows a picture, so the slider always shows.
    Always,
    // The other tintable categories: only while an item is worn; taking it off hides the layer.
    WhenWorn,
    // Skin tone: no tint, the slider is never moved.
    Never,
};

// One category: its column button, its panel, what wearing an item does and its voice.
struct DressCategory {
    // Column page 1..3 and the button's slot y.
    int columnPage;
    float columnY;
    // Panel: items, thumbnails per page, row spacing, thumbnail x and the first row's y.
    int items;
    int perPage;
    float rowSpacing;
    float thumbX;
    float firstRowY;
    const char* thumbnail;
    // The figure layer the category dresses: its row gives the worn picture, the item number and the hue.
    SpriteWithHue* FullBodyFigure::*tinted;
    engine::Sprite* FullBodyFigure::*plain;
    SliderRule slider;
    // The small burst's place above the layer, design units.
    engine::Vec2 burstOffset;
    // Wearing writes the "coat_flag" debug line.
    bool logsWear;
    const char* prompt;
};

inline constexpr int kCategoryCount = 10;
// The category the wardrobe opens on.
inline constexpr int kSkinTone = 10;
// Row c - 1 is category c.
extern const std::array<DressCategory, kCategoryCount> kCategories;

// The row of category c (1..10).
const DressCategory& category(int c);
// Its figure row: the worn picture pattern, the item number and the hue.
const FigureLayerRow& figureRowOf(const DressCategory& row);

}  // namespace dressup
