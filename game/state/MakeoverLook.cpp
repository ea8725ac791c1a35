/*
 * Keeps the look in plain globals whose load values equal those ResetMakeoverLook assigns, so the
 * first makeover starts like any later one.
 */
#include "game/state/MakeoverLook.h"

int32_t SkinFlag = 0;
int32_t EyeBallFlag = 0;
int32_t EyeShadowFlag = 0;
int32_t EyeLashFlag = 0;
int32_t LipFlag = 0;
int32_t BlushFlag = 0;
int32_t HairFlag = 0;
int32_t EaringFlag = 0;
int32_t ShoesFlag = 0;
int32_t NecklessFlag = 0;
int32_t DressFlag = 0;
int32_t BracletFlag = 0;
int32_t wingsFlag = 0;
int32_t HandObjFlag = 0;
int32_t DrawMAskFlag = 0;
int32_t WhichBackground = 1;

float wingFlagcolor = 0.0f;
float HairFlagcolor = 0.0f;
float DressFlagcolor = 0.0f;
float EaringFlagColor = 0.0f;
float NecklessFlagColor = 0.0f;
float DrawmaskGlagColor = 0.0f;
float bracelateColorFlag = 0.0f;
float ShoesColorFlag = 0.0f;
float HandObjColorFlag = 0.0f;

// Each variable is reset by name, so a new item or hue needs a line here as well as its
// definition, or its last value carries over. After HairFlag 4 with HairFlagcolor 1.2, for
// example, both are back at 0.
void ResetMakeoverLook() {
    SkinFlag = 0;
    EyeBallFlag = 0;
    EyeShadowFlag = 0;
    EyeLashFlag = 0;
    LipFlag = 0;
    BlushFlag = 0;
    HairFlag = 0;
    EaringFlag = 0;
    ShoesFlag = 0;
    NecklessFlag = 0;
    DressFlag = 0;
    BracletFlag = 0;
    wingsFlag = 0;
    HandObjFlag = 0;
    DrawMAskFlag = 0;
    WhichBackground = 1;
    wingFlagcolor = 0.0f;
    HairFlagcolor = 0.0f;
    DressFlagcolor = 0.0f;
    EaringFlagColor = 0.0f;
    NecklessFlagColor = 0.0f;
    DrawmaskGlagColor = 0.0f;
    bracelateColorFlag = 0.0f;
    ShoesColorFlag = 0.0f;
    HandObjColorFlag = 0.0f;
}
