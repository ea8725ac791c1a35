#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "game/makeup/MakeUpTables.h"
#include "game/shell/ActivityScreen.h"

namespace engine {
class ControlSlider;
class Event;
class Layer;
class Node;
class Ref;
class Scene;
class Sprite;
class Touch;
}  // namespace engine
class HintAnimation;
class ParticleSetup;
class SpriteWithHue;

// The make-up table: the girl's face from the look record, nine categories on a paged bottom bar, a paged side
// panel per category, the hue slider for hair, earrings and necklace, eyes that follow the finger, compliments and
// the all-categories celebration. The members are the scene's whole state, in the order the make-up design lists
// them; the tests and the bench read them directly.
class MakeUp : public ActivityScreen {
public:
    // ---- template: construction, set-up and exits ----
    // A new scene holding one make-up table; null when it cannot be built (logged).
    static engine::Scene* createScene();
    // A new make-up table, autoreleased; null when the layer's own set-up fails.
    static MakeUp* create();
    // Builds the scene in its fixed order and arms its timers; false only when the layer set-up fails.
    bool init() override;
    // Never scheduled; does nothing.
    void update(float dt) override;
    // The opening voice, 1.0 s after set-up.
    void Start_Vocal();
    // The back key: every effect stops, dispatcher off, 1.0 s round fade to the map. No busy test.
    void onBackKey() override;
    // The category bar invisible / visible again.
    void HideOnShare();
    void ShowOnShare();
    // Three hidden pinch pictures (never called by the scene's flows).
    void CreatePinchIndication();
    // The button sound (never called).
    void Tap_Sound();
    // An effect with an empty name (never called).
    void Entry_Sound();
    // Visibility of every node of the bar and the panels (never called).
    void isAllToolosHide(bool show);
    // Does nothing.
    void SettingEnable();

    // ---- the face and the eyes ----
    // The face layer and its twelve layers from the look record; sets eyeRestPoint.
    void CreateCharacter();
    // The eyes move a little towards the finger (a point in the scene layer's space).
    void Eye_Rotate(const engine::Vec2& point);
    // The eyes back on their rest point.
    void StopEyeRotation();
    // A random glance left or right (never scheduled).
    void random_EyeAction();
    // The plain sprite or the hue sprite of a face layer row.
    engine::Sprite* faceLayerSprite(std::size_t row) const;

    // ---- the hue slider ----
    // Builds slider1, parked, with valueChanged as its target.
    void addHueSlider();
    // Tints the open category's layer with the slider's value and stores it in the look.
    void valueChanged(engine::Ref* sender);
    // The hint hand runs along the slider, once per visit.
    void sliderIndication();
    // The slider on screen at its place.
    void showSlider();

    // ---- celebration and compliments ----
    // Fires the celebration once every category has been used in this visit (per frame once armed).
    void CheckPArticle();
    // One compliment at random; stops the voice line before it.
    void PlayVocal();
    // A picture that flies and grows from one point to another, with a compliment (never called).
    void SelectImgEffect(const std::string& file, const engine::Vec2& from, const engine::Vec2& to, float duration);
    // Removes the flying picture.
    void RemoveSelected();

    // ---- the bar and the panels ----
    // The category bar on page 0.
    void CreateBottomPannel();
    // The nine panels, the worn marks, the skin-tone category open.
    void CreateSidePannel();

    // ---- touches ----
    // The controls a touch begins on, all tested in order: exits, toggle, bar paging, category switch, panel paging.
    void onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event) override;
    // The eyes follow the finger.
    void onTouchesMoved(const std::vector<engine::Touch*>& touches, engine::Event* event) override;
    // Puts on or takes off the item the touch ends on; arms the celebration check until it has fired.
    void onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event) override;
    using BaseScreen::onTouchesBegan;
    using BaseScreen::onTouchesEnded;
    using BaseScreen::onTouchesMoved;

    // ---- members, in the make-up design's order ----
    // Tall-layout offset: added to the top row's y, taken from the bar's.
    float yOffset = 0.0f;
    // The slider's hint hand; tag kHintStartedTag once its hint ran.
    engine::Sprite* handHint = nullptr;
    engine::Sprite* homeButton = nullptr;
    engine::Sprite* nextButton = nullptr;
    engine::Sprite* background = nullptr;
    // The current touch in the scene layer's, the bar's and each panel's space.
    engine::Vec2 touchLocation;
    engine::Vec2 barTouchPoint;
    std::array<engine::Vec2, makeup::kSlots> panelTouchPoints{};

    // The category bar.
    engine::Layer* bottomBarLayer = nullptr;
    engine::Sprite* downPanel = nullptr;
    // Entry i shows category i + 1.
    std::array<engine::Sprite*, makeup::kSlots> barThumbs{};
    std::array<engine::Sprite*, makeup::kSlots> barThumbShadows{};
    engine::Sprite* nextBtn = nullptr;
    engine::Sprite* prevBtn = nullptr;
    std::array<engine::Vec2, makeup::kSlots> barThumbPositions{};
    // The bar page shown, 0..4.
    int32_t CountValue = 0;
    // The first bar picture past the shown page.
    int32_t BottomCounter = 0;

    // The item panels, indexed by category - 1.
    std::array<engine::Layer*, makeup::kSlots> panelLayers{};
    // Just past the shown page of thumbnails.
    std::array<int32_t, makeup::kSlots> pageEnd{};
    std::array<int32_t, makeup::kSlots> perPage{};
    std::array<int32_t, makeup::kSlots> itemCount{};
    std::array<int32_t, makeup::kSlots> rowSpacing{};
    // The open category, 1..9.
    int32_t selectedCategory = 0;
    std::array<engine::Sprite*, makeup::kSlots> sidePanels{};
    std::array<engine::Sprite*, makeup::kSlots> downArrows{};
    std::array<engine::Sprite*, makeup::kSlots> upArrows{};
    // Row category - 1, column item - 1.
    std::array<std::array<engine::Sprite*, makeup::kSlots>, makeup::kCategoryCount> panelThumbs{};
    // Indexed 1..3; built only by CreatePinchIndication.
    std::array<engine::Sprite*, 4> pinchButtons{};

    // The face.
    engine::Sprite* browSprite = nullptr;
    engine::Layer* faceLayer = nullptr;
    engine::Sprite* whiteSprite = nullptr;
    engine::Sprite* lipsSprite = nullptr;
    engine::Sprite* lashSprite = nullptr;
    engine::Sprite* eyeShadowSprite = nullptr;
    engine::Sprite* part5Sprite = nullptr;
    engine::Sprite* faceSprite = nullptr;
    SpriteWithHue* hairSprite = nullptr;
    SpriteWithHue* earringSprite = nullptr;
    SpriteWithHue* necklaceSprite = nullptr;
    engine::Sprite* eyeBallSprite = nullptr;
    engine::Sprite* blushSprite = nullptr;

    // Element c - 1 is 1 once an item of category c was tapped in this visit.
    std::array<int32_t, makeup::kCategoryCount> categoryUsed{};
    // 1 once the celebration fired in this visit.
    int32_t celebrated = 0;
    bool isBarHidden = false;
    engine::Sprite* hidePanelButton = nullptr;
    // Where the eyes rest, in the face layer's space.
    engine::Vec2 eyeRestPoint;
    // The last voice line that the next prompt or compliment stops.
    uint32_t vocalId = 0;

private:
    // Set-up steps, in the order init runs them.
    void sendReportsAndPromotion();
    void addToolkitLayers();
    void startTimers();
    void addHandHintAndBackground();
    void applyTallLayout();
    void addTopRowAndToggle();
    void addTouchAndKeys();

    // Touch-began steps, in their order.
    void pressHome();
    void pressNext();
    void pressHideToggle();
    void pageBar();
    void switchCategory();
    void pagePanels();
    void openCategory(int32_t category);
    // Shows the first page of category c's panel at once.
    void resetPanelPage(int32_t category);

    // Puts item n of category c on, or takes it off when it is the worn one.
    void tapItem(int32_t category, int32_t n);
    void putOn(int32_t category, int32_t n);
    void takeOff(int32_t category, int32_t n);
    // Stops a thumbnail's wobble and jelly and puts it back at its page scale; n may be any value a look holds.
    void unmarkThumb(int32_t category, int32_t n);

    // The short press pulse of a button.
    static void pulse(engine::Node* node);
    // The jelly of a tapped thumbnail, arrow or bar picture (0.6 s).
    static void jelly(engine::Sprite* sprite);
    // A voice line that the next prompt or compliment stops.
    void playVoice(const char* file);
};

// The make-up table's toolkit objects, replaced at every build and used only while it runs.
extern HintAnimation* HintObj5;
extern ParticleSetup* PartObj5;
extern engine::ControlSlider* slider1;
