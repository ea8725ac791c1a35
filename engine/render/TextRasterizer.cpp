/*
 * Lays out text with pango and draws it with cairo into an RGBA image. Measuring, drawing and the
 * missing-glyph count all start from build, which turns a style into a pango layout, a box in
 * whole pixels and the offset of the text inside it. Since measure and rasterize share that step
 * and one font context, a label's measured size matches its picture.
 */
#include "engine/render/TextRasterizer.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace engine {

namespace {

// One context for every layout: unhinted metrics, so measuring and drawing agree and sizes scale smoothly.
PangoContext* sharedContext() {
    // Built on first use and kept for the life of the process.
    static PangoContext* ctx = [] {
        PangoFontMap* map = pango_cairo_font_map_get_default();
        PangoContext* c = pango_font_map_create_context(map);
        cairo_font_options_t* opts = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(opts, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(opts, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_antialias(opts, CAIRO_ANTIALIAS_GRAY);
        pango_cairo_context_set_font_options(c, opts);
        cairo_font_options_destroy(opts);
        return c;
    }();
    return ctx;
}

// Owns the pango layout, so callers release it on every return path. The offsets say where the
// layout's origin goes inside the box.
struct Layout {
    PangoLayout* layout = nullptr;
    int width = 0, height = 0;  // the box, whole pixels
    int offsetX = 0, offsetY = 0;
    ~Layout() {
        if (layout) g_object_unref(layout);
    }
};

void build(Layout& out, const std::string& text, const TextStyle& style) {
    out.layout = pango_layout_new(sharedContext());
    PangoFontDescription* desc = pango_font_description_new();
    pango_font_description_set_family(desc, TextRasterizer::familyFor(style.font).c_str());
    // An absolute size is in device units rather than points, so no screen resolution enters into
    // it. Pango counts in 1/PANGO_SCALE of a pixel, and sizes below 1 are raised to 1.
    pango_font_description_set_absolute_size(desc, std::max(1.0, double(style.sizePx)) * PANGO_SCALE);
    pango_layout_set_font_description(out.layout, desc);
    pango_font_description_free(desc);
    // The length is in bytes, not characters.
    pango_layout_set_text(out.layout, text.c_str(), int(text.size()));
    // Rounding comes before the test, so a width of 0.4 becomes 0 and counts as not fixed.
    const int boxW = int(std::lround(style.dimensions.width));
    if (boxW > 0) {
        pango_layout_set_width(out.layout, boxW * PANGO_SCALE);
        // Lines break between words, and inside a word only when it is too long for a line.
        pango_layout_set_wrap(out.layout, PANGO_WRAP_WORD_CHAR);
    }
    switch (style.hAlign) {
    case TextHAlignment::LEFT:
        pango_layout_set_alignment(out.layout, PANGO_ALIGN_LEFT);
        break;
    case TextHAlignment::CENTER:
        pango_layout_set_alignment(out.layout, PANGO_ALIGN_CENTER);
        break;
    case TextHAlignment::RIGHT:
        pango_layout_set_alignment(out.layout, PANGO_ALIGN_RIGHT);
        break;
    }
    PangoRectangle ink, logical;
    pango_layout_get_extents(out.layout, &ink, &logical);
    // Rounded up so that a fraction of a pixel is not cut off: 30.2 pixels of text need a box of
    // 31.
    const int textW = int(std::ceil(double(logical.width) / PANGO_SCALE));
    const int textH = int(std::ceil(double(logical.height) / PANGO_SCALE));
    const int boxH = int(std::lround(style.dimensions.height));
    out.width = boxW > 0 ? boxW : textW;
    out.height = boxH > 0 ? boxH : textH;
    // Without a fixed width pango's logical box may start left of 0 for aligned multi-line text.
    out.offsetX = boxW > 0 ? 0 : -int(std::floor(double(logical.x) / PANGO_SCALE));
    // Moves a logical box that starts above 0 back into the picture: a top of -1.5 pixels floors
    // to -2 and gives an offset of 2.
    out.offsetY = -int(std::floor(double(logical.y) / PANGO_SCALE));
    // Spare height goes above the text. With a box of 50 and text of 30, CENTER adds 10 and BOTTOM
    // adds 20. Text of 60 makes these -5 and -10, so CENTER loses rows at both ends and BOTTOM
    // loses them at the top.
    if (boxH > 0) {
        if (style.vAlign == TextVAlignment::CENTER) out.offsetY += (boxH - textH) / 2;
        if (style.vAlign == TextVAlignment::BOTTOM) out.offsetY += boxH - textH;
    }
}

}  // namespace

std::string TextRasterizer::familyFor(const std::string& font) {
    std::string lower;
    // The lower-case copy serves only the comparisons; other names go to pango in their own
    // spelling, so "Verdana" gives "Verdana,Liberation Sans". The cast is needed because tolower
    // is undefined for negative char values.
    for (char c : font) lower.push_back(char(std::tolower(static_cast<unsigned char>(c))));
    if (lower.empty() || lower == "arial" || lower.find(".ttf") != std::string::npos ||
        lower.find(".otf") != std::string::npos || lower == "helvetica" || lower == "sans")
        return "Liberation Sans";
    // A face that is not installed falls back to the one with Arial's metrics, not to whatever the system's default
    // is; characters neither face has come from the fonts that cover their script.
    return font + ",Liberation Sans";
}

int TextRasterizer::unknownGlyphs(const std::string& text, const TextStyle& style) {
    Layout l;
    build(l, text, style);
    return pango_layout_get_unknown_glyphs_count(l.layout);
}

Size TextRasterizer::measure(const std::string& text, const TextStyle& style) {
    Layout l;
    build(l, text, style);
    return Size(float(l.width), float(l.height));
}

Image TextRasterizer::rasterize(const std::string& text, const TextStyle& style, const Color4B& colour) {
    Layout l;
    build(l, text, style);
    Image img;
    // Empty text without a fixed width ends here, as its logical width is 0.
    if (l.width <= 0 || l.height <= 0) return img;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, l.width, l.height);
    cairo_t* cr = cairo_create(surface);
    // Cairo takes straight alpha here and premultiplies while drawing.
    cairo_set_source_rgba(cr, colour.r / 255.0, colour.g / 255.0, colour.b / 255.0, colour.a / 255.0);
    cairo_move_to(cr, l.offsetX, l.offsetY);
    pango_cairo_update_layout(cr, l.layout);
    pango_cairo_show_layout(cr, l.layout);
    cairo_destroy(cr);
    // Finishes pending drawing before the pixels are read directly.
    cairo_surface_flush(surface);
    img.width = l.width;
    img.height = l.height;
    img.pixels.resize(std::size_t(l.width) * std::size_t(l.height) * 4);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < l.height; ++y) {
        // Source rows are found by cairo's stride, while the output rows are packed at width * 4
        // bytes.
        const auto* row = reinterpret_cast<const uint32_t*>(data + std::ptrdiff_t(y) * stride);
        uint8_t* o = img.pixels.data() + std::size_t(y) * std::size_t(l.width) * 4;
        for (int x = 0; x < l.width; ++x, o += 4) {
            // Cairo's ARGB32 is premultiplied already, as textures are.
            const uint32_t px = row[x];
            // Each pixel is a native-endian word with alpha on top, so shifts work for either byte
            // order: 0x80402010 is written as 40, 20, 10, 80 in hex.
            o[0] = uint8_t(px >> 16), o[1] = uint8_t(px >> 8), o[2] = uint8_t(px), o[3] = uint8_t(px >> 24);
        }
    }
    cairo_surface_destroy(surface);
    return img;
}

}  // namespace engine
