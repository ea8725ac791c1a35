#pragma once
#include <array>
#include <cstddef>
#include <span>

#include "engine/base/Geometry.h"

// The activity map's layout and timings: the five activities, the decor, the buttons, the clouds, in design units of
// the map layer.
namespace levelscreen {

struct MapActivity {
    const char* buildingPicture = nullptr;
    engine::Vec2 buildingPosition{};
    bool buildingMirrored = false;
    engine::Vec2 boardPosition{};
    bool boardMirrored = false;
    const char* labelKey = nullptr;
};

// Activities 1..5: hair salon, spa, make-up, dress-up, photo booth.
inline const std::array<MapActivity, 5> kMapActivities = {{
    {.buildingPicture = "LS_hair_salon.png",
     .buildingPosition = {374, 276},
     .boardPosition = {203, 153},
     .boardMirrored = true,
     .labelKey = "Hair salon"},
    {.buildingPicture = "LS_spa.png",
     .buildingPosition = {595, 523},
     .boardPosition = {445, 457},
     .boardMirrored = true,
     .labelKey = "Spa"},
    {.buildingPicture = "LS_makeup.png",
     .buildingPosition = {120, 587},
     .boardPosition = {112, 448},
     .labelKey = "Makeup"},
    {.buildingPicture = "LS_dressup.png",
     .buildingPosition = {552, 771},
     .buildingMirrored = true,
     .boardPosition = {641, 675},
     .labelKey = "Dressup"},
    {.buildingPicture = "LS_phot.png",
     .buildingPosition = {316, 884},
     .buildingMirrored = true,
     .boardPosition = {281, 747},
     .labelKey = "Photo"},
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
    const char* picture = nullptr;
    int z = 0;
    engine::Vec2 anchor{};
    std::span<const engine::Vec2> positions{};
};
inline const DecorGroup kExtraTree{
    .picture = "LS_ExtraTree.png", .z = 2, .anchor = {0.6f, 0.2f}, .positions = kExtraTreePositions};
// The groups built beside each activity, in the order each pass builds them (a group with fewer sprites than there
// are activities is left out of the later passes).
inline const std::array<DecorGroup, 4> kActivityDecor = {{
    {.picture = "LS_tree.png", .z = 0, .anchor = {0.6f, 0.2f}, .positions = kTreePositions},
    {.picture = "LS_Smalltree.png", .z = 0, .anchor = {0.6f, 0.2f}, .positions = kSmallTreePositions},
    {.picture = "LS_pumpkin.png", .z = 0, .anchor = {0.6f, 0.2f}, .positions = kPumpkinPositions},
    {.picture = "LS_light.png", .z = 2, .anchor = {0.6f, 0.2f}, .positions = kLightPositions},
}};
// The further trees, drawn over the activities.
inline const DecorGroup kFurtherTrees{
    .picture = "LS_tree1.png", .z = 0, .anchor = {0.7f, 0.2f}, .positions = kTree1Positions};

// ---- set-up ----
// The tall layout widens the clouds' band by this much.
inline constexpr float kTallOffset = 120.0f;
inline constexpr const char* kMapMusic = "level screen.mp3";
inline constexpr const char* kBackgroundPicture = "LS_bg.png";
// The entry lock: touches and the back key wait this long.
inline constexpr float kEntryLock = 3.0f;
inline constexpr const char* kSkyParticles = "SkyParticle.plist";
inline constexpr int kSkyZ = 12;
inline constexpr int kBuildingZ = 0;
inline constexpr const char* kBoardPicture = "LS_Bord.png";
inline constexpr int kBoardZ = 0;
inline const engine::Vec2 kBoardAnchor{0.3f, 0.0f};
// The board's name, drawn twice one unit apart, shrunk to fit its width.
struct BoardLabel {
    const char* font = nullptr;
    float fontSize = 0.0f;
    float width = 0.0f;
};
inline constexpr BoardLabel kBoardLabel{.font = "arial", .fontSize = 20.0f, .width = 80.0f};

// The home and language buttons: below the window's top by their drop, raised by raise x I5_Height, pulsing with
// their pause.
struct MapButton {
    const char* picture = nullptr;
    float drop = 0.0f;
    float pulsePause = 0.0f;
};
inline constexpr MapButton kHomeButton{.picture = "LS_home.png", .drop = 60.0f, .pulsePause = 2.0f};
inline constexpr MapButton kLanguageButton{.picture = "LS_multi.png", .drop = 190.0f, .pulsePause = 4.0f};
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
    const char* picture = nullptr;
    int z = 0;
    float startX = 0.0f;
    float band = 0.0f;
    engine::Vec2 drift{};
    float seconds = 0.0f;
    float extra = 0.0f;
};
inline const Clouds kClouds{.picture = "LS_cloud.png",
                            .z = 10,
                            .startX = -200.0f,
                            .band = 880.0f,
                            .drift = {1000, 50},
                            .seconds = 15.0f,
                            .extra = 5.0f};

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
    float seconds = 0.0f;
    float scale = 1.0f;
};
inline constexpr std::array<BounceStep, 5> kBounce = {{
    {.seconds = 0.3f, .scale = 1.05f},
    {.seconds = 0.25f, .scale = 0.95f},
    {.seconds = 0.2f, .scale = 1.025f},
    {.seconds = 0.15f, .scale = 0.975f},
    {.seconds = 0.1f, .scale = 1.0f},
}};
// A tap that leads away keeps the map busy until it is replaced: a delay of this long repeated for ever.
inline constexpr float kLeavingBusyStep = 1.0f;
inline constexpr int kPopupZ = 100;
// The sparkle at a tapped building: its sound, its particles and their z.
struct Sparkle {
    const char* sound = nullptr;
    const char* particles = nullptr;
    int z = 0;
};
inline constexpr Sparkle kSparkle{
    .sound = "background change sparkle.mp3", .particles = "ToolCompleteParticle.plist", .z = 10};
inline constexpr float kPopupBusySeconds = 2.0f;
// Input stays off this long after the back key.
inline constexpr float kBackKeyLock = 2.0f;
// Round fades: to an activity or home, and the back key's faster one.
inline constexpr float kNevigateFade = 1.5f;
inline constexpr float kBackKeyFade = 1.0f;

}  // namespace levelscreen
