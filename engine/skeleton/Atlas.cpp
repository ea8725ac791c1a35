/*
 * Reads the line-based atlas format into a list of pages and a list of regions that refer to pages
 * by index. Parsing is a small state machine: a line without a colon is a name, a line with one is
 * a property of the page or region named last, and a blank line closes the page. Numbers are
 * range-checked before they are stored, and any unreadable one clears the whole result. Missing
 * original sizes are filled in after the last line.
 */
#include "engine/skeleton/Atlas.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "engine/base/Text.h"

namespace engine {

namespace {

// No page is larger, and no region lies further out, than this many pixels a side.
constexpr float kMaxSide = 8192.0f;

// Comma-separated numbers; false when any part is not a number, is not finite or lies beyond any page, or fewer
// than `want` are given.
bool numbers(const std::string& value, std::size_t want, float* out) {
    // With want = 2, "10, 20" gives 10 and 20. "10" fails because start (3) has passed the size
    // (2), and "10," fails on its empty second part. Numbers beyond want are ignored.
    std::size_t start = 0;
    for (std::size_t i = 0; i < want; ++i) {
        if (start > value.size()) return false;
        auto end = value.find(',', start);
        if (end == std::string::npos) end = value.size();
        const std::string part = trim(value.substr(start, end - start));
        if (part.empty()) return false;
        const auto res = std::from_chars(part.data(), part.data() + part.size(), out[i]);
        // The parser must stop exactly at the end, so "12px" is refused rather than read as 12.
        if (res.ec != std::errc() || res.ptr != part.data() + part.size()) return false;
        // Written as a negated range so that NaN, for which both comparisons are false, is refused
        // too. The bound also keeps the later casts to int in range.
        if (!(out[i] >= -kMaxSide && out[i] <= kMaxSide)) return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

bool Atlas::parse(const std::string& text, Atlas& out, std::string& error) {
    out = Atlas();
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    bool expectPage = true;
    bool inRegion = false;
    // Clears the output, so a caller never sees a half-read atlas after a bad line.
    auto fail = [&](const std::string& why) {
        error = "line " + std::to_string(lineNo) + ": " + why;
        out = Atlas();
        return false;
    };
    while (std::getline(in, raw)) {
        ++lineNo;
        const std::string line = trim(raw);
        if (line.empty()) {
            // A blank line ends a page; the next name line starts another.
            expectPage = true;
            inRegion = false;
            continue;
        }
        const auto colon = line.find(':');
        if (colon == std::string::npos) {
            if (expectPage) {
                AtlasPage page;
                page.name = line;
                out.pages_.push_back(page);
                expectPage = false;
                inRegion = false;
            } else {
                AtlasRegion region;
                region.name = line;
                // There is at least one page here: expectPage starts true, and only a page name or
                // a property that follows one turns it off.
                region.page = int(out.pages_.size()) - 1;
                out.regions_.push_back(region);
                inRegion = true;
            }
            continue;
        }
        if (out.pages_.empty()) return fail("a property before any page");
        // A property after a blank line goes to the last page, and the next name is then read as a
        // region.
        expectPage = false;
        const std::string key = trim(line.substr(0, colon));
        const std::string value = trim(line.substr(colon + 1));
        float v[4] = {0, 0, 0, 0};
        if (!inRegion) {
            AtlasPage& page = out.pages_.back();
            if (key == "size") {
                // A page needs at least one pixel a side. Without a size line both stay 0, which
                // users of the page must allow for.
                if (!numbers(value, 2, v) || v[0] < 1 || v[1] < 1) return fail("bad page size '" + value + "'");
                page.width = int(v[0]);
                page.height = int(v[1]);
            }
            continue;  // format, filter, repeat, pma, scale: the renderer's own choices apply
        }
        AtlasRegion& r = out.regions_.back();
        if (key == "rotate") {
            r.rotate = (value == "true" || value == "90");
        } else if (key == "xy") {
            if (!numbers(value, 2, v)) return fail("bad xy '" + value + "'");
            r.x = int(v[0]);
            r.y = int(v[1]);
        } else if (key == "size") {
            // Zero is accepted, negative is not; fractions are cut off by the cast.
            if (!numbers(value, 2, v) || v[0] < 0 || v[1] < 0) return fail("bad size '" + value + "'");
            r.width = int(v[0]);
            r.height = int(v[1]);
        } else if (key == "bounds") {
            if (!numbers(value, 4, v) || v[2] < 0 || v[3] < 0) return fail("bad bounds '" + value + "'");
            r.x = int(v[0]);
            r.y = int(v[1]);
            r.width = int(v[2]);
            r.height = int(v[3]);
        } else if (key == "orig") {
            if (!numbers(value, 2, v)) return fail("bad orig '" + value + "'");
            r.origWidth = v[0];
            r.origHeight = v[1];
        } else if (key == "offset") {
            if (!numbers(value, 2, v)) return fail("bad offset '" + value + "'");
            r.offsetX = v[0];
            r.offsetY = v[1];
        } else if (key == "offsets") {
            if (!numbers(value, 4, v)) return fail("bad offsets '" + value + "'");
            r.offsetX = v[0];
            r.offsetY = v[1];
            r.origWidth = v[2];
            r.origHeight = v[3];
        } else if (key == "index") {
            if (!numbers(value, 1, v)) return fail("bad index '" + value + "'");
            r.index = int(v[0]);
        }
    }
    if (out.pages_.empty()) {
        error = "no page";
        return false;
    }
    // Done last because orig and size may come in either order. An untrimmed 64 x 32 region with
    // no orig line gets an original size of 64 x 32.
    for (AtlasRegion& r : out.regions_) {
        if (r.origWidth <= 0) r.origWidth = float(r.width);
        if (r.origHeight <= 0) r.origHeight = float(r.height);
    }
    return true;
}

// A linear search in file order, so the first of several regions with one name wins. The pointer
// refers into the vector and lasts only until the atlas is parsed into or assigned again.
const AtlasRegion* Atlas::findRegion(const std::string& name) const {
    for (const AtlasRegion& r : regions_)
        if (r.name == name) return &r;
    return nullptr;
}

}  // namespace engine
