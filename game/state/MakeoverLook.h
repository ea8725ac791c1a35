#pragma once
#include <cstdint>

// The girl's current look, shared by make-up, dress-up and the photo booth. Item numbers are 1-based panel
// items (0 = nothing picked, which selects picture 0 of a layer's pattern); hues are radians (0 = untinted).

extern int32_t SkinFlag;
extern int32_t EyeBallFlag;
extern int32_t EyeShadowFlag;
extern int32_t EyeLashFlag;
extern int32_t LipFlag;
extern int32_t BlushFlag;
extern int32_t HairFlag;
extern int32_t EaringFlag;
extern int32_t ShoesFlag;
extern int32_t NecklessFlag;
extern int32_t DressFlag;
extern int32_t BracletFlag;
extern int32_t wingsFlag;
extern int32_t HandObjFlag;
extern int32_t DrawMAskFlag;
// The photo booth's first background picture number.
extern int32_t WhichBackground;

extern float wingFlagcolor;
extern float HairFlagcolor;
extern float DressFlagcolor;
extern float EaringFlagColor;
extern float NecklessFlagColor;
extern float DrawmaskGlagColor;
extern float bracelateColorFlag;
extern float ShoesColorFlag;
extern float HandObjColorFlag;

// Starts a new makeover: every item number and hue back to 0, WhichBackground back to 1.
void ResetMakeoverLook();
