#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/base/Geometry.h"
#include "game/dressup/FullBodyFigure.h"
#include "game/shell/ActivityScreen.h"

namespace engine {
class ControlSlider;
class Event;
class Layer;
class Ref;
class Scene;
class Sprite;
class Touch;
}  // namespace engine
class HintAnimation;
class ParticleSetup;

// The scene's hint layer and celebration layer; every build of the wardrobe replaces them.
extern HintAnimation* DressHintObj5;
extern ParticleSetup* DressUpPartObj5;

// The dress-up wardrobe: the full-body girl in ten categories of items from a paged button column and paged side
// panels, nine of them tintable with the hue slider, voices, eyes that follow the finger, the done and share steps
// and the all-categories celebration. Every choice lands in MakeoverLook at once.
class DressupNew : public ActivityScreen {
public:
    // Entries of the per-category arrays: categories 1..10, entry 0 unused.
    static constexpr std::size_t kCategorySlots = 11;
    // Panels, one per category (panel c - 1 for category c).
    static constexpr std::size_t kPanelCount = 10;
    // Thumbnails a panel can hold: the largest category has 15 items.
    static constexpr std::size_t kThumbnailSlots = 15;

    // ---- set-up, timers and exits ----
    // A new scene holding one wardrobe; null when it cannot be built (logged).
    static engine::Scene* createScene();
    // A new wardrobe, autoreleased; null when the layer's own set-up fails.
    static DressupNew* create();
    // Builds the scene in its fixed order and arms its timers; false only when the layer set-up fails.
    bool init() override;
    // The back key: all effects stop, dispatcher off, 1.0 s round fade to the map; ignored while busy.
    void onBackKey() override;
    // Three pinch marks, built hidden (no flow calls it).
    void CreatePinchIndication();
    // Hides the column's arrows and buttons for a capture, and shows them again (no flow calls them).
    void HideOnShare();
    void ShowOnShare();

    // ---- hue slider ----
    // Tints the open category's layer with the slider's value and stores it as that category's hue.
    void valueChanged(engine::Ref* sender);

    // ---- celebration ----
    // Per frame: once every category has been worn this visit, the thank-you line and the done button's pulse.
    void CheckPArticle();

    // ---- column and panels ----
    // Builds the ten panels, parks all but skin tone's and opens skin tone.
    void CreateSidePannel();

    // ---- voices and eyes ----
    // The opening line; its id is kept so that the first switch or pick stops it.
    void Start_Vocal();
    // The open category's prompt when armed, then prompts re-armed at random.
    void ToolVocal();
    // One of seven compliments at random.
    void randum_Appreciation();
    // The eyeball a small fraction of the way from its rest point towards the finger.
    void DoEyeRotation();
    // The eyeball back on its rest point.
    void StopEyeRotation();
    // Button sound and an empty effect (no flow calls them).
    void Tap_Sound();
    void Entry_Sound();

    // ---- touches, in the order they arrive ----
    // Buttons: next, home, done, share, column arrows, category buttons, panel arrows.
    void onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event) override;
    // The eyes follow the finger outside the side panel.
    void onTouchesMoved(const std::vector<engine::Touch*>& touches, engine::Event* event) override;
    // Wears or takes off the item under the finger; arms the celebration check; eyes back to rest.
    void onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event) override;
    using BaseScreen::onTouchesBegan;
    using BaseScreen::onTouchesEnded;
    using BaseScreen::onTouchesMoved;

    // ---- buttons, paging, done and share ----
    void nextStep();
    void homeStep();
    // The figure is finished: controls away, the big burst, the share button on the canvas.
    void doneStep();
    // A capture of the scene without its buttons into "Image_Save.png", handed to the share sheet.
    void shareStep();
    void columnPageDown();
    void columnPageUp();
    // Opens category c's panel: slide, marks, slider, prompt, first page.
    void switchCategory(int c);
    void panelPageDown(int c);
    void panelPageUp(int c);

    // ---- wearing and removing ----
    // The thumbnail of the open panel under the finger: wear it, or take it off when it is worn.
    void pickItem(const std::array<engine::Vec2, kPanelCount>& panelPoints);
    void wearItem(int c, int i);
    void takeOffItem(int c, int i);
    // Stops the rocking mark of item n of category c's panel and puts it back at its page scale; n may be any value
    // a look holds.
    void unmarkThumb(int c, int32_t n);

    // ---- the slider's places ----
    void showSlider();
    void parkSlider();

    // ---- members shared by the scene's parts (busySprite and touchPoint come from BaseScreen) ----
    using BaseScreen::busySprite;
    using BaseScreen::touchPoint;

    // Tall-layout offset: 120 after the build, added to the y of the top row and of the shown slider.
    float yOffset = 0.0f;
    engine::ControlSlider* hueSlider = nullptr;
    // Effect id of the opening line.
    uint32_t vocalId = 0;
    // The nineteen figure layers.
    FullBodyFigure figure;
    // A hint hand built hidden; nothing shows it.
    engine::Sprite* handHint = nullptr;
    engine::Sprite* columnDownArrow = nullptr;
    engine::Sprite* columnUpArrow = nullptr;
    // Column buttons by category number.
    std::array<engine::Sprite*, kCategorySlots> categoryButtons{};
    // Holds the figure, at the screen layer's origin.
    engine::Layer* figureLayer = nullptr;
    // Built only by CreatePinchIndication, entries 1..3.
    std::array<engine::Sprite*, 4> pinchButtons{};
    engine::Sprite* homeButton = nullptr;
    engine::Sprite* nextButton = nullptr;
    engine::Sprite* doneButton = nullptr;
    engine::Sprite* shareButton = nullptr;
    // The all-categories celebration has fired this visit.
    bool celebrated = false;
    // Element c - 1 is 1 once an item of category c was worn this visit.
    std::array<int32_t, kCategorySlots - 1> categoryUsed{};
    // Effect id of the last category prompt.
    uint32_t toolVocalId = 0;
    // Column page on show, 1..3.
    int32_t columnPage = 0;
    // The open category, 1..10.
    int32_t selectedCategory = 0;
    // Where the eyeball rests.
    engine::Vec2 eyeRestPoint;

    // ---- column and panels ----
    // The panel of category c: always c - 1 (entry 0 unused).
    std::array<int32_t, kCategorySlots> panelOfCategory{};
    // One past the last item of the page on show, per panel.
    std::array<int32_t, kPanelCount> pageEnd{};
    std::array<int32_t, kPanelCount> itemsPerPage{};
    std::array<int32_t, kPanelCount> itemCount{};
    std::array<int32_t, kPanelCount> rowSpacing{};
    std::array<engine::Layer*, kPanelCount> panelLayer{};
    std::array<engine::Sprite*, kPanelCount> panelBackground{};
    std::array<engine::Sprite*, kPanelCount> pageDownArrow{};
    std::array<engine::Sprite*, kPanelCount> pageUpArrow{};
    // Item i of panel k shows picture i + 1 of the panel's pattern.
    std::array<std::array<engine::Sprite*, kThumbnailSlots>, kPanelCount> thumbnails{};

    // ---- voices ----
    // The category's prompt has played and not been re-armed since (entry 0 unused).
    std::array<bool, kCategorySlots> voicePlayed{};

    // ---- buttons and paging ----
    // The touch that began, in each panel layer's space.
    std::array<engine::Vec2, kPanelCount> panelTouchPoints{};

private:
    // Set-up steps, in the order init runs them.
    void reportAndPromotion();
    void lockEntry();
    void addHintAndCelebration();
    bool addHueSlider();
    void addHandHint();
    void addBackground();
    void applyTallLayout();
    bool addFigure();
    void addColumn();
    void markOpenCategory();
    void addColumnArrows();
    void addTopRow();
    void armVoiceAndBackKey();
    // The touch in each panel layer's space.
    std::array<engine::Vec2, kPanelCount> panelPoints(const engine::Vec2& world) const;
    // Sets the slider's value (its handler tints and stores).
    void setSliderValue(float value);
    // The figure layer a category dresses.
    engine::Sprite* layerOf(int c) const;
};
