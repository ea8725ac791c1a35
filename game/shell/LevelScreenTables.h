#pragma once
#include <array>
#include <cstddef>
#include <span>

#include "engine/base/Geometry.h"

// The activity map's layout and timings: the five activities, the decor, the buttons, the clouds, in design units of
// the map layer.
namespace levelscreen {

struct MapActivity {
    const char* buildingPicture;
    engine::Vec2 buildingPosition;
    bool buildingMirrored;
    engine::Vec2 boardPosition;
    bool boardMirrored;
    const char* labelKey;
};

// Activity n = index + 1: hair salon, spa, make-up, dress-up, photo booth.
inline const std::array<MapActivity, 5> kMapActivities = {{
    {"LS_hair_salon.png", {374, 276}, false, {203, 153}, true, "Hair salon"},
    {"LS_spa.png", {595, 523}, false, {445, 457}, true, "Spa"},
    {"LS_makeup.png", {120, 587}, false, {112, 448}, false, "Makeup"},
    {"LS_dressup.png", {552, 771}, true, {641, 675}, false, "Dressup"},
    {"LS_phot.png", {316, 884}, true, {281, 747}, false, "Photo"},
}};

inline const std::array<engine::Vec2, 1> kExtraTreePositions = {{{736, 193}}};
inline const std::array<engine::Vec2, 5> kTreePositions = {
    {{179, 238}, {696, 799}, {147, 737}, {5320, 8970}, {4640, 10870}}};
inline const std::array<engine::Vec2, 4> kSmallTreePositions = {{{500, 74}, {542, 931}, {8, 682}, {766, 498}}};
inline const std::array<engine::Vec2, 4> kPumpkinPositions = {{{122, 899}, {553, 901}, {733, 600}, {7660, 4980}}};
inline const std::array<engine::Vec2, 3> kLightPositions = {{{149, 948}, {195, -15}, {667, -25}}};
inline const std::array<engine::Vec2, 11> kTree1Positions = {{{522, 970},
                                                              {510, 816},
                                                              {398, 613},
                                                              {86, 329},
                                                              {120, 24},
                                                              {258, 2},
                                                              {346, -60},
                                                              {497, -80},
                                                              {713, -10},
                                                              {392, 63},
                                                              {783, 277}}};

// One group of swaying decor: its picture, z and anchor, and where each of its sprites stands.
struct DecorGroup {
    const char* picture;
    int z;
    engine::Vec2 anchor;
    std::span<const engine::Vec2> positions;
};
inline const DecorGroup kExtraTree{"LS_ExtraTree.png", 2, {0.6f, 0.2f}, kExtraTreePositions};
// The groups built beside each activity, in the order each pass builds them (a group with fewer sprites than there
// are activities is left out of the later passes).
inline const std::array<DecorGroup, 4> kActivityDecor = {{
    {"LS_tree.png", 0, {0.6f, 0.2f}, kTreePositions},
    {"LS_Smalltree.png", 0, {0.6f, 0.2f}, kSmallTreePositions},
    {"LS_pumpkin.png", 0, {0.6f, 0.2f}, kPumpkinPositions},
    {"LS_light.png", 2, {0.6f, 0.2f}, kLightPositions},
}};
// The further trees, drawn over the activities.
inline const DecorGroup kFurtherTrees{"LS_tree1.png", 0, {0.7f, 0.2f}, kTree1Positions};

// ---- set-up ----
// The tall layout widens the clouds' band by this much.
inline constexpr float kTallScreenOffset = 120.0f;
inline constexpr const char* kMapMusic = "level screen.mp3";
inline constexpr const char* kBackgroundPicture = "LS_bg.png";
// The entry lock: touches and the back key wait this long.
inline constexpr float kEntryBusySeconds = 3.0f;
inline constexpr const char* kSkyParticles = "SkyParticle.plist";
inline constexpr int kSkyZ = 12;
inline constexpr int kBuildingZ = 0;
inline constexpr const char* kBoardPicture = "LS_Bord.png";
inline constexpr int kBoardZ = 0;
inline const engine::Vec2 kBoardAnchor{0.3f, 0.0f};
// The board's name, drawn twice one unit apart, shrunk to fit its width.
struct BoardLabel {
    const char* font;
    float fontSize;
    float width;
};
inline constexpr BoardLabel kBoardLabel{"arial", 20.0f, 80.0f};

// The home and language buttons: below the window's top by their drop, raised by raise x I5_Height, pulsing with
// their pause.
struct MapButton {
    const char* picture;
    float drop;
    float pulsePause;
};
inline constexpr MapButton kHomeButton{"LS_home.png", 60.0f, 2.0f};
inline constexpr MapButton kLanguageButton{"LS_multi.png", 190.0f, 4.0f};
inline constexpr float kButtonX = 60.0f;
inline constexpr float kButtonRaise = 2.5f;
inline constexpr int kButtonZ = 15;

// The set-up's timers.
inline constexpr float kCloudInterval = 8.0f;
inline constexpr float kStartVocalDelay = 1.5f;
inline constexpr float kBackKeyDelay = 3.0f;

// ---- clouds ----
// A cloud starts left of the canvas at a random y below band (plus the tall offset) and drifts by drift for
// seconds plus up to extra more.
struct Clouds {
    const char* picture;
    int z;
    float startX;
    float band;
    engine::Vec2 drift;
    float seconds;
    float extra;
};
inline const Clouds kClouds{"LS_cloud.png", 10, -200.0f, 880.0f, {1000, 50}, 15.0f, 5.0f};

// ---- idle animations ----
// The decor sways through four scales (to kSwayScale in y, then x, then back), each over kSwaySeconds plus up to
// kSwaySpread more, for ever.
inline constexpr float kSwaySeconds = 1.0f;
inline constexpr float kSwaySpread = 0.5f;
inline constexpr float kSwayScale = 0.95f;
// A building breathes the same four scales of its own scale, each over kBreathSeconds plus up to kBreathSpread
// more, after a pause of 1 to 2 s.
inline constexpr float kBreathSeconds = 0.5f;
inline constexpr float kBreathSpread = 0.3f;
inline constexpr float kBreathScale = 0.95f;
// A board wobbles back, forward past upright and back again, after a pause of 1 to 2 s.
inline constexpr float kWobbleAngle = 5.0f;
inline constexpr float kWobbleSeconds = 0.15f;
inline constexpr float kWobbleSwingAngle = 10.0f;
inline constexpr float kWobbleSwingSeconds = 0.3f;
// The buttons start pulsing after kPulseStart: their pause, then four scales to kPulseScale and back.
inline constexpr float kPulseStart = 2.0f;
inline constexpr float kPulseScale = 0.98f;
inline constexpr float kPulseInSeconds = 0.3f;
inline constexpr float kPulseOutSeconds = 0.25f;

// ---- navigation ----
// The bounce of a tapped building, board or button: scale factors over its scale, each step this long.
struct BounceStep {
    float seconds;
    float scale;
};
inline constexpr std::array<BounceStep, 5> kBounce = {
    {{0.3f, 1.05f}, {0.25f, 0.95f}, {0.2f, 1.025f}, {0.15f, 0.975f}, {0.1f, 1.0f}}};
// A tap that leads away keeps the map busy until it is replaced: a delay of this long repeated for ever.
inline constexpr float kLeavingBusyStep = 1.0f;
inline constexpr int kPopupZ = 100;
// The sparkle at a tapped building: its sound, its particles and their z.
struct Sparkle {
    const char* sound;
    const char* particles;
    int z;
};
inline constexpr Sparkle kSparkle{"background change sparkle.mp3", "ToolCompleteParticle.plist", 10};
inline constexpr float kPopupBusySeconds = 2.0f;
// Input stays off this long after the back key.
inline constexpr float kBackKeyLock = 2.0f;
// Round fades: to an activity or home, and the back key's faster one.
inline constexpr float kNevigateFade = 1.5f;
inline constexpr float kBackKeyFade = 1.0f;

}  // namespace levelscreen
