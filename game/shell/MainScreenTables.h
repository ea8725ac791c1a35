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
    const char* picture;
    engine::Vec2 position;
    // The tall offset is added to y this many times: 1 for the top row, -1 for the bottom row.
    float tallShift = 0.0f;
    // Left as created when empty.
    std::optional<engine::Vec2> anchor;
    float rotation = 0.0f;
    std::optional<float> scale;
    bool visible = true;
};

// ---- set-up ----
inline const engine::Vec2 kBackgroundPosition{384, 512};
inline constexpr const char* kBackgroundPicture = "MS_bg.png";
// The entry lock: touches and the back key wait this long.
inline constexpr float kEntryLock = 3.0f;
// The tall layout moves the top and bottom rows outwards by this much.
inline constexpr float kTallOffset = 130.0f;

inline const MenuSprite kWebLeft{"MS_bg-web2.png", {0, 1024}, 1, engine::Vec2(0.2f, 0.8f), 0, {}, true};
inline const MenuSprite kWebRight{"MS_bg-Web1.png", {788, 964}, 1, engine::Vec2(0.8f, 0.8f), 45, {}, true};
inline const MenuSprite kPlayButton{"MS_play.png", {151.38f, 527.97f}, 0, {}, 0, 0.0f, true};
inline const MenuSprite kLanguageButton{"MS_multy.png", {59.53f, 850.43f}, 1, {}, 0, 0.0f, true};
inline const MenuSprite kShareButton{"MS_share.png", {59.53f, 376.22f}, -1, {}, 0, 0.0f, true};
inline const MenuSprite kMusicToggle{"MS_sound-on.png", {59.53f, 148.22f}, -1, {}, 0, 0.0f, true};
inline const MenuSprite kEffectsToggle{"MS_Vocal-on.png", {59.53f, 964.26f}, 1, {}, 0, 0.0f, true};
inline const MenuSprite kTitle{"MS_quillon.png", {409, 870}, 1, {}, 180, 3.0f, true};
inline const MenuSprite kSubtitle{"MS_brenmoor.png", {409, 810}, 1, {}, 0, 0.0f, false};
inline const MenuSprite kTable{"MS_table.png", {621.61f, 0}, -1, engine::Vec2(0.8f, 0.0f), 180, 0.0f, true};
// The four make-up tools on the table.
inline const std::array<MenuSprite, 4> kTools = {{
    {"MS_tool1.png", {546.73f, 43.77f}, -1, engine::Vec2(0.5f, 0.1f), 0, 0.0f, true},
    {"MS_tool2.png", {386, 48.76f}, -1, engine::Vec2(0.5f, 0.1f), 0, 0.0f, true},
    {"MS_tool3.png", {203.3f, 70.72f}, -1, engine::Vec2(0.5f, 0.1f), 0, 0.0f, true},
    {"MS_tool4.png", {657.55f, 62.74f}, -1, engine::Vec2(0.5f, 0.1f), 0, 0.0f, true},
}};

// The toggles' pictures by state.
inline constexpr const char* kMusicOnPicture = "MS_sound-on.png";
inline constexpr const char* kMusicOffPicture = "MS_sound-off.png";
inline constexpr const char* kEffectsOnPicture = "MS_Vocal-on.png";
inline constexpr const char* kEffectsOffPicture = "MS_Vocal-off.png";

// The translated title art by LanguageID; every other language shows the English title with its subtitle.
struct TitleForLanguage {
    int32_t languageID;
    const char* picture;
};

inline const std::array<TitleForLanguage, 10> kTitleForLanguage = {{
    {2, "MS_Arabic.png"},
    {10, "MS_German.png"},
    {15, "MS_Spanish.png"},
    {19, "MS_French.png"},
    {21, "MS_Hindi.png"},
    {26, "MS_Japanese.png"},
    {29, "MS_Korean.png"},
    {34, "MS_Dutch.png"},
    {41, "MS_Russian.png"},
    {54, "MS_Chinese(Simplified).png"},
}};

// The girl: far below the canvas at set-up, standing behind the table once the intro has lifted her.
struct GirlLayout {
    const char* skeleton;
    const char* atlas;
    float skeletonScale;
    float scale;
    float x;
    float startY;
    float restY;
};
inline constexpr GirlLayout kGirl{"girl (2).json", "girl (2).atlas", 1.0f, 0.8f, 506.8f, -945.25f, 54.75f};

// The set-up's timers: the intro on the first frame, the back key after the entry lock.
inline constexpr float kIntroDelay = 0.0f;
inline constexpr float kBackKeyDelay = 3.0f;

// ---- the intro ----
// Seconds into the intro at which each part starts coming in; tool i (1..4) at tools + toolStep x i.
struct IntroDelays {
    float moreButton, subtitle, girl, table, tools, toolStep, musicToggle, share, language, effectsToggle, play;
};
inline constexpr IntroDelays kIntroDelays{0.5f, 0.4f, 0.5f, 0.5f, 0.5f, 0.2f, 0.6f, 0.8f, 0.9f, 1.0f, 1.0f};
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
    const char *tapSound, *tap, *blink, *idle;
    int track;
    float tapSeconds, blinkSeconds, idleSeconds;
    // She cannot be tapped again for this long.
    float debounce;
};
inline constexpr GirlAnimations kGirlAnimations{
    "animation_tap.mp3", "Tap", "Idle_EB", "Idle", 1, 1.6666f, 1.3333f, 2.6666f, 3.3332f};

// ---- buttons ----
inline constexpr int kPopupZ = 10000;
inline constexpr int kPlayParticlesZ = 100000;
// How long each button holds the screen busy (Play: until the screen is replaced).
struct BusyTimes {
    float play, popup, share, backKey;
};
inline constexpr BusyTimes kBusy{1000.0f, 2.0f, 3.5f, 3.5f};
// Play leaves this long after the tap, through a round fade of kMapFade.
inline constexpr float kNevigateDelay = 1.5f;
inline constexpr float kMapFade = 1.5f;
inline constexpr const char* kShareFile = "Image_Save.png";
inline constexpr float kShareMoreButtonDelay = 2.0f;
// hideOnShare undoes the tall layout only when its offset is larger than this.
inline constexpr float kTallOffsetFloor = 10.0f;

}  // namespace mainscreen
