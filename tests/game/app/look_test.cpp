/*
 * Fills the global makeover state with non-zero values, calls ResetMakeoverLook and checks that
 * items and hues return to 0 and the background to 1. The globals are reached through two pointer
 * lists, so a new field is covered only once it is added there.
 */
#include <gtest/gtest.h>

#include "game/state/MakeoverLook.h"

namespace {

// Every item number and hue must be cleared, or an earlier makeover leaks into the next one.
TEST(MakeoverLook, ResetClearsEveryFieldAndStartsOnTheFirstBackground) {
    int32_t* items[] = {&SkinFlag,  &EyeBallFlag, &EyeShadowFlag, &EyeLashFlag, &LipFlag,
                        &BlushFlag, &HairFlag,    &EaringFlag,    &ShoesFlag,   &NecklessFlag,
                        &DressFlag, &BracletFlag, &wingsFlag,     &HandObjFlag, &DrawMAskFlag};
    float* hues[] = {&wingFlagcolor,     &HairFlagcolor,      &DressFlagcolor, &EaringFlagColor, &NecklessFlagColor,
                     &DrawmaskGlagColor, &bracelateColorFlag, &ShoesColorFlag, &HandObjColorFlag};
    // Checked before anything is written, so this covers the starting values too.
    EXPECT_EQ(WhichBackground, 1);
    for (int32_t* f : items) EXPECT_EQ(*f, 0);
    int n = 1;
    // The values differ and none is 0: items get 1 to 15, hues 3.2 to 4.8, so a field that was
    // skipped cannot pass.
    for (int32_t* f : items) *f = n++;
    for (float* f : hues) *f = 0.2f * float(n++);
    WhichBackground = 3;

    ResetMakeoverLook();
    for (int32_t* f : items) EXPECT_EQ(*f, 0);
    for (float* f : hues) EXPECT_EQ(*f, 0.0f);
    EXPECT_EQ(WhichBackground, 1);
}

}  // namespace
