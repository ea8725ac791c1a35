#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "game/allclasses/NumberedRow.h"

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
inline constexpr float kEntryLock = 2.0f;
inline constexpr const char* kSofaPicture = "HV_BG_sofa.png";
// The sofa sits this far below the window centre.
inline constexpr float kSofaDrop = 230.0f;
inline constexpr const char* kToolPanelPicture = "HV_Tool_Panel.png";
inline const engine::Vec2 kToolPanelAnchor{0.5f, 0.0f};
inline const engine::Vec2 kToolPanelPosition{384.0f, -20.0f};

// ---- the girl's face parts, added to the character layer in this order ----
struct FacePart {
    // Picture of the part.
    const char* picture = nullptr;
    // Its entry in the hair-layout table.
    const char* tableEntry = nullptr;
    // Drawn mirrored (the second eye lens).
    bool mirrored = false;
};
inline constexpr std::size_t kFacePartCount = 8;
inline constexpr std::array<FacePart, kFacePartCount> kFaceParts = {{
    {.picture = "HV_Character_EyeWhitePart.png", .tableEntry = "Character_EyeWhitePart"},
    {.picture = "HV_Character_EyeLance.png", .tableEntry = "Character_EyeLance1"},
    {.picture = "HV_Character_EyeLance.png", .tableEntry = "Character_EyeLance2", .mirrored = true},
    {.picture = "HV_Character_Body.png", .tableEntry = "Character_Body"},
    {.picture = "HV_Eyebrow_Normal.png", .tableEntry = "Character_EyeBrow"},
    {.picture = "HV_Lips_Normal.png", .tableEntry = "Character_Lips"},
    {.picture = "HV_Character_eyelash.png", .tableEntry = "Character_EyeLash"},
    {.picture = "HV_Character_openEye.png", .tableEntry = "Character_EyeAnimation"},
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
    int32_t first = 0;
    int32_t last = 0;
    float dx = 0.0f;
    float dy = 0.0f;
};
// Front roots raised over the forehead, applied in order (7..20 get both).
inline constexpr std::array<RootShift, 2> kFrontRise = {
    {{.first = 5, .last = 22, .dy = 5}, {.first = 7, .last = 20, .dy = 5}}};
// Tall screens: a root above this y drops by kTallDrop, close to where the 0.8 squeeze takes the face.
inline constexpr float kTallDropAbove = 570.0f;
inline constexpr float kTallDrop = 47.0f;
// Tall screens: front roots that come back up after the drop, in order.
inline constexpr std::array<RootShift, 3> kFrontTallShift = {
    {{.first = 0, .last = 25, .dy = 10}, {.first = 28, .last = 67, .dy = 10}, {.first = 30, .last = 30, .dx = 3}}};
// Single front roots nudged sideways, on every screen.
inline constexpr std::array<RootShift, 2> kFrontNudge = {
    {{.first = 31, .last = 31, .dx = 5}, {.first = 46, .last = 46, .dx = -5}}};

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
// The press squeeze of an exit: to these shares of the canvas scale (y also times the tool scale) and back, each
// half this long.
inline constexpr float kExitSqueezeSeconds = 0.1f;
inline const engine::Vec2 kExitSqueeze{0.85f, 0.75f};
inline constexpr float kHomeFade = 1.0f;
inline constexpr float kNextFade = 1.5f;
inline constexpr float kBackKeyFade = 1.0f;
inline constexpr const char* kExitSound = "Other button.mp3";
inline constexpr const char* kOpeningVoice = "I NEED TO VISIT THE SALON FOR MY LONG HAIR .mp3";

// ---- moods and the blowing face ----
// A face of the girl: her eyebrows' and lips' pictures, and the sound it sometimes makes (null: none).
struct Mood {
    const char* eyebrows = nullptr;
    const char* lips = nullptr;
    const char* sound = nullptr;
};
inline constexpr Mood kHappyMood{.eyebrows = "HV_Eyebrow_Happy.png", .lips = "HV_Lips_Happy.png", .sound = "G2.mp3"};
inline constexpr Mood kAngryMood{.eyebrows = "HV_Eyebrow_Angry.png", .lips = "HV_Lips_Angry.png", .sound = "G1.mp3"};
inline constexpr Mood kSadMood{.eyebrows = "HV_Eyebrow_Sad.png", .lips = "HV_Lips_Angry.png"};
inline constexpr Mood kNormalMood{.eyebrows = "HV_Eyebrow_Normal.png", .lips = "HV_Lips_Normal.png"};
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
    std::array<const char*, 2> start{};
    std::array<const char*, 3> end{};
    float step = 0.0f;
};
inline constexpr BlowingPart kBlowingLashes{
    .start = {"salon_eyeani_3.png", "salon_eyeani_4.png"},
    .end = {"salon_eyeani_4.png", "salon_eyeani_3.png", "HV_Character_eyelash.png"},
    .step = 0.1f};
inline constexpr BlowingPart kBlowingLips{.start = {"Lips_Blow_1.png", "Lips_Blow_2.png"},
                                          .end = {"Lips_Blow_2.png", "Lips_Blow_1.png", "HV_Lips_Normal.png"},
                                          .step = 0.1f};
inline constexpr BlowingPart kBlowingBrows{
    .start = {"Blow_1.png", "Blow_2.png"}, .end = {"Blow_2.png", "Blow_1.png", "HV_Eyebrow_Normal.png"}, .step = 0.05f};
// The dryer's own sound, from the finger's touch down; each strand flutters at a frame delay of base + spread x u.
inline constexpr const char* kDryerSound = "hair dryer.mp3";
inline constexpr float kFlutterBase = 0.05f;
inline constexpr float kFlutterSpread = 0.15f;

// ---- the default hairstyle ----
struct DefaultStrand {
    // Degrees, clockwise; 180 hangs straight down.
    float rotation = 180.0f;
    // Vertical scale over POSY; 1 is full length.
    float length = 1.0f;
    // Style code: 1 straight, 3 soft curl.
    int32_t style = 1;
};
// By strand index: long brown hair with a fringe, soft curls at the ends of the sides.
inline constexpr std::size_t kDefaultFrontCount = 79;
inline constexpr std::size_t kDefaultBackCount = 54;
inline constexpr std::array<DefaultStrand, kDefaultFrontCount> kDefaultFront = {{
    {.rotation = 201.524338f, .length = 0.631579f, .style = 3},  // 0
    {.rotation = 202.402985f, .length = 0.659280f, .style = 3},  // 1
    {.rotation = 203.294189f, .length = 0.695291f, .style = 3},  // 2
    {.rotation = 204.380402f, .length = 0.703601f, .style = 3},  // 3
    {.rotation = 205.496979f, .length = 0.722992f, .style = 3},  // 4
    {.rotation = 205.516388f, .length = 0.772853f, .style = 1},  // 5
    {.rotation = 205.223053f, .length = 0.842105f, .style = 1},  // 6
    {.rotation = 203.695099f, .length = 0.900277f, .style = 1},  // 7
    {.rotation = 201.688004f, .length = 1.000000f, .style = 1},  // 8
    {.rotation = 199.928513f, .length = 0.293629f, .style = 1},  // 9
    {.rotation = 197.421356f, .length = 0.318560f, .style = 1},  // 10
    {.rotation = 193.976944f, .length = 0.343490f, .style = 1},  // 11
    {.rotation = 189.461182f, .length = 0.368421f, .style = 1},  // 12
    {.rotation = 184.742783f, .length = 0.393352f, .style = 1},  // 13
    {.rotation = 179.467255f, .length = 0.418283f, .style = 1},  // 14
    {.rotation = 173.631943f, .length = 0.407202f, .style = 1},  // 15
    {.rotation = 168.440063f, .length = 0.385042f, .style = 1},  // 16
    {.rotation = 164.020966f, .length = 0.360111f, .style = 1},  // 17
    {.rotation = 160.483383f, .length = 0.324100f, .style = 1},  // 18
    {.rotation = 158.039337f, .length = 0.299169f, .style = 1},  // 19
    {.rotation = 155.487900f, .length = 0.271468f, .style = 1},  // 20
    {.rotation = 153.598206f, .length = 0.717452f, .style = 1},  // 21
    {.rotation = 153.119019f, .length = 0.662050f, .style = 1},  // 22
    {.rotation = 151.899048f, .length = 0.584488f, .style = 1},  // 23
    {.rotation = 153.084290f, .length = 0.565097f, .style = 3},  // 24
    {.rotation = 154.375458f, .length = 0.540166f, .style = 3},  // 25
    {.rotation = 155.497253f, .length = 0.537396f, .style = 3},  // 26
    {.rotation = 156.584229f, .length = 0.518006f, .style = 3},  // 27
    {.rotation = 153.064697f, .length = 0.612188f, .style = 1},  // 28
    {.rotation = 151.876038f, .length = 0.639889f, .style = 1},  // 29
    {.rotation = 151.862915f, .length = 0.692521f, .style = 1},  // 30
    {.rotation = 152.379852f, .length = 0.745152f, .style = 1},  // 31
    {.rotation = 153.622498f, .length = 0.831025f, .style = 1},  // 32
    {.rotation = 155.256424f, .length = 0.925208f, .style = 1},  // 33
    {.rotation = 158.017456f, .length = 0.376731f, .style = 1},  // 34
    {.rotation = 161.483063f, .length = 0.409972f, .style = 1},  // 35
    {.rotation = 166.098083f, .length = 0.432133f, .style = 1},  // 36
    {.rotation = 171.666321f, .length = 0.451524f, .style = 1},  // 37
    {.rotation = 177.965775f, .length = 0.468144f, .style = 1},  // 38
    {.rotation = 184.043701f, .length = 0.445983f, .style = 1},  // 39
    {.rotation = 189.782593f, .length = 0.443213f, .style = 1},  // 40
    {.rotation = 194.744354f, .length = 0.398892f, .style = 1},  // 41
    {.rotation = 198.829193f, .length = 0.379501f, .style = 1},  // 42
    {.rotation = 201.973785f, .length = 1.000000f, .style = 1},  // 43
    {.rotation = 204.227509f, .length = 1.000000f, .style = 1},  // 44
    {.rotation = 205.568665f, .length = 0.955679f, .style = 1},  // 45
    {.rotation = 206.563889f, .length = 0.886427f, .style = 1},  // 46
    {.rotation = 207.120331f, .length = 0.770083f, .style = 1},  // 47
    {.rotation = 206.262680f, .length = 0.761773f, .style = 1},  // 48
    {.rotation = 205.408447f, .length = 0.745152f, .style = 3},  // 49
    {.rotation = 206.833252f, .length = 0.869806f, .style = 1},  // 50
    {.rotation = 206.564697f, .length = 0.952909f, .style = 1},  // 51
    {.rotation = 206.054321f, .length = 1.000000f, .style = 1},  // 52
    {.rotation = 204.261505f, .length = 1.000000f, .style = 1},  // 53
    {.rotation = 201.849243f, .length = 1.000000f, .style = 1},  // 54
    {.rotation = 197.722107f, .length = 0.440443f, .style = 1},  // 55
    {.rotation = 193.104065f, .length = 0.457064f, .style = 1},  // 56
    {.rotation = 187.956665f, .length = 0.470914f, .style = 1},  // 57
    {.rotation = 181.574387f, .length = 0.495845f, .style = 1},  // 58
    {.rotation = 175.262360f, .length = 0.504155f, .style = 1},  // 59
    {.rotation = 169.777939f, .length = 0.490305f, .style = 1},  // 60
    {.rotation = 164.744888f, .length = 0.473684f, .style = 1},  // 61
    {.rotation = 160.763962f, .length = 0.457064f, .style = 1},  // 62
    {.rotation = 157.216675f, .length = 0.429363f, .style = 1},  // 63
    {.rotation = 154.092377f, .length = 0.936288f, .style = 1},  // 64
    {.rotation = 152.713501f, .length = 0.897507f, .style = 1},  // 65
    {.rotation = 152.171432f, .length = 0.817174f, .style = 1},  // 66
    {.rotation = 152.319916f, .length = 0.786704f, .style = 1},  // 67
    {.rotation = 155.446289f, .length = 0.437673f, .style = 1},  // 68
    {.rotation = 158.145920f, .length = 0.462604f, .style = 1},  // 69
    {.rotation = 161.564484f, .length = 0.501385f, .style = 1},  // 70
    {.rotation = 166.120987f, .length = 0.523546f, .style = 1},  // 71
    {.rotation = 171.823273f, .length = 0.537396f, .style = 1},  // 72
    {.rotation = 178.262894f, .length = 0.554017f, .style = 1},  // 73
    {.rotation = 185.505463f, .length = 0.554017f, .style = 1},  // 74
    {.rotation = 191.634064f, .length = 0.531856f, .style = 1},  // 75
    {.rotation = 197.448578f, .length = 0.493075f, .style = 1},  // 76
    {.rotation = 201.265472f, .length = 1.000000f, .style = 1},  // 77
    {.rotation = 204.069412f, .length = 1.000000f, .style = 1},  // 78
}};
inline constexpr std::array<DefaultStrand, kDefaultBackCount> kDefaultBack = {{
    {.rotation = 199.890411f, .length = 0.673130f, .style = 3},  // 0
    {.rotation = 201.097473f, .length = 0.684211f, .style = 3},  // 1
    {.rotation = 202.396042f, .length = 0.695291f, .style = 3},  // 2
    {.rotation = 203.716705f, .length = 0.700831f, .style = 3},  // 3
    {.rotation = 204.998367f, .length = 0.734072f, .style = 3},  // 4
    {.rotation = 206.039719f, .length = 0.770083f, .style = 1},  // 5
    {.rotation = 206.882690f, .length = 0.770083f, .style = 1},  // 6
    {.rotation = 207.748825f, .length = 0.800554f, .style = 1},  // 7
    {.rotation = 207.739487f, .length = 0.853186f, .style = 1},  // 8
    {.rotation = 207.627213f, .length = 0.925208f, .style = 1},  // 9
    {.rotation = 207.085327f, .length = 1.000000f, .style = 1},  // 10
    {.rotation = 205.886612f, .length = 1.000000f, .style = 1},  // 11
    {.rotation = 204.102722f, .length = 1.000000f, .style = 1},  // 12
    {.rotation = 200.734100f, .length = 1.000000f, .style = 1},  // 13
    {.rotation = 195.226349f, .length = 0.512465f, .style = 1},  // 14
    {.rotation = 188.665680f, .length = 0.531856f, .style = 1},  // 15
    {.rotation = 181.067169f, .length = 0.554017f, .style = 1},  // 16
    {.rotation = 173.311615f, .length = 0.554017f, .style = 1},  // 17
    {.rotation = 166.451874f, .length = 0.534626f, .style = 1},  // 18
    {.rotation = 160.579071f, .length = 0.512465f, .style = 1},  // 19
    {.rotation = 156.502609f, .length = 0.476454f, .style = 1},  // 20
    {.rotation = 154.367615f, .length = 1.000000f, .style = 1},  // 21
    {.rotation = 152.678452f, .length = 0.905817f, .style = 1},  // 22
    {.rotation = 151.549850f, .length = 0.814404f, .style = 1},  // 23
    {.rotation = 151.405487f, .length = 0.761773f, .style = 1},  // 24
    {.rotation = 151.281891f, .length = 0.706371f, .style = 1},  // 25
    {.rotation = 151.417450f, .length = 0.653740f, .style = 1},  // 26
    {.rotation = 151.986786f, .length = 0.620499f, .style = 1},  // 27
    {.rotation = 153.074738f, .length = 0.587258f, .style = 3},  // 28
    {.rotation = 154.120850f, .length = 0.559557f, .style = 3},  // 29
    {.rotation = 155.265411f, .length = 0.551247f, .style = 3},  // 30
    {.rotation = 156.450928f, .length = 0.537396f, .style = 3},  // 31
    {.rotation = 157.694092f, .length = 0.523546f, .style = 3},  // 32
    {.rotation = 159.321167f, .length = 0.537396f, .style = 3},  // 33
    {.rotation = 160.962341f, .length = 0.562327f, .style = 3},  // 34
    {.rotation = 162.616150f, .length = 0.559557f, .style = 3},  // 35
    {.rotation = 164.649719f, .length = 0.567867f, .style = 3},  // 36
    {.rotation = 166.820343f, .length = 0.559557f, .style = 3},  // 37
    {.rotation = 169.053238f, .length = 0.554017f, .style = 3},  // 38
    {.rotation = 171.004303f, .length = 0.531856f, .style = 3},  // 39
    {.rotation = 172.971680f, .length = 0.509695f, .style = 3},  // 40
    {.rotation = 175.182053f, .length = 0.490305f, .style = 3},  // 41
    {.rotation = 177.196960f, .length = 0.468144f, .style = 3},  // 42
    {.rotation = 179.359116f, .length = 0.465374f, .style = 3},  // 43
    {.rotation = 181.076904f, .length = 0.484765f, .style = 3},  // 44
    {.rotation = 198.268860f, .length = 0.656510f, .style = 3},  // 45
    {.rotation = 196.625671f, .length = 0.662050f, .style = 3},  // 46
    {.rotation = 195.114746f, .length = 0.642659f, .style = 3},  // 47
    {.rotation = 192.894882f, .length = 0.639889f, .style = 3},  // 48
    {.rotation = 191.009430f, .length = 0.628809f, .style = 3},  // 49
    {.rotation = 189.216614f, .length = 0.603878f, .style = 3},  // 50
    {.rotation = 186.887970f, .length = 0.581717f, .style = 3},  // 51
    {.rotation = 184.754974f, .length = 0.540166f, .style = 3},  // 52
    {.rotation = 183.047058f, .length = 0.509695f, .style = 3},  // 53
}};
// Every strand's tint in the default hairstyle: brown.
inline const engine::Color3B kDefaultHairTint{129, 60, 40};

// The pictures of a strand style: still, and its flutter frame (the dryer).
struct StyleRow {
    const char* picture = nullptr;
    const char* flutter = nullptr;
};
// Style codes 1..3: straight, curl, soft curl.
inline constexpr std::array<StyleRow, 3> kStyles = {{
    {.picture = "HV_Straight_Hair_1.png", .flutter = "HV_Straight_Hair_2.png"},
    {.picture = "HV_Curl_Hair_1.png", .flutter = "HV_Curl_Hair_2.png"},
    {.picture = "HV_Soft_Curl_Hair_1.png", .flutter = "HV_Soft_Curl_Hair_2.png"},
}};
// A style's picture and its flutter frame; null for an unknown code.
inline const char* stylePicture(int32_t style) { return numberedRow(kStyles, style).picture; }
inline const char* styleFlutterPicture(int32_t style) { return numberedRow(kStyles, style).flutter; }

}  // namespace hairsalon
