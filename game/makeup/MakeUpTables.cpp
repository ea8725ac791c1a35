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

}  // namespace makeup
