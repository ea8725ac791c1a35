/*
 * Exercises the property list reader and the variant values it returns. Most tests build XML text
 * or name a fixture file, read it into a table, and then look at both the values and the log,
 * since a failed read shows up only as an empty table plus one log line. The log record is shared
 * by the whole process, so it is cleared before each test and again wherever a test counts lines
 * for a single read.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PropertyList.h"

using namespace engine;

namespace {

const std::string kNames = std::string(MAKEOVER_FIXTURES_DIR) + "/platform/names/first/";

// Wraps a body in the XML declaration and the plist element, so that a malformed case fails
// because of its body and not for lack of a header.
std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n" + body + "\n</plist>\n";
}

class PlistTest : public testing::Test {
protected:
    void SetUp() override { LogRecord::clear(); }
};

// Types come from the element and not from the look of the text: in PosX, key 1 is a real, while
// key 2 is a string that still converts to 240 when read as a float.
TEST_F(PlistTest, NestedTablesWithExactKeysAndWhitespaceStrings) {
    const ValueMap m = PropertyList::readFile(kNames + "Hair Config (2).plist");
    EXPECT_EQ(LogRecord::lines().size(), 0u);
    ASSERT_EQ(m.size(), 7u);

    const ValueMap& posX = m.at("PosX").asValueMap();
    ASSERT_EQ(posX.size(), 3u);
    EXPECT_EQ(posX.at("1").getType(), Value::Type::FLOAT);
    EXPECT_FLOAT_EQ(posX.at("1").asFloat(), 120.5f);
    EXPECT_EQ(posX.at("2").getType(), Value::Type::STRING);
    EXPECT_FLOAT_EQ(posX.at("2").asFloat(), 240.0f);
    EXPECT_EQ(posX.at("3").asInt(), -36);

    // Strings made only of blanks must not be trimmed, although the whitespace between elements is
    // skipped. The same goes for blanks at either end of a key.
    EXPECT_EQ(m.at("Blank").asString(), " ");
    EXPECT_EQ(m.at("Tabs and newline").asString(), "\t\n");
    EXPECT_EQ(m.at("Empty").getType(), Value::Type::STRING);
    EXPECT_EQ(m.at("Empty").asString(), "");
    EXPECT_EQ(m.at(" key with spaces ").asString(), "Tom & Jerry's <salon>");
    // Five thousand million does not fit a 32-bit int, so this fails if the reader narrows
    // integers to int on the way.
    EXPECT_EQ(m.at("Big").asDouble(), 5000000000.0);

    const ValueVector& pages = m.at("Pages").asValueVector();
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[0].asValueMap().at("Name").asString(), "Comb");
    EXPECT_EQ(pages[0].asValueMap().at("Locked").getType(), Value::Type::BOOLEAN);
    EXPECT_FALSE(pages[0].asValueMap().at("Locked").asBool());
    ASSERT_EQ(pages[1].asValueVector().size(), 2u);
    EXPECT_TRUE(pages[1].asValueVector()[0].asBool());
    EXPECT_EQ(pages[1].asValueVector()[1].asInt(), 7);
    EXPECT_EQ(pages[2].asString(), "  two spaces");
}

// A fault anywhere discards the whole table, so a caller never gets a half-read one. In the deep
// fault case the broken dict sits inside an array inside the root, and the root still comes back
// empty with a single line logged, not one per level.
TEST_F(PlistTest, MalformedTextGivesAnEmptyTableAndOneLogLine) {
    const struct {
        const char* name;
        std::string xml;
    } cases[] = {
        {"not xml", "hello"},
        {"empty", ""},
        {"unclosed", plist("<dict><key>a</key><string>x</string>")},
        {"root array", plist("<array><string>x</string></array>")},
        {"key without value", plist("<dict><key>a</key></dict>")},
        {"two keys in a row", plist("<dict><key>a</key><key>b</key><string>x</string></dict>")},
        {"value without key", plist("<dict><string>x</string></dict>")},
        {"unknown element", plist("<dict><key>a</key><colour>red</colour></dict>")},
        {"bad integer", plist("<dict><key>a</key><integer>12abc</integer></dict>")},
        {"doubly signed integer", plist("<dict><key>a</key><integer>+-5</integer></dict>")},
        {"deep fault", plist("<dict><key>a</key><array><dict><key>b</key></dict></array></dict>")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogRecord::clear();
        EXPECT_TRUE(PropertyList::parse(c.xml, "table.plist").empty());
        // An ASSERT, because the next line indexes the first log entry.
        ASSERT_EQ(LogRecord::lines().size(), 1u);
        // The second argument of parse serves as the name in the log line, which lets a reader of
        // the log tell which table was bad.
        EXPECT_NE(LogRecord::lines()[0].text.find("table.plist"), std::string::npos);
    }
}

TEST_F(PlistTest, MissingFileGivesAnEmptyDictionaryAndOneLogLine) {
    EXPECT_TRUE(PropertyList::readFile("No Such Table.plist").empty());
    EXPECT_EQ(LogRecord::count("No Such Table.plist"), 1);

    LogRecord::clear();
    // A missing file still gives a usable object, so callers can index the result without a null
    // check.
    Dictionary* d = PropertyList::createDictionaryFromFile(kNames + "missing.plist");
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->map().empty());
    EXPECT_TRUE((*d)["anything"].isNull());
    EXPECT_EQ(LogRecord::lines().size(), 1u);
    // Autoreleased: a caller that keeps it retains it and the pool gives the creation reference back.
    d->retain();
    // The count goes from 1 at creation to 2 with the retain, and the drain takes it back to 1.
    // The release below then destroys the dictionary.
    AutoreleasePool::instance().drain();
    EXPECT_EQ(d->getReferenceCount(), 1u);
    d->release();
}

// Reading takes the longest numeric prefix and ignores the rest, so 12.5abc gives 12.5 and 12,5
// stops at the comma and gives 12. Text with no number at the front gives 0. The int results
// truncate towards zero, as -3.75 to -3, and clamp when out of range, as infinity to 2147483647.
TEST_F(PlistTest, TextNumbersReadLikeAtofInTheCLocale) {
    const struct {
        const char* text;
        double d;
        int i;
    } cases[] = {
        {"12.5abc", 12.5, 12},
        {"abc", 0, 0},
        {"", 0, 0},
        {"  7", 7, 7},
        {"-3.75", -3.75, -3},
        {"1e2px", 100, 100},
        {".5", 0.5, 0},
        {"+4", 4, 4},
        {"0x10", 16, 16},
        {"12,5", 12, 12},
        {"1e999", INFINITY, 2147483647},
        {"nan", NAN, 0},
        {"-", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const Value v{std::string(c.text)};
        // NaN compares unequal even to itself, so it needs its own check.
        if (std::isnan(c.d)) {
            EXPECT_TRUE(std::isnan(v.asDouble()));
        } else {
            EXPECT_EQ(v.asDouble(), c.d);
            EXPECT_EQ(v.asFloat(), float(c.d));
        }
        EXPECT_EQ(v.asInt(), c.i);
    }
}

// Accessors never fail on the wrong type. Scalars fall back to zero, false or empty text, and the
// container accessors give an empty container, so chained lookups need no type test first.
TEST_F(PlistTest, NullAndMismatchedValuesGiveEmptyResults) {
    const Value null;
    EXPECT_TRUE(null.isNull());
    EXPECT_EQ(null.asFloat(), 0.0f);
    EXPECT_EQ(null.asInt(), 0);
    EXPECT_FALSE(null.asBool());
    EXPECT_EQ(null.asString(), "");
    EXPECT_TRUE(null.asValueMap().empty());
    EXPECT_TRUE(null.asValueVector().empty());

    const Value text{std::string("x")};
    EXPECT_TRUE(text.asValueMap().empty());
    EXPECT_TRUE(text.asValueVector().empty());
    EXPECT_TRUE(Value(ValueVector{Value(1)}).asValueMap().empty());

    EXPECT_EQ(Value(true).asString(), "true");
    EXPECT_EQ(Value(42).asString(), "42");
    // Guards against printing the full binary expansion, such as 0.10000000000000001.
    EXPECT_EQ(Value(0.1).asString(), "0.1");
    EXPECT_EQ(Value(true).asInt(), 1);
}

TEST_F(PlistTest, ReadsThroughTheSearchPathsAndShippedTablesParse) {
    auto& files = FileUtils::getInstance();
    // FileUtils is a singleton, so the search paths are saved here and put back for the code that
    // runs after.
    const auto saved = files.getSearchPaths();
    files.setSearchPaths({kNames});
    EXPECT_EQ(PropertyList::readFile("Hair Config (2).plist").size(), 7u);
    // Must come before the loop, which reads the shipped tables by bare file name and so depends
    // on the original paths.
    files.setSearchPaths(saved);

    // Every table the app ships must read cleanly.
    int tables = 0;
    for (const auto& e : std::filesystem::directory_iterator(MAKEOVER_ASSETS_DIR)) {
        if (e.path().extension() != ".plist") continue;
        ++tables;
        SCOPED_TRACE(e.path().filename().string());
        LogRecord::clear();
        EXPECT_FALSE(PropertyList::readFile(e.path().filename().string()).empty());
        EXPECT_EQ(LogRecord::lines().size(), 0u);
    }
    // Without this an empty assets folder would skip the loop and pass.
    EXPECT_GT(tables, 0);
}

}  // namespace

namespace {

// Nesting past the limit is refused as malformed (it would otherwise run the reader off the stack); up to the limit
// it reads.
TEST_F(PlistTest, NestingBeyondTheLimitIsRefusedWithOneLogLine) {
    // Builds a dict holding the given number of arrays, one inside the other. The dict takes a
    // level itself, so kMaxDepth - 1 arrays still fit and kMaxDepth arrays are one level too many.
    auto nested = [](int arrays) {
        std::string body = "<dict><key>deep</key>";
        for (int i = 0; i < arrays; ++i) body += "<array>";
        for (int i = 0; i < arrays; ++i) body += "</array>";
        return plist(body + "</dict>");
    };
    EXPECT_EQ(PropertyList::parse(nested(PropertyList::kMaxDepth - 1), "fits").count("deep"), 1u);
    EXPECT_TRUE(LogRecord::lines().empty());
    // The first depth checks the exact boundary; 200000 checks that the reader gives up at the
    // limit instead of recursing all the way down.
    for (int depth : {PropertyList::kMaxDepth, 200000}) {
        LogRecord::clear();
        EXPECT_TRUE(PropertyList::parse(nested(depth), "deep.plist").empty());
        EXPECT_EQ(LogRecord::lines().size(), 1u);
        EXPECT_EQ(LogRecord::count("nested deeper"), 1);
    }
}

// Numbers with no float value read as infinities, never through an undefined conversion.
TEST_F(PlistTest, NumbersBeyondFloatRangeReadAsInfinities) {
    // 1e308 fits a double but lies far above the largest float, about 3.4e38. The same stored
    // value therefore reads back exactly as a double, as infinity as a float and as INT_MAX as an
    // int.
    const ValueMap m = PropertyList::parse(plist("<dict><key>big</key><real>1e308</real><key>small</key>"
                                                 "<real>-1e308</real><key>inf</key><string>inf</string>"
                                                 "<key>nan</key><real>nan</real></dict>"));
    EXPECT_EQ(m.at("big").asFloat(), INFINITY);
    EXPECT_EQ(m.at("small").asFloat(), -INFINITY);
    EXPECT_EQ(m.at("big").asDouble(), 1e308);
    EXPECT_TRUE(std::isinf(m.at("inf").asFloat()));
    EXPECT_TRUE(std::isnan(m.at("nan").asFloat()));
    EXPECT_EQ(m.at("big").asInt(), INT_MAX);
    EXPECT_EQ(m.at("nan").asInt(), 0);
}

}  // namespace
