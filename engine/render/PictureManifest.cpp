#include "engine/render/PictureManifest.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

// Splits off the last whitespace-separated token of s.
bool popToken(std::string& s, std::string& token) {
    // With "hero 100 50" this yields "50" and leaves "hero 100". A lone token empties s, and blank
    // input returns false with an empty token.
    s = trim(s);
    const auto sp = s.find_last_of(" \t");
    if (sp == std::string::npos) {
        token = s;
        s.clear();
        return !token.empty();
    }
    token = s.substr(sp + 1);
    s = s.substr(0, sp);
    return true;
}

bool parseInt(const std::string& t, long& v) {
    // strtol on an empty string leaves end at the terminator, which the test below would accept as
    // 0. That test demands that the whole token was used, so "12a" fails.
    if (t.empty()) return false;
    char* end = nullptr;
    v = std::strtol(t.c_str(), &end, 10);
    return end && *end == '\0';
}

// A whole token as a finite float.
bool parseFloat(const std::string& t, float& v) {
    if (t.empty()) return false;
    char* end = nullptr;
    v = std::strtof(t.c_str(), &end);
    // strtof also accepts "inf" and "nan", which would spoil the distance arithmetic later, hence
    // the isfinite test.
    return end && *end == '\0' && std::isfinite(v);
}

// Largest radius, inclusive, for both a listed hole and the disc-hole shape; twice the 8192 limit
// parse sets on a picture's sides.
constexpr float kMaxRadius = 16384.0f;

// One "x,y,r" triple; the radius must be positive.
bool parseHole(const std::string& t, PictureManifest::Hole& hole) {
    const auto c1 = t.find(',');
    // For "10,20,5" the commas are at 2 and 5, giving "10", "20" and "5". A missing first comma
    // carries npos into c2, so one test covers both, and a fourth field fails as part of the
    // radius text.
    const auto c2 = c1 == std::string::npos ? c1 : t.find(',', c1 + 1);
    if (c2 == std::string::npos) return false;
    return parseFloat(t.substr(0, c1), hole.x) && parseFloat(t.substr(c1 + 1, c2 - c1 - 1), hole.y) &&
        parseFloat(t.substr(c2 + 1), hole.r) && hole.r > 0 && hole.r <= kMaxRadius;
}

// One "key=value" option into the look; false when the key or the value is not understood.
bool parseOption(const std::string& token, PictureManifest::Look& look) {
    const auto eq = token.find('=');
    const std::string key = token.substr(0, eq), value = token.substr(eq + 1);
    if (key == "shape") {
        look.centreHole = 0;  // the last shape given wins, a centre hole included
        if (value == "box")
            look.shape = PictureManifest::Shape::Box;
        else if (value == "ellipse")
            look.shape = PictureManifest::Shape::Ellipse;
        else if (value == "clear")
            look.shape = PictureManifest::Shape::Clear;
        else if (value.rfind("disc-hole:", 0) == 0) {
            float r = 0;
            // 10 is the length of "disc-hole:", so "disc-hole:40" parses "40". The shape stays a
            // box with a disc of that radius cut from its centre.
            if (!parseFloat(value.substr(10), r) || r <= 0 || r > kMaxRadius) return false;
            look.shape = PictureManifest::Shape::Box;
            look.centreHole = r;
        } else
            return false;
        return true;
    }
    if (key == "holes") {
        // Triples gather in a local list first, so one bad triple rejects the option and leaves
        // the look's holes as they were.
        std::vector<PictureManifest::Hole> holes;
        std::size_t from = 0;
        while (true) {
            const auto semi = value.find(';', from);
            PictureManifest::Hole h;
            // An empty piece is a bad triple too, so a trailing ';' rejects the whole option.
            if (!parseHole(value.substr(from, semi == std::string::npos ? semi : semi - from), h)) return false;
            holes.push_back(h);
            if (semi == std::string::npos) break;
            from = semi + 1;
        }
        // Appended rather than assigned, so several holes options on one line add up.
        look.holes.insert(look.holes.end(), holes.begin(), holes.end());
        return true;
    }
    return false;
}

// 32-bit FNV-1a, relying on unsigned wrap-around. Its result depends on the name's bytes alone, so
// a picture keeps its colour from run to run; unsigned char keeps bytes above 127 from
// sign-extending.
uint32_t fnv1a(const std::string& s) {
    uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

}  // namespace

PictureManifest& PictureManifest::getInstance() {
    static PictureManifest m;
    return m;
}

void PictureManifest::reset() {
    exact_.clear();
    families_.clear();
    loaded_ = false;
}

bool PictureManifest::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A failed open returns before parse, so the entries already held and the loaded_ flag stay as
    // they were.
    if (!in) {
        log("picture manifest: cannot read %s", path.c_str());
        return false;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    parse(text, path);
    return true;
}

void PictureManifest::parse(const std::string& text, const std::string& what) {
    exact_.clear();
    families_.clear();
    // Set even when the text yields no entries, so a later look-up does not replace the parsed
    // text with the shipped manifest.
    loaded_ = true;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Counted before blank and comment lines are skipped, so logged numbers match the text.
        ++number;
        std::string rest = trim(line);
        if (rest.empty() || rest[0] == '#') continue;
        // Options trail the sizes and each holds '=', so a name (which ends before the sizes) is never read as one.
        Look look;
        std::vector<std::string> options;
        for (std::string token; !rest.empty();) {
            // popToken has already shortened rest when the token proves not to be an option. That
            // token is normally the height, so the saved copy puts it back.
            const std::string before = rest;
            if (!popToken(rest, token) || token.find('=') == std::string::npos) {
                rest = before;
                break;
            }
            options.push_back(token);
        }
        // Options were collected from right to left. Walking them backwards applies them in
        // written order, which the rule that the last shape wins depends on.
        for (auto it = options.rbegin(); it != options.rend(); ++it)
            if (!parseOption(*it, look))
                log("picture manifest %s:%d: option '%s' not understood, ignored", what.c_str(), number, it->c_str());
        std::string hs, ws, range;
        long w = 0, h = 0;
        // The height comes off first because it stands last: "hero 100 50" gives hs "50", then ws
        // "100". Whatever remains is the name, so a name may contain spaces.
        if (!popToken(rest, hs) || !popToken(rest, ws) || !parseInt(ws, w) || !parseInt(hs, h) || w <= 0 || h <= 0 ||
            w > 8192 || h > 8192) {
            log("picture manifest %s:%d: expected 'name width height': %s", what.c_str(), number, line.c_str());
            continue;
        }
        const Size size{float(w), float(h)};
        const auto pct = rest.find("%d");
        if (pct == std::string::npos) {
            rest = trim(rest);
            if (rest.empty()) {
                log("picture manifest %s:%d: missing name", what.c_str(), number);
                continue;
            }
            // A name listed twice keeps its later line. The look can be moved because the loop
            // makes a new one for each line.
            exact_[rest] = Entry{size, std::move(look)};
            continue;
        }
        Family f;
        // For "btn_%d 1..5 100 80" the sizes are gone by now, so this pops "1..5" and gives the
        // position of "..", here 1. Without a range the pattern itself is popped, holds no "..",
        // and the line is logged and skipped.
        const auto dots = [&] {
            if (!popToken(rest, range)) return std::string::npos;
            return range.find("..");
        }();
        if (dots == std::string::npos || !parseInt(range.substr(0, dots), f.first) ||
            !parseInt(range.substr(dots + 2), f.last) || f.first > f.last || f.first < 0) {
            log("picture manifest %s:%d: a %%d family needs a range 'first..last': %s", what.c_str(), number,
                line.c_str());
            continue;
        }
        rest = trim(rest);
        // Searched again because rest has been shortened and trimmed. The popped range parsed as
        // two integers, so it cannot have taken the "%d" with it.
        const auto p = rest.find("%d");
        f.prefix = rest.substr(0, p);
        f.suffix = rest.substr(p + 2);
        f.entry = Entry{size, std::move(look)};
        // Families stay in file order, and find returns the first that matches, so an earlier line
        // wins where ranges overlap, unlike exact names.
        families_.push_back(std::move(f));
    }
}

void PictureManifest::ensureLoaded() {
    if (loaded_) return;
    std::string path = FileUtils::getInstance().fullPathForFilename("pictures.manifest");
    if (path.empty()) path = std::string(MAKEOVER_ASSETS_DIR) + "/pictures.manifest";
    // Without the flag, a missing manifest would be opened and logged again at each look-up.
    if (!load(path)) loaded_ = true;  // one log line, then an empty manifest
}

std::optional<Size> PictureManifest::sizeOf(const std::string& name) {
    if (const Entry* e = find(name)) return e->size;
    return std::nullopt;
}

PictureManifest::Look PictureManifest::lookOf(const std::string& name) {
    // Returns a copy, so the caller's look outlives a later parse or reset, which would leave
    // find's pointer dangling.
    if (const Entry* e = find(name)) return e->look;
    return Look{};
}

const PictureManifest::Entry* PictureManifest::find(const std::string& name) {
    ensureLoaded();
    if (auto it = exact_.find(name); it != exact_.end()) return &it->second;
    for (const Family& f : families_) {
        // Requires at least one character between prefix and suffix, and keeps the two from
        // overlapping in a short name.
        if (name.size() <= f.prefix.size() + f.suffix.size()) continue;
        if (name.compare(0, f.prefix.size(), f.prefix) != 0) continue;
        if (name.compare(name.size() - f.suffix.size(), f.suffix.size(), f.suffix) != 0) continue;
        // With prefix "btn_" and suffix ".png", "btn_12.png" leaves "12". Below, "0" passes but
        // "07" does not, and the limit of nine digits keeps atol within a 32-bit long.
        const std::string digits = name.substr(f.prefix.size(), name.size() - f.prefix.size() - f.suffix.size());
        // "%d" never prints leading zeros or signs.
        if (digits.size() > 9 ||
            !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
            (digits.size() > 1 && digits[0] == '0'))
            continue;
        const long n = std::atol(digits.c_str());
        // A number out of range moves on to the next family, so one pattern may be listed several
        // times with different ranges and sizes.
        if (n >= f.first && n <= f.last) return &f.entry;
    }
    return nullptr;
}

bool PictureManifest::hasFamily(const std::string& pattern) {
    ensureLoaded();
    const auto p = pattern.find("%d");
    if (p == std::string::npos) return false;
    // Splits at the first "%d" just as parse does, so the halves compare directly. Range and size
    // play no part.
    const std::string prefix = pattern.substr(0, p), suffix = pattern.substr(p + 2);
    return std::any_of(families_.begin(), families_.end(),
                       [&](const Family& f) { return f.prefix == prefix && f.suffix == suffix; });
}

namespace {

// Distance in pixels from a pixel centre (x, y up) to the nearest edge of the look's opaque part: positive inside,
// negative in a hole or outside the shape.
float insideDistance(const PictureManifest::Look& look, float w, float h, float x, float y) {
    float d = 0;
    if (look.shape == PictureManifest::Shape::Ellipse) {
        // First-order distance to the inscribed ellipse: (1 - k) / |grad k|, k the ellipse's normalised radius.
        const float a = w / 2, b = h / 2, dx = x - a, dy = y - b;
        const float k = std::sqrt((dx / a) * (dx / a) + (dy / b) * (dy / b));
        const float g = std::sqrt((dx / (a * a)) * (dx / (a * a)) + (dy / (b * b)) * (dy / (b * b)));
        // The gradient's length is g / k, hence the extra k. In a 100 x 100 circle, 30 pixels from
        // the centre, k is 0.6 and g 0.012, giving 0.4 * 0.6 / 0.012 = 20, the true distance. At
        // the centre g is 0, so the shorter half-axis stands in.
        d = g < 1e-12f ? std::min(a, b) : (1 - k) * k / g;
    } else {
        d = std::min(std::min(x, w - x), std::min(y, h - y));
    }
    // Distance to a disc is negative inside it, and min keeps the nearest edge. A pixel 15 from
    // the centre of a disc of radius 20 gets -5 and ends up transparent, whatever the outer shape
    // says.
    if (look.centreHole > 0) d = std::min(d, std::hypot(x - w / 2, y - h / 2) - look.centreHole);
    for (const PictureManifest::Hole& hole : look.holes) d = std::min(d, std::hypot(x - hole.x, y - hole.y) - hole.r);
    return d;
}

}  // namespace

Image PictureManifest::makePlaceholder(const std::string& name, int width, int height) {
    return makePlaceholder(name, width, height, getInstance().lookOf(name));
}

Image PictureManifest::makePlaceholder(const std::string& name, int width, int height, const Look& look) {
    Image img;
    // Zero or negative sizes become 1, so the buffer holds at least one pixel.
    img.width = std::max(1, width);
    img.height = std::max(1, height);
    const std::size_t w = std::size_t(img.width);
    img.pixels.assign(w * std::size_t(img.height) * 4, 0);
    // The buffer is already zeroed, which is fully transparent, so a clear look shows no name
    // either.
    if (look.shape == Shape::Clear) return img;
    const uint32_t h = fnv1a(name);
    // Mid-range colours so both the outline and the text stay visible.
    const uint8_t fill[3] = {uint8_t(64 + (h & 0x7f)), uint8_t(64 + ((h >> 8) & 0x7f)),
                             uint8_t(64 + ((h >> 16) & 0x7f))};
    const uint8_t edge[3] = {uint8_t(fill[0] / 2), uint8_t(fill[1] / 2), uint8_t(fill[2] / 2)};
    uint8_t* px = img.pixels.data();
    // Straight colour first; alpha is applied once the name is drawn, so the text blends like the fill.
    for (int y = 0; y < img.height; ++y) {
        uint8_t* row = px + std::size_t(y) * w * 4;
        // Rows are stored top first while looks count y upwards. At height 10, row 0 has its
        // centre at 9.5 and row 9 at 0.5.
        const float yUp = float(img.height - y) - 0.5f;
        for (std::size_t x = 0; x < w; ++x) {
            const float d = insideDistance(look, float(img.width), float(img.height), float(x) + 0.5f, yUp);
            const uint8_t* c = d < 2 ? edge : fill;
            std::copy(c, c + 3, row + x * 4);
            // The half-pixel shift makes alpha approximate coverage. A box's outermost centres lie
            // 0.5 inside and get 255, while d = -0.25 gives 64. Centres at 0.5 and 1.5 are below
            // 2, hence the two-pixel outline.
            row[x * 4 + 3] = uint8_t(std::lround(std::clamp(d + 0.5f, 0.0f, 1.0f) * 255));
        }
    }
    drawName(img, name, fill);
    for (std::size_t i = 0; i < img.pixels.size(); i += 4) {
        const unsigned a = px[i + 3];
        if (a == 255) continue;
        // Adding 127 rounds to nearest: 150 at alpha 128 becomes (19200 + 127) / 255 = 75.
        for (int c = 0; c < 3; ++c) px[i + c] = uint8_t((px[i + c] * a + 127) / 255);
    }
    return img;
}

void PictureManifest::drawName(Image& img, const std::string& name, const uint8_t fill[3]) {
    const std::size_t w = std::size_t(img.width);
    uint8_t* px = img.pixels.data();
    // Too small for text. Past this test the strip is at least 16 pixels wide and may be at least
    // 8 high.
    if (img.width < 24 || img.height < 12) return;

    // The name, small and centred, drawn on a strip only as tall as the text.
    const int stripW = img.width - 8;
    PangoFontMap* map = pango_cairo_font_map_get_default();
    PangoContext* ctx = pango_font_map_create_context(map);
    PangoLayout* layout = pango_layout_new(ctx);
    PangoFontDescription* font = pango_font_description_from_string("Liberation Sans");
    // An absolute size is in device units, so the text is 11 pixels whatever the font map's
    // resolution.
    pango_font_description_set_absolute_size(font, 11 * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    // The layout keeps its own copy of the description. The default font map belongs to Pango and
    // is not released here.
    pango_font_description_free(font);
    pango_layout_set_text(layout, name.c_str(), -1);
    pango_layout_set_width(layout, stripW * PANGO_SCALE);
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
    int tw = 0, th = 0;
    pango_layout_get_pixel_size(layout, &tw, &th);
    // A name that wraps to more lines than fit loses its lower ones instead of writing past the
    // picture.
    const int stripH = std::min(th, img.height - 4);
    if (stripH > 0) {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, stripW, stripH);
        cairo_t* cr = cairo_create(surface);
        pango_cairo_update_layout(cr, layout);
        pango_cairo_show_layout(cr, layout);
        cairo_destroy(cr);
        cairo_surface_flush(surface);
        const unsigned char* cover = cairo_image_surface_get_data(surface);
        // Cairo may pad rows for alignment, so the mask is stepped by its stride, not by stripW.
        const int stride = cairo_image_surface_get_stride(surface);
        const int top = (img.height - stripH) / 2;
        for (int y = 0; y < stripH; ++y) {
            uint8_t* row = px + (std::size_t(top + y) * w + 4) * 4;
            for (int x = 0; x < stripW; ++x) {
                const unsigned a = cover[std::ptrdiff_t(y) * stride + x];
                if (a == 0) continue;
                // Text in a third of the fill's brightness, blended by its coverage.
                for (int c = 0; c < 3; ++c) {
                    const unsigned under = row[x * 4 + c], ink = fill[c] * 3u / 10u;
                    // Alpha is left alone, so text over a hole vanishes when premultiplied. With
                    // fill 100 the ink is 30, and half coverage (128) over that fill gives 64.
                    row[x * 4 + c] = uint8_t((ink * a + under * (255 - a)) / 255);
                }
            }
        }
        // cover points into the surface, so this has to wait until blending is done.
        cairo_surface_destroy(surface);
    }
    g_object_unref(layout);
    g_object_unref(ctx);
}

}  // namespace engine
