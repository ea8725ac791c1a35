// The hair-layout table reader: strand counts, positions from text and plist numbers, and the fallbacks for gaps,
// missing and non-numeric entries, over-long sides and a missing file; and the table the app ships.
#include <gtest/gtest.h>

#include <string>

#include "config_writer.h"
#include "engine/runtime/Director.h"
#include "game/hair_salon/HairSalonViewConfig.h"
#include "harness/GameHarness.h"
#include "setup_fixture.h"

namespace {

using salontest::fixture;

TEST(HairSalonConfig, CountsTheRunOfStrandKeysAndReadsTextAndNumbers) {
    harness::GameHarness h;
    // Drops whatever start-up has logged, so the counts below cover only this load and its
    // lookups.
    engine::LogRecord::clear();
    HairSalonViewConfig::LoadFile(fixture("small.plist"));
    EXPECT_EQ(HairSalonViewConfig::totalFrontHair(), 3) << "keys 0, 1, 2; the 4 after the gap is not a strand";
    EXPECT_EQ(HairSalonViewConfig::totalBackHair(), 0) << "a side without PosX has no strands";
    // The line reports the four keys held while only three are used, so a gap in a table shows up
    // in the log instead of silently shortening the hair.
    EXPECT_EQ(h.logCount("FrontHair/PosX holds 4 keys"), 1);

    // Each row pairs a lookup's result with the position it must give; logged says whether that
    // lookup has to complain.
    struct Case {
        const char* what;
        engine::Vec2 got;
        engine::Vec2 want;
        bool logged;
    };
    // The lookups run here, top to bottom, while the array is filled, so their complaints are all
    // logged before the loops start. Each axis falls back to 0 by itself: front 1 keeps its x of
    // 20 although its y is unusable.
    const Case cases[] = {
        {"front 0", HairSalonViewConfig::PositionOfFrontHair(0), {10, 100}, false},
        {"front 1: PosY is not a number", HairSalonViewConfig::PositionOfFrontHair(1), {20, 0}, true},
        {"front 2: spaces around the x, no PosY", HairSalonViewConfig::PositionOfFrontHair(2), {30, 0}, true},
        {"front 7: no entry at all", HairSalonViewConfig::PositionOfFrontHair(7), {0, 0}, true},
        {"back 0: no PosX dictionary", HairSalonViewConfig::PositionOfBackHair(0), {0, 1}, true},
        {"body", HairSalonViewConfig::PositionOfObject("Character_Body"), {100, 200.5f}, false},
        {"lips: no PosY", HairSalonViewConfig::PositionOfObject("Character_Lips"), {12, 0}, true},
        {"eyebrow: x is text", HairSalonViewConfig::PositionOfObject("Character_EyeBrow"), {0, 7}, true},
        {"eyelash: plist numbers", HairSalonViewConfig::PositionOfObject("Character_EyeLash"), {3.5f, 4}, false},
        {"an object the table lacks", HairSalonViewConfig::PositionOfObject("Character_Nose"), {0, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.got, c.want);
    }
    // Seven rows are flagged, so with the gap 1 + 7 = 8 lines are due. An entry that lacks both
    // coordinates, like front 7, still adds just one.
    int logged = 0;
    for (const Case& c : cases) {
        logged += c.logged ? 1 : 0;
    }
    EXPECT_EQ(h.logCount("HairSalonConfig:"), 1 + logged) << "one line per faulty entry, plus the gap";

    // A second visit reads the same entries again without repeating the complaints.
    HairSalonViewConfig::PositionOfFrontHair(1);
    HairSalonViewConfig::PositionOfObject("Character_Lips");
    EXPECT_EQ(h.logCount("HairSalonConfig:"), 1 + logged);
}

TEST(HairSalonConfig, ASideOfMoreThanThreeHundredStrandsIsCutToThreeHundredWithOneLine) {
    harness::GameHarness h;
    const std::string path = h.writablePath() + "long.plist";
    // Each root's x is its own index, so a position read back tells which strand it came from.
    // Front goes five over the limit and back sits exactly on it.
    salontest::writeLayoutTable(path, 305, 300, [](int, int32_t i) { return engine::Vec2(float(i), 700); });
    engine::LogRecord::clear();
    HairSalonViewConfig::LoadFile(path);
    EXPECT_EQ(HairSalonViewConfig::totalFrontHair(), 300);
    EXPECT_EQ(HairSalonViewConfig::totalBackHair(), 300);
    EXPECT_EQ(h.logCount("HairSalonConfig: FrontHair lists 305 strands; only the first 300 are used"), 1);
    EXPECT_EQ(h.logCount("HairSalonConfig:"), 1) << "300 is allowed";
    // Index 299 is the last strand kept. Its x of 299 shows that the cut drops the tail and leaves
    // the indices before it unshifted.
    EXPECT_EQ(HairSalonViewConfig::PositionOfFrontHair(299), engine::Vec2(299, 700));
}

TEST(HairSalonConfig, AMissingFileLeavesNoStrandsAndPlacesEverythingAtTheOrigin) {
    harness::GameHarness h;
    engine::LogRecord::clear();
    HairSalonViewConfig::LoadFile(h.writablePath() + "absent.plist");
    // The file name has to appear at least once; how many lines mention it is left open.
    EXPECT_GE(h.logCount("absent.plist"), 1);
    // Both counts must fall to zero even though start-up had already filled them from the shipped
    // table: a failed load must not leave the previous layout in place.
    EXPECT_EQ(HairSalonViewConfig::totalFrontHair(), 0);
    EXPECT_EQ(HairSalonViewConfig::totalBackHair(), 0);
    EXPECT_EQ(HairSalonViewConfig::PositionOfObject("Character_Body"), engine::Vec2(0, 0));
    EXPECT_EQ(HairSalonViewConfig::PositionOfFrontHair(0), engine::Vec2(0, 0));
}

// Start-up loads the shipped table: the strands the default hairstyle dresses, every face part, every root a
// number on the canvas (a typo in the authored table would show up here).
TEST(HairSalonConfig, TheShippedTableListsTheDefaultHairstyleAndEveryFacePart) {
    // No LoadFile call follows: the values checked are those that building the harness leaves
    // loaded.
    harness::GameHarness h;
    EXPECT_EQ(HairSalonViewConfig::totalFrontHair(), 79);
    EXPECT_EQ(HairSalonViewConfig::totalBackHair(), 54);
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    // The bounds are strict, so a coordinate that fell back to 0 counts as off the canvas and
    // fails.
    auto onCanvas = [&](engine::Vec2 p) { return p.x > 0 && p.x < win.width && p.y > 0 && p.y < win.height; };
    for (const char* part : {"Character_EyeWhitePart", "Character_EyeLance1", "Character_EyeLance2", "Character_Body",
                             "Character_EyeBrow", "Character_Lips", "Character_EyeLash", "Character_EyeAnimation"}) {
        EXPECT_TRUE(onCanvas(HairSalonViewConfig::PositionOfObject(part))) << part;
    }
    for (int32_t i = 0; i < HairSalonViewConfig::totalFrontHair(); ++i) {
        EXPECT_TRUE(onCanvas(HairSalonViewConfig::PositionOfFrontHair(i))) << "front " << i;
    }
    for (int32_t i = 0; i < HairSalonViewConfig::totalBackHair(); ++i) {
        EXPECT_TRUE(onCanvas(HairSalonViewConfig::PositionOfBackHair(i))) << "back " << i;
    }
    // This comes after the lookups because a faulty entry may complain only when it is read;
    // checked earlier, it could miss one.
    EXPECT_EQ(h.logCount("HairSalonConfig:"), 0);
}

}  // namespace
