#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/base/Geometry.h"
#include "game/shell/ActivityScreen.h"

namespace engine {
class Event;
class Layer;
class Node;
class ParticleSystem;
class RenderTexture;
class Scene;
class Sprite;
class Touch;
}  // namespace engine

class HintAnimation;
class ParticleSetup;

// The face spa: three scratch-off masks washed off with the shower and towelled dry, then steam, pimples, eyebrow
// hairs, cucumber slices, eye patches, sponge and powder, picked from a paged tool panel. The members are the
// scene's whole state in the spa's own order; the tests and the bench read them directly. Availability lives in
// node properties: an icon is usable only at opacity 255, tags carry progress, unused nodes are parked.
class SpaView : public ActivityScreen {
public:
    // Tool numbers 1..27, the index into toolIcon, toolSprite and toolShadow.
    static constexpr int kToolCount = 27;
    static constexpr std::size_t kToolSlots = kToolCount + 1;
    // Face parts 1..10; eyes 2 and 3, the face 4, open eyes 6, closed lids 8.
    static constexpr std::size_t kPartSlots = 11;
    // Masks and dirt 1..3.
    static constexpr std::size_t kMaskSlots = 4;
    static constexpr std::size_t kPimpleCount = 11;
    static constexpr std::size_t kPimpleSlots = 200;
    static constexpr std::size_t kEyebrowHairCount = 8;
    static constexpr std::size_t kCheckPointCount = 40;
    static constexpr std::size_t kDropCount = 10;
    // Page layers 1..7.
    static constexpr std::size_t kPageSlots = 8;
    // Instruction voices 1..15.
    static constexpr std::size_t kVoiceSlots = 16;
    static constexpr std::size_t kHintSlots = 50;
    static constexpr std::size_t kDarkHintSlots = 10;

    // ---- template: construction and set-up ----
    // A new scene holding one spa; null when the spa cannot be built (logged).
    static engine::Scene* createScene();
    // A new spa, autoreleased; null when the layer's own set-up fails.
    static SpaView* create();
    // Builds the whole scene in its fixed order and starts its timers; false only when the layer set-up fails.
    bool init() override;

    // ---- tool panel and paging ----
    // Scales and lowers each icon's shadow as its row says.
    void setToolShadow();
    // Hides every icon, then pops in those of toolPage and sets the page buttons.
    void Next_Previous_Touch();
    // Undoes the unfinished treatment before a page change: masks, drops, towels, slices and patches.
    void resetAllInNextPrev();

    // ---- scratch-reveal masks ----
    // Photographs the bare face into revealTexture when a new photograph is due (tag 1).
    void reset();
    // Stamps the erase brush from lastDrawPos to drawPos and counts at most one newly covered check point.
    void Draw_Render();
    // dotCounter = 0, the per-frame wash off, revealTexture fully transparent.
    void clear();

    // ---- completion, exits and voices ----
    // Per frame until all fifteen required steps are done, then the celebration once.
    void viewDone();
    // Timer target: leaves for navigateTarget (1 the map, 2 make-up).
    void navigate();
    // Timer target 1.0 s after the cucumbers are washed off: ends the cucumber shower's hold, or with nothing held
    // returns slice 19 to the panel.
    void Delay();
    // The opening voice, 1.0 s in.
    void Start_Vocal();
    // Stops the current voice and plays a random praise line.
    void RandomVocal();
    // The eyes blink for ever: open 2.0 s, closed 0.3 s.
    void CharacterEyeblink();
    // The eyes stay closed until the next CharacterEyeblink.
    void CharacterEyeClose();
    // Open eyes shown, closed lids hidden (never called).
    void CharacterEyeOpen();
    // Home and next visible / invisible (they vanish while a tool is held).
    void ShowOnShare();
    void HideOnShare();
    // Plays the tap sound.
    void Tap_Sound();
    // Plays an effect once and keeps nothing (never called).
    void PlaySfx(const char* file);
    void PlayVocal(const char* file);
    // The back key: stops all effects, dispatcher off, 1.0 s round fade to the map, whatever is going on.
    void onBackKey() override;

    // ---- touch handling ----
    // Page buttons, the icon chain, home and next; always claims the touch.
    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;
    // The held tool follows the finger and acts.
    void onTouchesMoved(engine::Touch* touch, engine::Event* event) override;
    // Hints hidden, buttons shown, counters cleared, the held tool returned.
    void onTouchesEnded(engine::Touch* touch, engine::Event* event) override;
    // An interrupted touch ends like a lifted finger.
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;
    using BaseScreen::onTouchesBegan;
    using BaseScreen::onTouchesEnded;
    using BaseScreen::onTouchesMoved;
    // Picks tool up: tap sound, buttons hidden, picture at the finger, icon hidden.
    void toolBegan(int tool);
    // Returns tool to its icon; with park also parks the effects and ends the hold.
    void toolEnd(int tool, bool park);

    // ---- shower, towel and water drops ----
    // The per-frame wash while a shower plays over its mask (restarted by each touch, stopped by clear).
    void update(float dt) override;
    // Shows the idle drops; hides every drop.
    void Show_Water_Drops();
    void Hide_Water_Drops();
    // One wipe of the towel at touchPoint.
    void Towel_Tool();

    // ---- face treatments: timer targets ----
    void steamComplition();
    void Remove_Cucumber();
    void CucumberDelay();
    void Remove_Blackage();
    void BlackageDelay();
    void blackageDelay();

    // ---- members, in the spa's order (touchPoint comes from BaseScreen) ----
    // 0, or 120 on the tall layout.
    float yOffset = 0.0f;
    // Both eyes have once been covered at the same time; its praise has been given.
    bool eyesCoveredOnce = false;
    using BaseScreen::touchPoint;
    // Check points covered by the mask being brushed on, 0..40.
    int32_t dotCounter = 0;
    // 1 from a mask's 36th point until a shower washes it off.
    int32_t maskOnFace = 0;
    // Consecutive sponge and powder moves over the face.
    int32_t spongeCount = 0;
    int32_t powderCount = 0;
    // 0 the eye is free, 2 a slice or a patch lies on it (left, right).
    int32_t eyeCover1 = 0;
    int32_t eyeCover2 = 0;
    // Where the reveal stroke last stamped the brush, and where it is to reach now.
    engine::Vec2 lastDrawPos;
    engine::Vec2 drawPos;
    // Exit chosen: 1 home, 2 next.
    int32_t navigateTarget = 0;
    // Tool being dragged, 0 = none.
    int32_t selectedTool = 0;
    // Step flags, 0 or 1; all but darkCirclesDone are required.
    int32_t mask1Done = 0;
    int32_t towel1Done = 0;
    int32_t shower1Done = 0;
    int32_t mask2Done = 0;
    int32_t towel2Done = 0;
    int32_t shower2Done = 0;
    int32_t steamDone = 0;
    int32_t pimplesDone = 0;
    int32_t eyebrowsDone = 0;
    int32_t mask3Done = 0;
    int32_t towel3Done = 0;
    int32_t shower3Done = 0;
    int32_t cucumbersWashed = 0;
    int32_t darkCirclesDone = 0;
    int32_t spongeDone = 0;
    int32_t powderDone = 0;
    // Dirt 2 and dirt 1 have been faded out for good by a shower.
    int32_t dirt2Faded = 0;
    int32_t dirt1Faded = 0;
    engine::Sprite* nextButton = nullptr;
    engine::Sprite* homeButton = nullptr;
    // Also the throttle of the mask-spread and towel-rub sounds (its running delay).
    engine::Sprite* background = nullptr;
    engine::ParticleSystem* showerParticle = nullptr;
    engine::ParticleSystem* steamParticle = nullptr;
    engine::ParticleSystem* talcParticle = nullptr;
    engine::ParticleSystem* eyebrowParticle = nullptr;
    engine::ParticleSystem* pimpleParticle = nullptr;
    engine::ParticleSystem* glowParticle = nullptr;
    // Holds the face parts, blemishes, masks, hairs, pimple rings and the reveal texture.
    engine::Layer* characterLayer = nullptr;
    std::array<engine::Sprite*, kPartSlots> characterPart{};
    // Dirt 1..3; dirt 3 is the dark circles under the eyes.
    std::array<engine::Sprite*, kMaskSlots> dirt{};
    // Masks 1..3 on the face, and their hidden copies whose boxes the shower meets.
    std::array<engine::Sprite*, kMaskSlots> mask{};
    std::array<engine::Sprite*, kMaskSlots> maskHit{};
    // Entries 0..10 are the eleven pimples.
    std::array<engine::Vec2, kPimpleSlots> pimplePos{};
    std::array<engine::Sprite*, kPimpleCount> pimple{};
    // Four left, then four right stray hairs.
    std::array<engine::Sprite*, kEyebrowHairCount> eyebrowHair{};
    engine::Sprite* dirt4 = nullptr;
    // The erase brush (never seen: only its stamps in revealTexture count).
    engine::Sprite* brush = nullptr;
    // The photograph of the bare face over the masks; tag 1 when a new one is due, 2 when fresh.
    engine::RenderTexture* revealTexture = nullptr;
    engine::Sprite* bodyMask = nullptr;
    // The instruction voice of that number has played once.
    std::array<bool, kVoiceSlots> voicePlayed{};
    engine::Sprite* pimpleProbe = nullptr;
    // The box the pimple remover and the tweezers test (scale 10 until the remover sets 0.2).
    engine::Sprite* tweezerProbe = nullptr;
    // The box under the shower head that meets the masks.
    engine::Sprite* showerProbe = nullptr;
    // Coverage points of the masks: tag 10 still counts, 20 covered.
    std::array<engine::Sprite*, kCheckPointCount> checkPoint{};
    engine::Sprite* downPanel = nullptr;
    engine::Sprite* pageNextButton = nullptr;
    engine::Sprite* pagePrevButton = nullptr;
    // Page shown: 1, 2, 3, 4, 5 or 7.
    int32_t toolPage = 0;
    std::array<engine::Layer*, kPageSlots> pageLayer{};
    std::array<engine::Sprite*, kToolSlots> toolIcon{};
    // Dragged pictures; null for the tools that have none.
    std::array<engine::Sprite*, kToolSlots> toolSprite{};
    std::array<engine::Sprite*, kToolSlots> toolShadow{};
    // Tag 0 idle, 20 showing, 10 wiped.
    std::array<engine::Sprite*, kDropCount> waterDrop{};
    // The last tool sound (a working loop, the mask spread, the towel rub), stopped by id.
    uint32_t toolSoundId = 0;
    // The current voice; every new voice stops it first.
    uint32_t vocalId = 0;
    // The celebration layer, the pimple rings (entries 0..10) and the two dark-circle rings nothing shows.
    ParticleSetup* par = nullptr;
    std::array<HintAnimation*, kHintSlots> hint{};
    std::array<HintAnimation*, kDarkHintSlots> DarkHint{};

    // ---- pieces of the handlers ----
    // One set-up step each, in the order init runs them.
    void reportAndPromotion();
    void lockInputAtEntry();
    void addCelebrationAndEmitters();
    void addExitButtons();
    void addDarkHints();
    void addBackground();
    void applyTallLayout();
    void addCharacterLayer();
    void addFaceParts();
    void addBodyMask();
    void placeFaceParts();
    void addPimpleRings();
    void fillPimplePositions();
    void addPimplesDirtAndMasks();
    void placeMasksAndDirt();
    void addEyebrowHairs();
    void addPanel();
    void addIconsAndPictures();
    void hideIconsAndAddShadows();
    void popInFirstPage();
    void addWaterDrops();
    void addBrush();
    void addRevealTexture();
    void addProbes();
    void addCheckPoints();
    void startTimers();

    // A page button tap: pulse, sounds, the reset and the new page (step is +1 or -1).
    bool turnPage(engine::Sprite* button, int step);
    // The icon chain at the panel point: the first usable icon hit is picked.
    void pickIcon(const engine::Vec2& panelPoint);
    // Home and next at touchPoint.
    void pressExits();
    // The voice rule of an instruction voice number.
    void instructionVoice(int voice);
    // Stops the current voice, plays the line and keeps its id.
    void speak(const char* line);
    // Speaks the line only when a fresh random draw is even.
    void speakIfEven(const char* line);

    // Picks by kind of tool (the icon chain's rows name them).
    void pickMask(int tool);
    void pickPlain(int tool);
    void pickShower(int tool);
    void pickSteamer(int tool);
    void pickPimpleRemover(int tool);
    void pickTweezers(int tool);
    void pickEyeCover(int tool);
    void pickWorkingLoop(int tool);

    // Moves by kind of tool (the tool rows name them); c is the touch in characterLayer's space.
    void moveMask(const engine::Vec2& c);
    void moveTowel(const engine::Vec2& c);
    void moveShower(const engine::Vec2& c);
    void moveSteamer(const engine::Vec2& c);
    void movePimpleRemover(const engine::Vec2& c);
    void moveTweezers(const engine::Vec2& c);
    void moveCucumber(const engine::Vec2& c);
    void moveCucumberShower(const engine::Vec2& c);
    void moveEyePatch(const engine::Vec2& c);
    void moveSpongeOrPowder(const engine::Vec2& c);

    // The dragged picture glides onto its icon over 0.5 s and is parked; the icon shows again as it arrives.
    void glideBack(int tool);
    // Parks the probes, the brush and the emitters, stops the tool sound and ends the hold.
    void parkEffects(bool withGlow);
    // A put-back timer armed while tool was held may end the hold only while that tool or nothing is held.
    bool mayEndHoldOf(int tool) const;
    // A small celebration burst at a point after delay seconds.
    void smallBurst(const engine::Vec2& at, float delay);
    // True when a slice or a patch of the pair lies on an eye (tag 20).
    bool coversAnEye(int first, int second) const;
    // Moves a slice or patch into parent at z, kept alive on the way (nothing when it is there already but z).
    void moveInto(engine::Node* parent, engine::Node* piece, int z);
    // Slides a slice or patch off the screen and gives it z 28.
    void slideOff(engine::Sprite* piece);
    // Puts a slice or patch back on its icon at once and shows the icon.
    void backToPanel(int tool);
};
