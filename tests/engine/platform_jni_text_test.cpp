/*
 * Checks that text converts between UTF-8 and UTF-16 without loss when it is well formed, and that
 * malformed input becomes U+FFFD instead of an error or a gap.
 */
#include <gtest/gtest.h>

#include "engine/platform/JniText.h"

namespace {

TEST(JniText, Utf8AndUtf16RoundTrip) {
    // The last string passes its length, 3, because construction from a plain literal would stop
    // at the embedded NUL.
    for (const std::string& s :
         {std::string(""), std::string("abc"), std::string("caf\xC3\xA9"), std::string("\xE1\x84\x80\xED\x95\x9C"),
          std::string("\xF0\x9F\x98\x80 x"), std::string("a\0b", 3)})
        EXPECT_EQ(engine::utf16ToUtf8(engine::utf8ToUtf16(s)), s);
    EXPECT_EQ(engine::utf8ToUtf16("\xF0\x9F\x98\x80"), u"\U0001F600");
}

TEST(JniText, MalformedTextBecomesReplacementCharacters) {
    struct Case {
        std::string in;
        std::u16string out;
    };
    const Case cases[] = {
        {"\x80", u"\uFFFD"},                                // a lone continuation byte
        {"\xC3", u"\uFFFD"},                                // cut short at the end
        {"\xC0\xAF", u"\uFFFD\uFFFD"},                      // overlong
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},            // a surrogate written as UTF-8
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
        {"\xFF"
         "a",
         u"\uFFFDa"},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::utf8ToUtf16(c.in), c.out) << c.in.size();
    // The literal is split because a is a hex digit, so unsplit it would be read as part of the
    // escape.
    EXPECT_EQ(engine::utf16ToUtf8(u"\xD800"
                                  u"a"),
              "\xEF\xBF\xBD"
              "a");
    EXPECT_EQ(engine::utf16ToUtf8(u"\xDC00"), "\xEF\xBF\xBD");
}

}  // namespace
