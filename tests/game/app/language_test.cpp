/*
 * Checks how a key becomes text in the player's language. LanguageIDForCode turns a device code
 * into an index, and OxaMultiLanguageString uses a stored pick or that index to choose from the
 * array that towerPositions holds for the key. Each lookup decides the language afresh and writes
 * it to the global LanguageID, so the tests change the store or the global between lookups and
 * read both the text and the index. device() sets the language before start-up, storePick()
 * afterwards.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "engine/base/Log.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/PropertyList.h"
#include "game/state/LanguageID.h"
#include "game/state/OxaMultiLanguageString.h"
#include "harness/GameHarness.h"

namespace {

using harness::GameHarness;

GameHarness::Options device(const std::string& code) {
    GameHarness::Options o;
    o.deviceLanguage = code;
    return o;
}

// A pick takes two values, the flag that says there is one and the index itself.
void storePick(int id) {
    auto& store = engine::KeyValueStore::getInstance();
    store.setBoolForKey("IsLocalAppLanguage", true);
    store.setIntegerForKey("MyMultiLanguageID", id);
    store.flush();
}

TEST(LanguageCodes, PositionsInTheFixedList) {
    // Anything not in the list gives 13, English: "no" is 35 but "nb" is 13, and "id" is 24 but
    // "in" is 13.
    const std::pair<const char*, int> cases[] = {{"ad", 0},   {"en", 13}, {"fr", 19}, {"he", 20}, {"id", 24},
                                                 {"no", 35},  {"px", 39}, {"tr", 50}, {"zh", 54}, {"EN", 13},
                                                 {"eng", 13}, {"", 13},   {"in", 13}, {"nb", 13}};
    for (const auto& [code, id] : cases) EXPECT_EQ(LanguageIDForCode(code), id) << code;
}

// The asset must hold every key the game looks up, with all 55 texts, English at 13.
TEST(TranslationTable, ShippedTableIsComplete) {
    GameHarness h;
    for (const char* key : {"Hair salon", "Spa", "Makeup", "Dressup", "Photo"}) {
        const engine::Value& entry = (*towerPositions)[key];
        ASSERT_EQ(entry.getType(), engine::Value::Type::VECTOR) << key;
        const auto& texts = entry.asValueVector();
        ASSERT_EQ(texts.size(), 55u) << key;
        // The English text is the key itself, so a lookup that falls back to the key still shows
        // readable English.
        EXPECT_EQ(texts[13].asString(), key);
        for (const auto& t : texts) {
            EXPECT_EQ(t.getType(), engine::Value::Type::STRING) << key;
            EXPECT_FALSE(t.asString().empty()) << key;
        }
    }
}

TEST(Lookup, FollowsTheDeviceLanguageAndAsksAtEveryLookup) {
    GameHarness h(device("fr"));
    // Start-up may have asked already, so only the increase is compared: two lookups, two
    // questions, no cached answer.
    const int asked = h.javaCount("PlatformUtils.getCurrentLanguage");
    EXPECT_STREQ(OxaMultiLanguageString("Hair salon"), "Salon de coiffure");
    EXPECT_STREQ(OxaMultiLanguageString("Dressup"), "Habillage");
    EXPECT_EQ(LanguageID, 19);
    EXPECT_EQ(h.javaCount("PlatformUtils.getCurrentLanguage"), asked + 2);
}

// A pick stored after start-up wins at the next lookup, whatever LanguageID was set to meanwhile.
TEST(Lookup, StoredPickWinsAndOverwritesLanguageID) {
    GameHarness h(device("de"));
    EXPECT_EQ(LanguageID, 10);
    storePick(54);
    // A value that is neither the pick nor the device's, so a lookup that trusted the global would
    // show.
    LanguageID = 3;
    EXPECT_STREQ(OxaMultiLanguageString("Makeup"), "化妆");
    EXPECT_EQ(LanguageID, 54);
    LanguageID = 3;
    // The index 54 is still stored; clearing the flag alone brings the device language back.
    engine::KeyValueStore::getInstance().setBoolForKey("IsLocalAppLanguage", false);
    EXPECT_STREQ(OxaMultiLanguageString("Makeup"), "Schminken");
    EXPECT_EQ(LanguageID, 10);
}

TEST(Lookup, OutOfRangePickFallsBackToTheDevice) {
    GameHarness h(device("it"));
    // With 55 languages the valid indices are 0 to 54, so 99 counts as no pick.
    storePick(99);
    EXPECT_STREQ(OxaMultiLanguageString("Photo"), "Foto");
    EXPECT_EQ(LanguageID, 25);
}

// An id of the wrong type, or none while the flag says there is a pick, is no pick: the device language, told once.
TEST(Lookup, MistypedOrMissingPickFallsBackToTheDeviceWithOneLine) {
    GameHarness h(device("it"));
    auto& store = engine::KeyValueStore::getInstance();
    // In turn: text, a float, a boolean and no value at all.
    const std::function<void()> cases[] = {
        [&] { store.setStringForKey("MyMultiLanguageID", "5"); },
        [&] { store.setFloatForKey("MyMultiLanguageID", 5.0f); },
        [&] { store.setBoolForKey("MyMultiLanguageID", true); },
        [&] { store.deleteValueForKey("MyMultiLanguageID"); },
    };
    int n = 0;
    for (const auto& put : cases) {
        SCOPED_TRACE(n++);
        // Set again for each case, so that a pick is announced every time and only the index is at
        // fault.
        store.setBoolForKey("IsLocalAppLanguage", true);
        put();
        engine::LogRecord::clear();
        // Equal to the number inside the text and float cases: reading either as 5, or leaving the
        // global alone, would show up as 5 instead of 25.
        LanguageID = 5;
        EXPECT_STREQ(OxaMultiLanguageString("Photo"), "Foto");
        EXPECT_STREQ(OxaMultiLanguageString("Spa"), "Centro benessere");
        EXPECT_EQ(LanguageID, 25);
        // Told once while the fault lasts, however many lookups meet it.
        EXPECT_EQ(engine::LogRecord::count("MyMultiLanguageID"), n == 1 ? 1 : 0);
    }
}

// A table without the key, or too short for the language, shows the key; the pointer outlives the caller's text.
TEST(Lookup, MissingKeyOrShortArrayGivesTheKey) {
    GameHarness h(device("fr"));
    // Two entries only: French, at index 19, lies past the end, while index 1 can still be read.
    engine::ValueVector shortArray = {engine::Value(std::string("A")), engine::Value(std::string("B"))};
    engine::ValueMap map;
    map["Spa"] = engine::Value(shortArray);
    map["Photo"] = engine::Value(std::string("not an array"));
    engine::Dictionary* shipped = towerPositions;
    engine::Dictionary* broken = engine::Dictionary::create(map);
    towerPositions = broken;

    const char* missing = nullptr;
    {
        // The text is overwritten and then destroyed at the end of this block, so the returned
        // pointer must not point into it.
        std::string key = "No such key";
        missing = OxaMultiLanguageString(key);
        key.assign("overwritten");
    }
    EXPECT_STREQ(missing, "No such key");
    EXPECT_STREQ(OxaMultiLanguageString("Spa"), "Spa");
    EXPECT_STREQ(OxaMultiLanguageString("Photo"), "Photo");
    // The same array works once the index is within its length, so the length is judged per
    // language.
    storePick(1);
    EXPECT_STREQ(OxaMultiLanguageString("Spa"), "B");
    // The table is a global, so the shipped one goes back before the harness ends.
    towerPositions = shipped;
}

}  // namespace
