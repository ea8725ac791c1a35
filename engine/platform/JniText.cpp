/*
 * Converts text between UTF-8 and UTF-16, one code point at a time. Each loop decodes a code point
 * from its input, checks it, and hands it to an append helper that writes the other encoding. Bad
 * input does not stop a conversion: U+FFFD takes its place and decoding goes on just after it.
 */
#include "engine/platform/JniText.h"

#include <cstddef>
#include <cstdint>

namespace engine {

namespace {

// Appends one code point as UTF-16.
void appendUtf16(std::u16string& out, uint32_t cp) {
    if (cp >= 0x10000) {
        // A surrogate pair carries 20 bits, ten in each half. U+1F600 less 0x10000 is 0xF600,
        // whose top ten bits 0x3D give D83D and low ten bits 0x200 give DE00.
        cp -= 0x10000;
        out.push_back(char16_t(0xD800 + (cp >> 10)));
        out.push_back(char16_t(0xDC00 + (cp & 0x3FF)));
    } else {
        out.push_back(char16_t(cp));
    }
}

}  // namespace

std::u16string utf8ToUtf16(const std::string& s) {
    // The smallest code point that needs each number of extra bytes. C0 80 decodes to 0 with one
    // extra byte, which is below 0x80, so it is refused as overlong.
    static constexpr uint32_t MIN_OF[4] = {0, 0x80, 0x800, 0x10000};
    std::u16string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        auto b = static_cast<unsigned char>(s[i]);
        std::size_t extra = 0;
        uint32_t cp = b;
        if (b >= 0x80) {
            if ((b >> 5) == 0x6) {
                extra = 1;
                cp = b & 0x1F;
            } else if ((b >> 4) == 0xE) {
                extra = 2;
                cp = b & 0x0F;
            } else if ((b >> 3) == 0x1E) {
                extra = 3;
                cp = b & 0x07;
            } else {
                out.push_back(u'\uFFFD');
                ++i;
                continue;
            }
        }
        // A sequence cut off by the end of the text fails here, before the loop could read past
        // it.
        bool ok = i + extra < s.size();
        for (std::size_t k = 1; ok && k <= extra; ++k) {
            auto c = static_cast<unsigned char>(s[i + k]);
            ok = (c >> 6) == 0x2;
            cp = (cp << 6) | (c & 0x3F);
        }
        if (!ok || cp < MIN_OF[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(u'\uFFFD');
            // Stepping over the lead byte alone keeps good text after a broken sequence: E2 41
            // gives U+FFFD and then 'A'.
            ++i;
            continue;
        }
        appendUtf16(out, cp);
        i += extra + 1;
    }
    return out;
}

namespace {

void appendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out.push_back(char(cp));
    } else if (cp < 0x800) {
        out.push_back(char(0xC0 | (cp >> 6)));
        out.push_back(char(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(char(0xE0 | (cp >> 12)));
        out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(char(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(char(0xF0 | (cp >> 18)));
        out.push_back(char(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(char(0x80 | (cp & 0x3F)));
    }
}

}  // namespace

std::string utf16ToUtf8(const std::u16string& u) {
    std::string out;
    out.reserve(u.size());
    for (std::size_t i = 0; i < u.size(); ++i) {
        uint32_t cp = u[i];
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < u.size() && u[i + 1] >= 0xDC00 && u[i + 1] <= 0xDFFF) {
            // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The extra step skips the low
            // half, which is already used.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (uint32_t(u[i + 1]) - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = 0xFFFD;
        }
        appendUtf8(out, cp);
    }
    return out;
}

}  // namespace engine
