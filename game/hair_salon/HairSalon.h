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
class Scene;
class Sprite;
class SpriteBatchNode;
class Touch;
}  // namespace engine

namespace hairsalon {
struct Mood;
struct ToolRow;
}  // namespace hairsalon

// The hair salon: the girl's head of individually handled strands, twelve tools and twelve colour bottles on six
// panel pages, her moods, praise and the hint hand. The members are the scene's whole state, in the order the
// salon's design lists them; the tools, the tests and the bench read them directly.
class HairSalon : public ActivityScreen {
public:
    // Entries of FrontHair, BackHair and the style arrays.
    static constexpr std::size_t kStrandSlots = 500;
    // Strands per side the rotation memory holds, so the most the layout table may list on a side.
    static constexpr std::size_t kMaxStrandsPerSide = 300;
    // Entries of the per-tool and per-bottle arrays: numbers 1..12, entry 0 unused.
    static constexpr std::size_t kItemSlots = 13;
    // First tag of the foam bubbles and of the water drops.
    static constexpr int32_t kFirstBubbleTag = 5000;
    static constexpr int32_t kFirstDropTag = 2000;

    // Tool numbers, the index into tools and toolShadow.
    enum Tool : int32_t {
        kShampoo = 1,
        kTowel = 2,
        kShower = 3,
        kHairOil = 4,
        kComb = 5,
        kDryer = 6,
        kScissor = 7,
        kTrimmer = 8,
        kStraightener = 9,
        kCurler = 10,
        kSoftCurler = 11,
        kRazor = 12,
    };

    // Strand style codes, in isFrontHairStraight and isBackHairStraight.
    enum Style : int32_t {
        kStraight = 1,
        kCurl = 2,
        kSoftCurl = 3,
    };

    // Index into voicePlayed: one first-use voice per tool (the soft curler has none).
    enum Voice : std::size_t {
        kVoiceShampoo = 0,
        kVoiceTowel,
        kVoiceShower,
        kVoiceHairOil,
        kVoiceComb,
        kVoiceDryer,
        kVoiceScissor,
        kVoiceTrimmer,
        kVoiceStraightener,
        kVoiceCurler,
        kVoiceColor,
        kVoiceRazor,
        kVoiceCount,
    };

    // ---- template: construction and set-up ----
    // A new scene holding one salon; null when the salon cannot be built (logged).
    static engine::Scene* createScene();
    // A new salon, autoreleased; null when the layer's own set-up fails.
    static HairSalon* create();
    // Lays out the scene in its fixed order and starts its timers; false only when the layer set-up fails.
    bool init() override;
    // The default long brown hairstyle: direction, length, style, tint and picture of every strand.
    void SetDefaultHait();

    // ---- exits, back key and voices ----
    // Timer callback: leaves by whichever exit button is marked pressed (opacity 254).
    void replaceScene();
    // The back key: stops all effects, dispatcher off, 1.0 s round fade to the map. Ignores the busy lock.
    void onBackKey() override;
    // The opening voice line, 1.0 s after set-up.
    void Start_Vocal();
    // Plays the button sound (never called).
    void Tap_Sound();
    // Plays an effect with an empty name (never called).
    void Entry_Sound();
    // Readies the scene for a capture: character layer at scale 1, page buttons transparent (never called).
    void hideOnShare();
    // Makes the page buttons opaque again (never called).
    void showOnShare();
    // The exit buttons at the start of a touch, home first: true when one was pressed (the touch ends there).
    bool pressExitButton();

    // ---- touch routing and the panel ----
    // Records where the touch began, takes an exit, starts the dryer; always claims the touch.
    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;
    // Routes a move of 10 units or more to the held tool with its voice, praise and working sound.
    void onTouchesMoved(engine::Touch* touch, engine::Event* event) override;
    // Ends the dryer, flips a page, picks a tool or bottle, or releases the held tool.
    void onTouchesEnded(engine::Touch* touch, engine::Event* event) override;
    using BaseScreen::onTouchesBegan;
    using BaseScreen::onTouchesEnded;
    using BaseScreen::onTouchesMoved;
    // Shows each shadow exactly under a visible tool or bottle that runs no action.
    void Check_Shadow();
    // The held look: rocks for ever between -10 and +10 degrees; lifted by lift design units in 0.3 s when lift is
    // not 0; anchored low at (0.5, 0.3) when reanchor is set (the shower keeps its own anchor).
    void giveHeldLook(engine::Node* item, float lift, bool reanchor);

    // ---- tool reset ----
    // Settles wet strands, parks the working pictures, puts every tool and bottle back on the panel, clears modes.
    void ResetAllFlag();
    // Its steps: wet strands start to settle; the hint is parked and allowed again; a tool or a bottle stops
    // rocking and goes back to its place with its shadow under it.
    void settleWetHair();
    void resetHint();
    void restTool(const hairsalon::ToolRow& row);
    void restBottle(int bottle);

    // ---- moods, praise and hints ----
    // Picks the next praise line and unlocks praise.
    void RandomEnable();
    // Plays the praise line of praiseIndex unless praise is locked.
    void RandomAppriciation();
    // The hint hand's drag gesture across the hair, while hints are enabled.
    void ShowHint();
    // A tap burst at the hint hand.
    void ParticleOnHint();
    // One blink.
    void EyeAnimation();
    // Eyes shut, lashes hidden (while shampooing).
    void closeEyes();
    // Eyes open, lashes shown, mood timer running.
    void openEyes();
    // The 3 s mood tick: a happy, angry or sad face or a blink.
    void Random_Animation();
    // Lets the next mood sound play.
    void funhappySoundON();
    // Happy face for 1 s, sometimes voiced.
    void Happy_Animation();
    // Angry face for 1 s, sometimes voiced.
    void Angry_Animation();
    // Back to the normal face.
    void Normal_Animation();
    // Sad face for 1 s.
    void Sad_Animation();

    // ---- falling pieces, foam and drops ----
    // A falling, spinning, fading copy of the part of strand beyond the cut at point.
    void ParticleGenerator(engine::Sprite* strand, const engine::Vec2& point, float fraction);
    // The dryer's turn: angle + 270 (the points are not used).
    float changingAngleAccordingToCoordinateSystem(const engine::Vec2& from, const engine::Vec2& to, float angle);
    // Removes a falling piece from the layer.
    void RemoveChildSeq(engine::Node* node);
    // Removes a foam bubble from bubbleBatch; null is ignored.
    void RemoveChildBubble(engine::Node* node);
    // Removes a water drop from dropBatch; null is ignored.
    void RemoveChildDrop(engine::Node* node);

    // ---- washing and drying ----
    // Moves the shampoo hand and makes at most one foam bubble over a front strand.
    void Shampoo_Method(const engine::Vec2& point);
    // Turns touched strands along the drag and wipes foam and drops under the towel.
    void Towel_Method(const engine::Vec2& point);
    // Wets the strands under the spray, makes drops and washes the foam away.
    void Shower_Method(const engine::Vec2& point);
    // Turns every present strand away from the dryer and reorders the front strands by distance.
    void BlowerMethod(const engine::Vec2& point);
    // Remembers every strand's rotation as its resting direction.
    void SetPreviousRotation();

    // ---- cutting, regrowing and combing ----
    // Cuts touched strands at the finger.
    void SccisorMethod(const engine::Vec2& point);
    // Cuts long strands, turns short ones into stubs.
    void TrimmerMethod(const engine::Vec2& point);
    // Cuts long strands, shaves short ones and stubs.
    void RazorMethod(const engine::Vec2& point);
    // Regrows touched strands and shows shaved ones again.
    void HairOilMethod(const engine::Vec2& point);
    // Turns touched strands along the drag.
    void CombMethod(const engine::Vec2& point);

    // ---- styling and colour ----
    // Touched strands become straight.
    void StraightMethod(const engine::Vec2& point);
    // Touched strands become curls.
    void CurlMethod(const engine::Vec2& point);
    // Touched strands become soft curls.
    void SoftCurlMethod(const engine::Vec2& point);
    // Tints touched strands with selectedColor, with a puff each.
    void ColorMethod(const engine::Vec2& point);

    // ---- members, in the salon's order (busySprite and touchPoint come from BaseScreen) ----
    using BaseScreen::busySprite;
    using BaseScreen::touchPoint;

    // 1.0, or 0.8 on tall screens: multiplies the vertical scale of tools, bottles, exits and the hint hand.
    float toolScale = 0.0f;
    // Exit to the activity map; opacity 254 marks it pressed.
    engine::Sprite* homeButton = nullptr;
    // Exit to the spa; opacity 254 marks it pressed.
    engine::Sprite* nextButton = nullptr;
    // Holds the eight face-part sprites, between the back (z 0) and front (z 2) strands.
    engine::Layer* characterLayer = nullptr;
    // A happy or angry sound played in the last 3 s.
    bool moodSoundLocked = false;
    // Where the current touch began; origin of the drag angles.
    engine::Vec2 touchBeganPoint;
    // Where a move was last acted on.
    engine::Vec2 lastMovePoint;
    // Number of front strands, from the layout table.
    int32_t frontHairCount = 0;
    // Number of back strands.
    int32_t backHairCount = 0;
    // The dryer face is shown; the idle mood timer waits.
    bool blowingFace = false;
    // Foam bubbles, "HV_ShampooBubble.png".
    engine::SpriteBatchNode* bubbleBatch = nullptr;
    // Water drops, "HV_sprywater.png".
    engine::SpriteBatchNode* dropBatch = nullptr;
    // The girl's face parts, children of characterLayer.
    engine::Sprite* characterBody = nullptr;
    engine::Sprite* characterEyeWhitePart = nullptr;
    engine::Sprite* characterEyeBrow = nullptr;
    engine::Sprite* characterEyeLash = nullptr;
    engine::Sprite* characterEyeAnimation = nullptr;
    engine::Sprite* characterEyeLance1 = nullptr;
    engine::Sprite* characterEyeLance2 = nullptr;
    engine::Sprite* characterLips = nullptr;
    // Working pictures of the shampoo, towel and shower.
    engine::Sprite* shampooHand = nullptr;
    engine::Sprite* towelOnFace = nullptr;
    engine::Sprite* showerHead = nullptr;
    // Shower water, dryer air and hair-oil sparkle.
    engine::ParticleSystem* showerEmitter = nullptr;
    engine::ParticleSystem* dryerEmitter = nullptr;
    engine::ParticleSystem* magicEmitter = nullptr;
    // Front strands 0 .. frontHairCount - 1 and back strands 0 .. backHairCount - 1.
    std::array<engine::Sprite*, kStrandSlots> FrontHair{};
    std::array<engine::Sprite*, kStrandSlots> BackHair{};
    // The panel under the tools.
    engine::Sprite* toolPanel = nullptr;
    // Tool sprites and their shadows by tool number (entry 0 empty).
    std::array<engine::Sprite*, kItemSlots> tools{};
    std::array<engine::Sprite*, kItemSlots> toolShadow{};
    // Shadow under each colour bottle 1..12.
    std::array<engine::Sprite*, kItemSlots> bottleShadow{};
    // Red, green and blue of the picked bottle.
    std::array<uint32_t, 3> selectedColor{};
    // A tool acted during the current touch.
    bool toolInUse = false;
    // Tinted liquid and glass of colour bottle 1..12.
    std::array<engine::Sprite*, kItemSlots> bottleColor{};
    std::array<engine::Sprite*, kItemSlots> bottleBody{};
    // Style code per strand.
    std::array<int32_t, kStrandSlots> isFrontHairStraight{};
    std::array<int32_t, kStrandSlots> isBackHairStraight{};
    // Tags for the next foam bubble and water drop.
    int32_t bubbleTag = 0;
    int32_t dropTag = 0;
    // Tool modes: which tool the finger holds (exactly one after set-up).
    bool isShampoo = false;
    bool isTowel = false;
    bool isShower = false;
    bool isHairOil = false;
    bool isScissor = false;
    bool isDryer = false;
    bool isComb = false;
    bool isStraightener = false;
    bool isCurler = false;
    bool isSoftCurler = false;
    bool isTrimmer = false;
    bool isColor = false;
    bool isRazor = false;
    // The held tool's looping sound may start on the next move.
    bool loopSoundArmed = false;
    // The probe the tools move to the finger, drawn under everything.
    engine::Sprite* touchDot = nullptr;
    // Remembered rotation and drag angle per front strand, then per back strand.
    std::array<float, kMaxStrandsPerSide> prevRotationFront{};
    std::array<float, kMaxStrandsPerSide> dragAngleFront{};
    std::array<float, kMaxStrandsPerSide> prevRotationBack{};
    std::array<float, kMaxStrandsPerSide> dragAngleBack{};
    // Page arrows of the tool panel.
    engine::Sprite* pageNextButton = nullptr;
    engine::Sprite* pagePrevButton = nullptr;
    // Tool page shown, 1..6.
    int32_t toolPage = 0;
    // The hint hand may run its gesture.
    bool hintEnabled = false;
    // The hint hand.
    engine::Sprite* hintHand = nullptr;
    // Effect ids of the held tool's looping sound, the last mood sound and the dryer's sound.
    uint32_t loopSoundId = 0;
    uint32_t moodSoundId = 0;
    uint32_t dryerSoundId = 0;
    // Praise line to play next, 1..7; 8 plays nothing.
    uint32_t praiseIndex = 0;
    // No praise line plays while set.
    bool praiseLocked = false;
    // The first-use voice of a tool has played, by Voice.
    std::array<bool, kVoiceCount> voicePlayed{};

private:
    // Set-up step groups, in the order init runs them.
    void startReportsAndState();
    void addBackdrop();
    void addCharacter();
    void addBatchesAndPageButtons();
    void addToolsAndHintHand();
    void addBottles();
    void addWorkingPictures();
    void addStrands();
    void startPanel();
    void addExitButtons();
    void finishSetUp();
    // The press squeeze of an exit button.
    void squeezeExit(engine::Sprite* button);

public:
    // ---- tools, moods and pieces ----
    // A cancelled touch ends like a lifted finger, so the dryer's loop stops and the moods resume.
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;
    // One strand as the tools see it: its sprite, its side, its index on that side and its style code.
    struct Strand {
        engine::Sprite* sprite;
        bool front;
        int32_t index;
        int32_t& style;
    };
    // Visits every front strand, then every back strand.
    template <class Visit>
    void forEachStrand(Visit&& visit);
    // The end of a touch, each false when it takes nothing: the page arrow, the tool and the bottle under the
    // finger.
    bool flipPageAtFinger();
    bool pickToolAtFinger();
    bool pickBottleAtFinger();
    // Holds a tool: its mode, the held look with that lift, its shadow hidden.
    void holdTool(const hairsalon::ToolRow& row, float lift);
    // Holds colour bottle 1..12: both sprites rock (lifted by lift), isColor and its tint picked.
    void holdBottle(int bottle, float lift);
    // The exit buttons over everything while a touch goes on; shown or hidden together.
    void raiseExitButtons();
    void showExitButtons(bool shown);
    // Shows the items of page (1..6), hides the others, holds the page's item and hides an end arrow.
    void flipToPage(int page);
    // Removes every foam bubble and water drop still there.
    void removeAllFoamAndDrops();
    // The end of a touch on which nothing was taken: pictures parked, tool released, working sound stopped.
    void releaseTool();
    // Parks the working pictures: shampoo hand, towel, shower head and the three emitters.
    void parkWorkingPictures();
    // The dryer at the start of a touch: its looped sound, the strands' flutter and the blowing face.
    void startBlowing();
    // The dryer at the end of a touch: its sounds stop and the face goes back to normal.
    void stopBlowing();
    // One acted-on move with the held tool: further steps, voice, operation and working sound in its order.
    void runToolBranch(const hairsalon::ToolRow& row);
    // What moves with the finger before the shower's and the dryer's operation: the shower head, the dryer's air
    // (turned as front strand 1).
    void placeShowerHead(const engine::Vec2& point);
    void aimDryer(const engine::Vec2& point);
    // The first-use voice of a tool, or the praise step once it has played.
    void voiceStep(const hairsalon::ToolRow& row);
    // Praise once unlocked: RandomAppriciation, lock, unlock 10 s later.
    void praiseStep();
    // Starts the tool's looped working sound when armed.
    void workingSoundStep(const hairsalon::ToolRow& row);
    // A mood face for 1 s: eyebrows, lips, and sometimes its sound (null: never voiced).
    void showMood(const hairsalon::Mood& mood);
    // The picture test: world point inside the strand's picture in its own space, liftY added there.
    static bool pictureTest(const engine::Sprite* strand, const engine::Vec2& world, float liftY = 0.0f);
    // Visible and wider than 0.05 x S.
    static bool isPresent(const engine::Sprite* strand);
    // Whole units from the root to the layer point over the picture height.
    static float cutFraction(const engine::Sprite* strand, const engine::Vec2& point);
    // The drag-turn rule of the towel and the comb for strand index of a side.
    void dragTurn(engine::Sprite* strand, bool front, int32_t index, const engine::Vec2& point);
    // The straightener, curler and soft curler: style code (and its picture) of present strands under the point.
    void swapStyle(const engine::Vec2& point, int32_t code);
    // A foam bubble at a layer point.
    void makeBubble(const engine::Vec2& at);
    // A water drop on a just wetted strand; front drops pulse and trickle, back drops scale in once.
    void makeDrop(const engine::Sprite* strand, bool front);
    // Removes the bubbles (and the drops, when asked) whose boxes meet box.
    void wipeFoam(const engine::Rect& box, bool withDrops);
    // Shortens a strand to S x fraction, dropping a piece half the time; false when that would not shorten it.
    bool cutStrand(engine::Sprite* strand, const engine::Vec2& point, float fraction);
};

template <class Visit>
void HairSalon::forEachStrand(Visit&& visit) {
    for (int32_t i = 0; i < frontHairCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        visit(Strand{FrontHair[k], true, i, isFrontHairStraight[k]});
    }
    for (int32_t i = 0; i < backHairCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        visit(Strand{BackHair[k], false, i, isBackHairStraight[k]});
    }
}
