#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/base/Geometry.h"
#include "game/allclasses/NumberedRow.h"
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
    const char* picture = nullptr;
    engine::Vec2 position{};
    int z = 0;
};
inline const TopButton kDoneButton{.picture = "Setting_done.png", .position = {632.0f, 979.0f}, .z = 10};
inline const TopButton kHomeButton{.picture = "Setting_2_11.png", .position = {48.0f, 980.0f}, .z = 100};
inline const TopButton kNextButton{.picture = "Setting_next.png", .position = {718.0f, 979.0f}, .z = 0};
inline const TopButton kShareButton{.picture = "Setting_4_1.png", .position = {614.0f, 979.0f}, .z = 10000};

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
    int columnPage = 0;
    float columnY = 0.0f;
    // Panel: items, thumbnails per page, row spacing, thumbnail x and the first row's y.
    int items = 0;
    int perPage = 0;
    float rowSpacing = 0.0f;
    float thumbX = 0.0f;
    float firstRowY = 0.0f;
    const char* thumbnail = nullptr;
    // The figure layer the category dresses: its row gives the worn picture, the item number and the hue.
    SpriteWithHue* FullBodyFigure::*tinted = nullptr;
    engine::Sprite* FullBodyFigure::*plain = nullptr;
    SliderRule slider = SliderRule::Never;
    // The small burst's place above the layer, design units.
    engine::Vec2 burstOffset{};
    // Wearing writes the "coat_flag" debug line.
    bool logsWear = false;
    const char* prompt = nullptr;
};

inline constexpr int kCategoryCount = 10;
// The category the wardrobe opens on.
inline constexpr int kSkinTone = 10;
// Categories 1..10.
inline const std::array<DressCategory, kCategoryCount> kCategories = {{
    // 1: hair
    {.columnPage = 1,
     .columnY = 587.0f,
     .items = lookitems::kHairStyles,
     .perPage = 2,
     .rowSpacing = 250.0f,
     .thumbX = 710.0f,
     .firstRowY = 650.0f,
     .thumbnail = "MkEyeHairThum%d.png",
     .tinted = &FullBodyFigure::hairSprite,
     .slider = SliderRule::Always,
     .burstOffset = {0.0f, 1.0f},
     .prompt = "CHOOSE A NICE HAIR STYLE.mp3"},
    // 2: necklace
    {.columnPage = 1,
     .columnY = 437.0f,
     .items = lookitems::kNecklaces,
     .perPage = 3,
     .rowSpacing = 150.0f,
     .thumbX = 710.0f,
     .firstRowY = 660.0f,
     .thumbnail = "MkNecklesThumb%d.png",
     .tinted = &FullBodyFigure::necklaceSprite,
     .slider = SliderRule::WhenWorn,
     .burstOffset = {0.0f, 1.0f},
     .logsWear = true,
     .prompt = "select beautiful neckless.mp3"},
    // 3: earrings
    {.columnPage = 1,
     .columnY = 287.0f,
     .items = lookitems::kEarrings,
     .perPage = 3,
     .rowSpacing = 190.0f,
     .thumbX = 710.0f,
     .firstRowY = 690.0f,
     .thumbnail = "MUpEaringThumb%d.png",
     .tinted = &FullBodyFigure::earringSprite,
     .slider = SliderRule::WhenWorn,
     .burstOffset = {0.0f, 1.0f},
     .logsWear = true,
     .prompt = "SELECT THE EAR RINGS .mp3"},
    // 4: dress
    {.columnPage = 2,
     .columnY = 737.0f,
     .items = lookitems::kDresses,
     .perPage = 2,
     .rowSpacing = 240.0f,
     .thumbX = 720.0f,
     .firstRowY = 620.0f,
     .thumbnail = "DressDressThumb%d.png",
     .tinted = &FullBodyFigure::dressSprite,
     .slider = SliderRule::Always,
     .burstOffset = {0.0f, 250.0f},
     .prompt = "choose the beautiful dress.mp3"},
    // 5: shoes
    {.columnPage = 2,
     .columnY = 587.0f,
     .items = lookitems::kShoes,
     .perPage = 2,
     .rowSpacing = 250.0f,
     .thumbX = 710.0f,
     .firstRowY = 620.0f,
     .thumbnail = "DressShoesThumb%d.png",
     .tinted = &FullBodyFigure::shoesSprite,
     .slider = SliderRule::Always,
     .burstOffset = {0.0f, 1.0f},
     .logsWear = true,
     .prompt = "It's time to select the shoes.mp3"},
    // 6: bracelet
    {.columnPage = 2,
     .columnY = 437.0f,
     .items = lookitems::kBracelets,
     .perPage = 2,
     .rowSpacing = 250.0f,
     .thumbX = 710.0f,
     .firstRowY = 650.0f,
     .thumbnail = "DresBrasletThumb%d.png",
     .tinted = &FullBodyFigure::braceletSprite,
     .slider = SliderRule::WhenWorn,
     .burstOffset = {0.0f, 1.0f},
     .logsWear = true,
     .prompt = "pick a nice bracelet.mp3"},
    // 7: mask
    {.columnPage = 2,
     .columnY = 287.0f,
     .items = lookitems::kMasks,
     .perPage = 2,
     .rowSpacing = 250.0f,
     .thumbX = 705.0f,
     .firstRowY = 650.0f,
     .thumbnail = "DressMask_thumb_%d.png",
     .tinted = &FullBodyFigure::maskSprite,
     .slider = SliderRule::WhenWorn,
     .burstOffset = {0.0f, 1.0f},
     .logsWear = true,
     .prompt = "Select the scary mask.mp3"},
    // 8: hand object
    {.columnPage = 3,
     .columnY = 737.0f,
     .items = lookitems::kHandObjects,
     .perPage = 2,
     .rowSpacing = 250.0f,
     .thumbX = 710.0f,
     .firstRowY = 650.0f,
     .thumbnail = "DressHandObjThumb%d.png",
     .tinted = &FullBodyFigure::handObjSprite,
     .slider = SliderRule::WhenWorn,
     .burstOffset = {0.0f, 1.0f},
     .logsWear = true,
     .prompt = "pick amazing accessories.mp3"},
    // 9: wings
    {.columnPage = 3,
     .columnY = 587.0f,
     .items = lookitems::kWings,
     .perPage = 2,
     .rowSpacing = 250.0f,
     .thumbX = 710.0f,
     .firstRowY = 650.0f,
     .thumbnail = "DressWings_thumb_%d.png",
     .tinted = &FullBodyFigure::wingsSprite,
     .slider = SliderRule::WhenWorn,
     .burstOffset = {0.0f, 1.0f},
     .logsWear = true,
     .prompt = "choose your favourite wings.mp3"},
    // 10: skin tone
    {.columnPage = 1,
     .columnY = 737.0f,
     .items = lookitems::kSkinTones,
     .perPage = 4,
     .rowSpacing = 120.0f,
     .thumbX = 710.0f,
     .firstRowY = 700.0f,
     .thumbnail = "Skin_Tone_Color_Chenge_%d.png",
     .plain = &FullBodyFigure::bodySprite,
     .slider = SliderRule::Never,
     .burstOffset = {0.0f, 150.0f},
     .logsWear = true,
     .prompt = "choose your favourite skin tone.mp3"},
}};

// The row of category c (1..10).
inline const DressCategory& category(int c) { return numberedRow(kCategories, c); }
// Its figure row: the worn picture pattern, the item number and the hue.
const FigureLayerRow& figureRowOf(const DressCategory& row);

}  // namespace dressup
