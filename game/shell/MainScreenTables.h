#pragma once
#include <array>
#include <cstdint>

#include "engine/base/Geometry.h"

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

// The four make-up tools on the table, "MS_tool%d.png" 1..4; y is before the tall-layout offset.
inline const std::array<engine::Vec2, 4> kToolPositions = {
    {{546.73f, 43.77f}, {386, 48.76f}, {203.3f, 70.72f}, {657.55f, 62.74f}}};
