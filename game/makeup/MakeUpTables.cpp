#include "game/makeup/MakeUpTables.h"

#include "game/makeup/MakeUp.h"
#include "game/state/MakeoverLook.h"

namespace makeup {

// Insertion order is drawing order at equal z: the eye white and eyeball under the face, the hair over the
// necklace, the earrings over everything.
const std::array<FaceLayerRow, kFaceLayerCount> FaceLayerTable = {{
    {.picture = "HairSapWhite.png", .plain = &MakeUp::whiteSprite, .position = {386.0f, 561.92f}},
    {.picture = "MUpBallUse%d.png",
     .item = &EyeBallFlag,
     .lastItem = lookitems::kEyeLenses,
     .plain = &MakeUp::eyeBallSprite,
     .position = {388.99f, 558.92f}},
    {.picture = "HairSpaCharacter_%d.png",
     .item = &SkinFlag,
     .lastItem = lookitems::kSkinTones,
     .plain = &MakeUp::faceSprite,
     .position = {387.99f, 474.06f}},
    {.picture = "MUpBlusUse%d.png",
     .item = &BlushFlag,
     .lastItem = lookitems::kBlushes,
     .plain = &MakeUp::blushSprite,
     .position = {386.0f, 482.0f}},
    {.picture = "MkLipsUse%d.png",
     .item = &LipFlag,
     .lastItem = lookitems::kLipShades,
     .plain = &MakeUp::lipsSprite,
     .position = {383.0f, 435.13f}},
    {.picture = "MkShadow%d.png",
     .item = &EyeShadowFlag,
     .lastItem = lookitems::kEyeShadows,
     .plain = &MakeUp::eyeShadowSprite,
     .position = {386.0f, 569.9f}},
    {.picture = "SV_Char1Part5.png", .plain = &MakeUp::part5Sprite, .position = {386.0f, 558.42f}},
    {.picture = "MUpLashUse%d.png",
     .item = &EyeLashFlag,
     .lastItem = lookitems::kEyeLashes,
     .plain = &MakeUp::lashSprite,
     .position = {386.0f, 568.91f}},
    {.picture = "MUpBrowUse.png", .plain = &MakeUp::browSprite, .position = {387.99f, 608.84f}},
    {.picture = "MkNecklesUse%d.png",
     .item = &NecklessFlag,
     .lastItem = lookitems::kNecklaces,
     .hue = &NecklessFlagColor,
     .tinted = &MakeUp::necklaceSprite,
     .position = {388.99f, 145.6f}},
    {.picture = "MkHairUse%d.png",
     .item = &HairFlag,
     .lastItem = lookitems::kHairStyles,
     .hue = &HairFlagcolor,
     .tinted = &MakeUp::hairSprite,
     .position = {382.0f, 384.19f}},
    {.picture = "MUpEaringUse%d.png",
     .item = &EaringFlag,
     .lastItem = lookitems::kEarrings,
     .hue = &EaringFlagColor,
     .tinted = &MakeUp::earringSprite,
     .position = {387.99f, 397.19f},
     .z = 1},
}};

using enum SliderOnOpen;
using enum SliderOnPutOn;
using enum ShowOnPutOn;

// Eye lenses, lips, eye shadow, blush and lashes set the slider's value to 0 on put-on and take-off like the
// tintable three; with their category open that tints nothing.
const std::array<CategoryRow, kCategoryCount> kCategories = {{
    // clang-format off
    // skin tone
    {{{384, 96}, {0, 5}}, {7, 4, 135, {713, 751}, 90, "Skin_Tone_Color_Chenge_%d.png"},
     "choose your favourite skin tone.mp3", kSkin, &SkinFlag, nullptr,
     {kNever, true, kLeave, false, false}, {kAsIs, true, false, 0, 3}},
    // hair
    {{{260, 110}, {-5, 0}}, {10, 2, 250, {713, 650}, 90, "MkEyeHairThum%d.png"},
     "CHOOSE A NICE HAIR STYLE.mp3", kHair, &HairFlag, &HairFlagcolor,
     {kAlways, false, kZeroWhenTinted, false, true}, {kAsIs, true, false, 350, 3}},
    // eye lenses
    {{{510, 110}, {-15, -5}}, {10, 4, 135, {713, 751}, 100, "MUpBallThumb%d.png"},
     "select the eye lenses.mp3", kEyeBall, &EyeBallFlag, nullptr,
     {kNever, true, kZero, false, true}, {kAsIs, true, false, 0, 3}},
    // lips
    {{{270, 129}, {0, -5}}, {9, 3, 170, {715, 725}, 100, "MkLipsthumb%d.png"},
     "pick a nice lip stick shade.mp3", kLips, &LipFlag, nullptr,
     {kNever, true, kZero, false, true}, {kAsIs, true, false, 0, 3}},
    // eye shadow
    {{{500, 110}, {0, -5}}, {15, 3, 155, {720, 701}, 100, "MkShadowThumb%d.png"},
     "select a beautiful eye shadow.mp3", kEyeShadow, &EyeShadowFlag, nullptr,
     {kNever, true, kZero, false, true}, {kWithBurst, false, true, 0, 1}},
    // blush
    {{{270, 110}, {0, -5}}, {10, 3, 155, {720, 701}, 100, "MUpBlusThumb%d.png"},
     "select a nice shade of blusher.mp3", kBlush, &BlushFlag, nullptr,
     {kNever, true, kZero, false, true}, {kAtOnce, true, true, 0, 1}},
    // eye lashes
    {{{500, 127}, {0, -5}}, {11, 4, 130, {715, 751}, 100, "MkEyeLashThum%d.png"},
     "pick the eye lashes.mp3", kLashes, &EyeLashFlag, nullptr,
     {kNever, true, kZero, false, true}, {kAsIs, true, false, 0, 3}},
    // earrings
    {{{270, 125}, {0, 0}}, {15, 3, 190, {715, 730}, 100, "MUpEaringThumb%d.png"},
     "SELECT THE EAR RINGS .mp3", kEarrings, &EaringFlag, &EaringFlagColor,
     {kWhenWorn, true, kZero, true, true}, {kAtOnce, true, true, 0, 1}},
    // necklace
    {{{500, 132}, {0, 0}}, {12, 3, 170, {715, 721}, 100, "MkNecklesThumb%d.png"},
     "select beautiful neckless.mp3", kNecklace, &NecklessFlag, &NecklessFlagColor,
     {kWhenWorn, true, kZero, true, true}, {kAtOnce, false, true, 0, 3}},
    // clang-format on
}};

}  // namespace makeup
