#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

// The salon's set-up data: where each part of the scene goes, its pictures and z orders, the bottle tints and the
// default hairstyle. Positions are design units of the 768 x 1024 canvas.
namespace hairsalon {

// ---- z orders ----
inline constexpr int kBackdropZ = 0;
inline constexpr int kBackHairZ = 0;
inline constexpr int kCharacterLayerZ = 1;
inline constexpr int kFacePartZ = 1;
inline constexpr int kFrontHairZ = 2;
inline constexpr int kExitZ = 1000;
inline constexpr int kDropBatchZ = 6002;
inline constexpr int kBubbleBatchZ = 6003;
inline constexpr int kShadowZ = 6009;
inline constexpr int kToolPanelZ = 6009;
inline constexpr int kBottleGlassZ = 6009;
inline constexpr int kToolZ = 6010;
inline constexpr int kBottleLiquidZ = 6010;
inline constexpr int kEmitterZ = 6010;
inline constexpr int kPageButtonZ = 6011;
inline constexpr int kShowerEmitterZ = 6012;
inline constexpr int kWorkingPictureZ = 6013;
inline constexpr int kHintHandZ = 6013;
inline constexpr int kTouchDotZ = -1000;

// ---- backdrop and panel ----
inline constexpr const char* kBackgroundPicture = "HV_Background.png";
// The busy lock at entry: touches are ignored this long.
inline constexpr float kEntryBusySeconds = 2.0f;
inline constexpr const char* kSofaPicture = "HV_BG_sofa.png";
// The sofa sits this far below the window centre.
inline constexpr float kSofaDrop = 230.0f;
inline constexpr const char* kToolPanelPicture = "HV_Tool_Panel.png";
inline const engine::Vec2 kToolPanelAnchor{0.5f, 0.0f};
inline const engine::Vec2 kToolPanelPosition{384.0f, -20.0f};

// ---- the girl's face parts, added to the character layer in this order ----
struct FacePart {
    // Picture of the part.
    const char* picture;
    // Its entry in the hair-layout table.
    const char* tableEntry;
    // Drawn mirrored (the second eye lens).
    bool mirrored;
};
inline constexpr std::size_t kFacePartCount = 8;
inline constexpr std::array<FacePart, kFacePartCount> kFaceParts = {{
    {"HV_Character_EyeWhitePart.png", "Character_EyeWhitePart", false},
    {"HV_Character_EyeLance.png", "Character_EyeLance1", false},
    {"HV_Character_EyeLance.png", "Character_EyeLance2", true},
    {"HV_Character_Body.png", "Character_Body", false},
    {"HV_Eyebrow_Normal.png", "Character_EyeBrow", false},
    {"HV_Lips_Normal.png", "Character_Lips", false},
    {"HV_Character_eyelash.png", "Character_EyeLash", false},
    {"HV_Character_openEye.png", "Character_EyeAnimation", false},
}};

// ---- foam and drop batches, page buttons ----
inline constexpr const char* kDropPicture = "HV_sprywater.png";
inline constexpr const char* kBubblePicture = "HV_ShampooBubble.png";
inline constexpr int kBatchCapacity = 500;
inline constexpr const char* kPageNextPicture = "HV_Next_Button.png";
inline constexpr const char* kPagePrevPicture = "HV_Prev_Button.png";
inline const engine::Vec2 kPageNextPosition{718.0f, 250.0f};
inline const engine::Vec2 kPagePrevPosition{50.0f, 250.0f};

// ---- tools, shadows, the hint hand ----
inline constexpr const char* kShadowPicture = "HairSalon_Shadow.png";
inline const engine::Vec2 kToolShadowParking{17445550.0f, 200.0f};
inline const engine::Vec2 kBottleShadowParking{17445550.0f, 216.0f};
inline constexpr const char* kHintHandPicture = "HV_HairSalonHand.png";
inline const engine::Vec2 kHintHandPosition{380.0f, 387.0f};
inline constexpr float kHintHandScale = 0.7f;
inline constexpr float kHintHandRotation = 20.0f;
// The hint: the hand jumps to its start, shows, blinks three times and glides to its end, with a burst kHintBurstRise
// above it after the blinks and after the glide.
inline const engine::Vec2 kHintStart{152.0f, 499.0f};
inline const engine::Vec2 kHintEnd{639.0f, 672.0f};
inline constexpr float kHintJumpSeconds = 0.001f;
inline constexpr float kHintBlinkSeconds = 0.8f;
inline constexpr int kHintBlinks = 3;
inline constexpr float kHintGlideSeconds = 1.0f;
inline constexpr const char* kHintParticles = "TapPartical.plist";
inline constexpr float kHintBurstRise = 50.0f;
inline constexpr int kHintBurstZ = 6011;

// ---- colour bottles ----
inline constexpr const char* kBottleLiquidPicture = "HV_Color_Bottle_Part2.png";
inline constexpr const char* kBottleGlassPicture = "HV_Color_Bottle_Part1.png";
// Where the bottles wait before the panel places them: x, and y = kBottleStartY x POSY - kBottleStartDrop.
inline constexpr float kBottleStartX = 627.0f;
inline constexpr float kBottleStartY = 113.0f;
inline constexpr float kBottleStartDrop = 500.0f;

// ---- working pictures and emitters ----
inline constexpr const char* kTouchDotPicture = "HV_Black_Dot.png";
inline const engine::Vec2 kTouchDotPosition{650.0f, 100.0f};
inline constexpr const char* kShampooHandPicture = "HV_ShampooHand.png";
inline constexpr const char* kTowelPicture = "HV_Towel_On_Face.png";
inline constexpr const char* kShowerHeadPicture = "SV_Panel_Shower_Use.png";
inline const engine::Vec2 kShowerHeadAnchor{1.0f, 0.3f};
inline const engine::Vec2 kWorkingParking{65445552.0f, 100.0f};
inline constexpr const char* kShowerParticles = "shower_view1_particle.plist";
inline constexpr const char* kDryerParticles = "drier.plist";
inline constexpr const char* kMagicParticles = "magic.plist";
inline const engine::Vec2 kEmitterParking{65445552.0f, 1005445.0f};

// ---- strands ----
// Every strand starts straight; the default hairstyle then restyles it.
inline constexpr const char* kStartStrandPicture = "HV_Straight_Hair_1.png";
// Where a strand's root sits in its picture.
inline const engine::Vec2 kFrontStrandAnchor{0.5f, 0.05f};
inline const engine::Vec2 kBackStrandAnchor{0.5f, 0.04f};
// A shift of the roots of strands first..last (inclusive), in design units.
struct RootShift {
    int32_t first;
    int32_t last;
    float dx;
    float dy;
};
// Front roots raised over the forehead, applied in order (7..20 get both).
inline constexpr std::array<RootShift, 2> kFrontRise = {{{5, 22, 0, 5}, {7, 20, 0, 5}}};
// Tall screens: a root above this y drops by kTallDrop, close to where the 0.8 squeeze takes the face.
inline constexpr float kTallDropAbove = 570.0f;
inline constexpr float kTallDrop = 47.0f;
// Tall screens: front roots that come back up after the drop, in order.
inline constexpr std::array<RootShift, 3> kFrontTallShift = {{{0, 25, 0, 10}, {28, 67, 0, 10}, {30, 30, 3, 0}}};
// Single front roots nudged sideways, on every screen.
inline constexpr std::array<RootShift, 2> kFrontNudge = {{{31, 31, 5, 0}, {46, 46, -5, 0}}};

// ---- the first moments ----
// Set-up blows the dryer once from here, to give the front strands their first drawing order.
inline const engine::Vec2 kSetUpDryerPoint{283.0f, 1003.0f};
inline constexpr float kOpeningVoiceDelay = 1.0f;
inline constexpr float kBackKeyDelay = 3.0f;
inline constexpr float kMoodInterval = 3.0f;
inline constexpr float kHintInterval = 6.0f;
// The shampoo held at the start rocks between these rotations, a second each way, after a small lift.
inline constexpr float kRockAngle = 10.0f;
inline constexpr float kRockSeconds = 1.0f;
inline constexpr float kLiftSeconds = 0.3f;
inline constexpr float kLift = 1.0f;
inline const engine::Vec2 kHeldAnchor{0.5f, 0.3f};

// ---- exits ----
inline constexpr const char* kHomePicture = "Setting_2_11.png";
inline constexpr const char* kNextPicture = "Setting_next.png";
inline const engine::Vec2 kHomePosition{70.0f, 966.24f};
inline const engine::Vec2 kNextPosition{700.45f, 966.24f};
// A pressed exit carries this opacity until the scene leaves.
inline constexpr uint8_t kPressedOpacity = 254;
inline constexpr float kExitDelay = 0.5f;
inline constexpr float kHomeFade = 1.0f;
inline constexpr float kNextFade = 1.5f;
inline constexpr float kBackKeyFade = 1.0f;
inline constexpr const char* kExitSound = "Other button.mp3";
inline constexpr const char* kOpeningVoice = "I NEED TO VISIT THE SALON FOR MY LONG HAIR .mp3";

// ---- moods and the blowing face ----
// A face of the girl: her eyebrows' and lips' pictures, and the sound it sometimes makes (null: none).
struct Mood {
    const char* eyebrows;
    const char* lips;
    const char* sound;
};
inline constexpr Mood kHappyMood{"HV_Eyebrow_Happy.png", "HV_Lips_Happy.png", "G2.mp3"};
inline constexpr Mood kAngryMood{"HV_Eyebrow_Angry.png", "HV_Lips_Angry.png", "G1.mp3"};
inline constexpr Mood kSadMood{"HV_Eyebrow_Sad.png", "HV_Lips_Angry.png", nullptr};
inline constexpr Mood kNormalMood{"HV_Eyebrow_Normal.png", "HV_Lips_Normal.png", nullptr};
// A mood face lasts this long; its sound waits this long before another may play.
inline constexpr float kMoodSeconds = 1.0f;
inline constexpr float kMoodSoundLock = 3.0f;
inline constexpr const char* kOpenEyesPicture = "HV_Character_openEye.png";
inline constexpr const char* kClosedEyesPicture = "HV_Character_closeEye.png";
// A blink: lashes hidden and eyes shut for this long, each step.
inline constexpr float kBlinkStep = 0.15f;

// One face part while the dryer blows: the pictures it turns through as the blowing starts (the eyebrows loop them)
// and as it ends, back to its normal picture, each shown this long.
struct BlowingPart {
    std::array<const char*, 2> start;
    std::array<const char*, 3> end;
    float step;
};
inline constexpr BlowingPart kBlowingLashes{{"salon_eyeani_3.png", "salon_eyeani_4.png"},
                                            {"salon_eyeani_4.png", "salon_eyeani_3.png", "HV_Character_eyelash.png"},
                                            0.1f};
inline constexpr BlowingPart kBlowingLips{
    {"Lips_Blow_1.png", "Lips_Blow_2.png"}, {"Lips_Blow_2.png", "Lips_Blow_1.png", "HV_Lips_Normal.png"}, 0.1f};
inline constexpr BlowingPart kBlowingBrows{
    {"Blow_1.png", "Blow_2.png"}, {"Blow_2.png", "Blow_1.png", "HV_Eyebrow_Normal.png"}, 0.05f};
// The dryer's own sound, from the finger's touch down; each strand flutters at a frame delay of base + spread x u.
inline constexpr const char* kDryerSound = "hair dryer.mp3";
inline constexpr float kFlutterBase = 0.05f;
inline constexpr float kFlutterSpread = 0.15f;

// ---- the default hairstyle ----
struct DefaultStrand {
    // Degrees, clockwise; 180 hangs straight down.
    float rotation;
    // Vertical scale over POSY; 1 is full length.
    float length;
    // Style code: 1 straight, 3 soft curl.
    int32_t style;
};
inline constexpr std::size_t kDefaultFrontCount = 79;
inline constexpr std::size_t kDefaultBackCount = 54;
extern const std::array<DefaultStrand, kDefaultFrontCount> kDefaultFront;
extern const std::array<DefaultStrand, kDefaultBackCount> kDefaultBack;
// Every strand's tint in the default hairstyle: brown.
inline const engine::Color3B kDefaultHairTint{129, 60, 40};

// A style's picture and its flutter frame (the dryer); null for an unknown code.
const char* stylePicture(int32_t style);
const char* styleFlutterPicture(int32_t style);

}  // namespace hairsalon
