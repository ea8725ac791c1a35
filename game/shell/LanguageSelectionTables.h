#pragma once
#include <array>
#include <cstdint>

// The language each popup button picks, by the button's tag 0..10.
inline constexpr std::array<int32_t, 11> kPopupLanguageIDs = {54, 19, 10, 15, 41, 29, 26, 34, 2, 21, 13};

// The buttons' grid before the tall-layout offset: three columns, four rows, row by row.
inline constexpr std::array<float, 3> kPopupColumnX = {180, 380, 580};
inline constexpr std::array<float, 4> kPopupRowY = {740, 570, 400, 240};
