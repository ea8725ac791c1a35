#pragma once
#include <string>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/render/TextAlignment.h"
#include "engine/render/Texture2D.h"

namespace engine {

// How a piece of system-font text is laid out: font family, absolute pixel size, an optional fixed box
// (0 = as wide or as tall as the text) and alignment.
struct TextStyle {
    std::string font = "arial";
    float sizePx = 20;
    Size dimensions;
    TextHAlignment hAlign = TextHAlignment::LEFT;
    TextVAlignment vAlign = TextVAlignment::TOP;
};

// Measures and draws text with pango and cairo, so that a label's size is exactly what is drawn. "arial" (and any
// font file name) maps to Liberation Sans, which has Arial's metrics; characters it lacks (every script but Latin,
// Greek and Cyrillic) come from the installed fonts that cover them.
class TextRasterizer {
public:
    // The box the text occupies in whole pixels: the fixed dimensions where given, else the measured extents.
    static Size measure(const std::string& text, const TextStyle& style);
    // The text drawn in a colour into a premultiplied picture of measure()'s size (empty when that has no area).
    static Image rasterize(const std::string& text, const TextStyle& style, const Color4B& colour);
    // The pango family list a font name stands for.
    static std::string familyFor(const std::string& font);
    // Characters of the text no installed font can draw (each would show as a missing-glyph box).
    static int unknownGlyphs(const std::string& text, const TextStyle& style);
};

}  // namespace engine
