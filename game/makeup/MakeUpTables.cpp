#include "game/makeup/MakeUpTables.h"

#include "game/makeup/MakeUp.h"
#include "game/state/MakeoverLook.h"

namespace makeup {

// Insertion order is drawing order at equal z: the eye white and eyeball under the face, the hair over the
// necklace, the earrings over everything.
const std::array<FaceLayerRow, kFaceLayerCount> FaceLayerTable = {{
    {"HairSapWhite.png", nullptr, nullptr, &MakeUp::whiteSprite, nullptr, {386.0f, 561.92f}, 0},
    {"MUpBallUse%d.png", &EyeBallFlag, nullptr, &MakeUp::eyeBallSprite, nullptr, {388.99f, 558.92f}, 0},
    {"HairSpaCharacter_%d.png", &SkinFlag, nullptr, &MakeUp::faceSprite, nullptr, {387.99f, 474.06f}, 0},
    {"MUpBlusUse%d.png", &BlushFlag, nullptr, &MakeUp::blushSprite, nullptr, {386.0f, 482.0f}, 0},
    {"MkLipsUse%d.png", &LipFlag, nullptr, &MakeUp::lipsSprite, nullptr, {383.0f, 435.13f}, 0},
    {"MkShadow%d.png", &EyeShadowFlag, nullptr, &MakeUp::eyeShadowSprite, nullptr, {386.0f, 569.9f}, 0},
    {"SV_Char1Part5.png", nullptr, nullptr, &MakeUp::part5Sprite, nullptr, {386.0f, 558.42f}, 0},
    {"MUpLashUse%d.png", &EyeLashFlag, nullptr, &MakeUp::lashSprite, nullptr, {386.0f, 568.91f}, 0},
    {"MUpBrowUse.png", nullptr, nullptr, &MakeUp::browSprite, nullptr, {387.99f, 608.84f}, 0},
    {"MkNecklesUse%d.png", &NecklessFlag, &NecklessFlagColor, nullptr, &MakeUp::necklaceSprite, {388.99f, 145.6f}, 0},
    {"MkHairUse%d.png", &HairFlag, &HairFlagcolor, nullptr, &MakeUp::hairSprite, {382.0f, 384.19f}, 0},
    {"MUpEaringUse%d.png", &EaringFlag, &EaringFlagColor, nullptr, &MakeUp::earringSprite, {387.99f, 397.19f}, 1},
}};

}  // namespace makeup
