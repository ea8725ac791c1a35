#pragma once
#include <array>
#include <cstdint>
#include <optional>

#include "engine/base/Geometry.h"

// The main menu's layout and timings: every picture, position, delay and sound of its set-up, intro and buttons.
// Positions are design units of the 768 x 1024 canvas; y is before the tall-layout offset t.
namespace mainscreen {

// One sprite of the menu at set-up. All of them sit at z 0, so they are drawn in the order init makes them.
struct MenuSprite {
    const char* picture = nullptr;
    engine::Vec2 position{};
    // The tall offset is added to y this many times: 1 for the top row, -1 for the bottom row.
    float tallShift = 0.0f;
    // Left as created when empty.
    std::optional<engine::Vec2> anchor{};
    float rotation = 0.0f;
    std::optional<float> scale{};
    bool visible = true;
};

// ---- set-up ----
inline const engine::Vec2 kBackgroundPosition{384, 512};
inline constexpr const char* kBackgroundPicture = "MS_bg.png";
// The entry lock: touches and the back key wait this long.
inline constexpr float kEntryLock = 3.0f;
// The tall layout moves the top and bottom rows outwards by this much.
inline constexpr float kTallOffset = 130.0f;

inline const MenuSprite kWebLeft{
    .picture = "MS_bg-web2.png", .position = {0, 1024}, .tallShift = 1, .anchor = engine::Vec2(0.2f, 0.8f)};
inline const MenuSprite kWebRight{.picture = "MS_bg-Web1.png",
                                  .position = {788, 964},
                                  .tallShift = 1,
                                  .anchor = engine::Vec2(0.8f, 0.8f),
                                  .rotation = 45};
inline const MenuSprite kPlayButton{.picture = "MS_play.png", .position = {151.38f, 527.97f}, .scale = 0.0f};
inline const MenuSprite kLanguageButton{
    .picture = "MS_multy.png", .position = {59.53f, 850.43f}, .tallShift = 1, .scale = 0.0f};
inline const MenuSprite kShareButton{
    .picture = "MS_share.png", .position = {59.53f, 376.22f}, .tallShift = -1, .scale = 0.0f};
inline const MenuSprite kMusicToggle{
    .picture = "MS_sound-on.png", .position = {59.53f, 148.22f}, .tallShift = -1, .scale = 0.0f};
inline const MenuSprite kEffectsToggle{
    .picture = "MS_Vocal-on.png", .position = {59.53f, 964.26f}, .tallShift = 1, .scale = 0.0f};
inline const MenuSprite kTitle{
    .picture = "MS_quillon.png", .position = {409, 870}, .tallShift = 1, .rotation = 180, .scale = 3.0f};
inline const MenuSprite kSubtitle{
    .picture = "MS_brenmoor.png", .position = {409, 810}, .tallShift = 1, .scale = 0.0f, .visible = false};
inline const MenuSprite kTable{.picture = "MS_table.png",
                               .position = {621.61f, 0},
                               .tallShift = -1,
                               .anchor = engine::Vec2(0.8f, 0.0f),
                               .rotation = 180,
                               .scale = 0.0f};
// The four make-up tools on the table.
inline const std::array<MenuSprite, 4> kTools = {{
    {.picture = "MS_tool1.png",
     .position = {546.73f, 43.77f},
     .tallShift = -1,
     .anchor = engine::Vec2(0.5f, 0.1f),
     .scale = 0.0f},
    {.picture = "MS_tool2.png",
     .position = {386, 48.76f},
     .tallShift = -1,
     .anchor = engine::Vec2(0.5f, 0.1f),
     .scale = 0.0f},
    {.picture = "MS_tool3.png",
     .position = {203.3f, 70.72f},
     .tallShift = -1,
     .anchor = engine::Vec2(0.5f, 0.1f),
     .scale = 0.0f},
    {.picture = "MS_tool4.png",
     .position = {657.55f, 62.74f},
     .tallShift = -1,
     .anchor = engine::Vec2(0.5f, 0.1f),
     .scale = 0.0f},
}};

// The toggles' pictures by state.
inline constexpr const char* kMusicOnPicture = "MS_sound-on.png";
inline constexpr const char* kMusicOffPicture = "MS_sound-off.png";
inline constexpr const char* kEffectsOnPicture = "MS_Vocal-on.png";
inline constexpr const char* kEffectsOffPicture = "MS_Vocal-off.png";

// The translated title art by LanguageID; every other language shows the English title with its subtitle.
struct TitleForLanguage {
    int32_t languageID = 0;
    const char* picture = nullptr;
};

inline constexpr std::array<TitleForLanguage, 10> kTitleForLanguage = {{
    {.languageID = 2, .picture = "MS_Arabic.png"},
    {.languageID = 10, .picture = "MS_German.png"},
    {.languageID = 15, .picture = "MS_Spanish.png"},
    {.languageID = 19, .picture = "MS_French.png"},
    {.languageID = 21, .picture = "MS_Hindi.png"},
    {.languageID = 26, .picture = "MS_Japanese.png"},
    {.languageID = 29, .picture = "MS_Korean.png"},
    {.languageID = 34, .picture = "MS_Dutch.png"},
    {.languageID = 41, .picture = "MS_Russian.png"},
    {.languageID = 54, .picture = "MS_Chinese(Simplified).png"},
}};

// The girl: far below the canvas at set-up, standing behind the table once the intro has lifted her.
struct GirlLayout {
    const char* skeleton = nullptr;
    const char* atlas = nullptr;
    float skeletonScale = 1.0f;
    float scale = 1.0f;
    float x = 0.0f;
    float startY = 0.0f;
    float restY = 0.0f;
};
inline constexpr GirlLayout kGirl{.skeleton = "girl (2).json",
                                  .atlas = "girl (2).atlas",
                                  .skeletonScale = 1.0f,
                                  .scale = 0.8f,
                                  .x = 506.8f,
                                  .startY = -945.25f,
                                  .restY = 54.75f};

// The set-up's timers: the intro on the first frame, the back key after the entry lock.
inline constexpr float kIntroDelay = 0.0f;
inline constexpr float kBackKeyDelay = 3.0f;

// ---- the intro ----
// Seconds into the intro at which each part starts coming in; tool i (1..4) at tools + toolStep x i.
struct IntroDelays {
    float moreButton = 0.0f, subtitle = 0.0f, girl = 0.0f, table = 0.0f, tools = 0.0f, toolStep = 0.0f,
          musicToggle = 0.0f, share = 0.0f, language = 0.0f, effectsToggle = 0.0f, play = 0.0f;
};
inline constexpr IntroDelays kIntroDelays{.moreButton = 0.5f,
                                          .subtitle = 0.4f,
                                          .girl = 0.5f,
                                          .table = 0.5f,
                                          .tools = 0.5f,
                                          .toolStep = 0.2f,
                                          .musicToggle = 0.6f,
                                          .share = 0.8f,
                                          .language = 0.9f,
                                          .effectsToggle = 1.0f,
                                          .play = 1.0f};
// A pop is an ease-back scale to 1 over this long; the title and Play turn while they pop.
inline constexpr float kPopSeconds = 0.5f;
inline constexpr float kTitleTurn = 180.0f;
inline constexpr float kPlayTurn = 360.0f;
inline constexpr const char* kTitleJingle = "Tessivane.mp3";
// The title cannot be tapped again for this long after the intro or a tap.
inline constexpr float kTitleDebounce = 3.0f;
// The girl's lift, then a damped bounce of 0.25 s a move.
inline constexpr float kGirlRiseSeconds = 0.5f;
inline constexpr float kBounceSeconds = 0.25f;
inline constexpr std::array<float, 10> kBounce = {-10, 10, -8, 8, -6, 6, -4, 4, -2, 2};
inline constexpr const char* kMenuMusic = "main screen.mp3";

// ---- idle animations ----
// The wobble: -5, +10, -5 degrees over a base time plus as much again at random, then a rest of 2 to 4 s.
inline constexpr float kWobbleAngle = 5.0f;
inline constexpr float kWobbleSeconds = 0.3f;
inline constexpr float kWobbleRest = 2.0f;
// The press pulse: scale to 0.8 and back, three times, each pair faster.
inline constexpr float kPressScale = 0.8f;
inline constexpr std::array<float, 3> kPressSeconds = {0.3f, 0.2f, 0.1f};
// The girl's short animations on her track, and how long each lasts before her idle loop.
struct GirlAnimations {
    const char *tapSound = nullptr, *tap = nullptr, *blink = nullptr, *idle = nullptr;
    int track = 0;
    float tapSeconds = 0.0f, blinkSeconds = 0.0f, idleSeconds = 0.0f;
    // She cannot be tapped again for this long.
    float debounce = 0.0f;
};
inline constexpr GirlAnimations kGirlAnimations{.tapSound = "animation_tap.mp3",
                                                .tap = "Tap",
                                                .blink = "Idle_EB",
                                                .idle = "Idle",
                                                .track = 1,
                                                .tapSeconds = 1.6666f,
                                                .blinkSeconds = 1.3333f,
                                                .idleSeconds = 2.6666f,
                                                .debounce = 3.3332f};

// ---- buttons ----
inline constexpr int kPopupZ = 10000;
inline constexpr int kPlayParticlesZ = 100000;
// How long each button holds the screen busy (Play: until the screen is replaced).
struct BusyTimes {
    float play = 0.0f, popup = 0.0f, share = 0.0f, backKey = 0.0f;
};
inline constexpr BusyTimes kBusy{.play = 1000.0f, .popup = 2.0f, .share = 3.5f, .backKey = 3.5f};
// Play leaves this long after the tap, through a round fade of kMapFade.
inline constexpr float kNevigateDelay = 1.5f;
inline constexpr float kMapFade = 1.5f;
inline constexpr const char* kShareFile = "Image_Save.png";
inline constexpr float kShareMoreButtonDelay = 2.0f;
// hideOnShare undoes the tall layout only when its offset is larger than this.
inline constexpr float kTallOffsetFloor = 10.0f;

}  // namespace mainscreen
