/*
 * Tests the persistent key-value store: what it reads back, what it reports to observers and how
 * it recovers from bad files. The store is a singleton that keeps values in memory and writes them
 * out on flush, so a test stands in for a restart by calling open again on the same path. Each
 * test gets its own temporary folder, and opening the store there in SetUp drops the values of the
 * test before. Files that cannot be read are renamed beside the store and never deleted.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "TempFolder.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Gives the raw bit pattern, because comparing floats with == would treat -0.0 as equal to 0.0 and
// a NaN as different from itself.
uint32_t bits(float f) {
    uint32_t b = 0;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

class StoreTest : public testing::Test {
protected:
    // Writes and observer are reset as well as the values, since all of them live in the
    // singleton. The log is cleared last, so nothing logged by the set-up counts in a test.
    void SetUp() override {
        ASSERT_FALSE(dir_.empty());
        path_ = (dir_ / "store.txt").string();
        store().open(path_);
        store().clearWrites();
        store().setWriteObserver(nullptr);
        LogRecord::clear();
    }
    static KeyValueStore& store() { return KeyValueStore::getInstance(); }

    TempFolder folder_{"store-test"};
    const fs::path dir_ = folder_.path();
    std::string path_;
};

TEST_F(StoreTest, FlushedValuesSurviveARestartExactly) {
    // The hard cases for a text format: a value with no exact decimal form, negative zero, a
    // subnormal, the largest float, infinity and a NaN with a payload.
    const float floats[] = {0.1f, -0.0f, 1.0f / 3.0f, FLT_MIN / 4, FLT_MAX, INFINITY, std::nanf("0x1234")};
    // Spaces, quotes, line breaks, an empty key, percent signs and non-ASCII letters could each
    // break a line-based file if keys were written unescaped.
    const std::string keys[] = {"Scale_Ratio", "with space", "quote\"d 'both'", "new\nline\ttab", "",
                                "100%25 %",    "ünï"};
    for (size_t i = 0; i < std::size(floats); ++i) store().setFloatForKey("f" + std::to_string(i), floats[i]);
    for (const auto& k : keys) store().setStringForKey(k, "text of " + k + " \n with  blanks ");
    store().setStringForKey("empty text", "");
    store().setBoolForKey("IsLocalAppLanguage", true);
    store().setBoolForKey("Gallary_Open", false);
    // The smallest int, written as a subtraction because 2147483648 itself does not fit an int.
    store().setIntegerForKey("MyMultiLanguageID", -2147483647 - 1);
    store().flush();
    // Set after the flush, so it exists only in memory and must be gone once the store is opened
    // again.
    store().setIntegerForKey("not flushed", 5);

    store().open(path_);  // as the next run does

    for (size_t i = 0; i < std::size(floats); ++i)
        EXPECT_EQ(bits(store().getFloatForKey("f" + std::to_string(i))), bits(floats[i])) << i;
    for (const auto& k : keys) EXPECT_EQ(store().getStringForKey(k, "absent"), "text of " + k + " \n with  blanks ");
    EXPECT_TRUE(store().hasKey("empty text"));
    EXPECT_EQ(store().getStringForKey("empty text", "absent"), "");
    EXPECT_TRUE(store().getBoolForKey("IsLocalAppLanguage"));
    EXPECT_TRUE(store().hasKey("Gallary_Open"));
    // The default is true, so a false result can only come from the stored value.
    EXPECT_FALSE(store().getBoolForKey("Gallary_Open", true));
    EXPECT_EQ(store().getIntegerForKey("MyMultiLanguageID"), -2147483647 - 1);
    EXPECT_FALSE(store().hasKey("not flushed"));
    EXPECT_EQ(LogRecord::lines().size(), 0u);
    // Written through a temporary file that is renamed away: nothing else is left in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(StoreTest, DeletedKeysStayDeletedAfterFlush) {
    store().setIntegerForKey("Photo_Take", 3);
    store().setIntegerForKey("BackToPicView", 1);
    store().flush();
    store().deleteValueForKey("Photo_Take");
    // The first flush put the key on disk, so the second must write the file again without it;
    // otherwise open would bring the key back.
    store().flush();
    store().open(path_);
    EXPECT_FALSE(store().hasKey("Photo_Take"));
    EXPECT_EQ(store().getIntegerForKey("BackToPicView"), 1);
}

TEST_F(StoreTest, AbsentOrMistypedReadsGiveTheDefault) {
    store().setIntegerForKey("n", 7);
    store().setFloatForKey("x", 2.5f);
    store().setBoolForKey("b", true);
    store().setStringForKey("s", "1");

    EXPECT_FALSE(store().getBoolForKey("absent"));
    EXPECT_EQ(store().getIntegerForKey("absent"), 0);
    EXPECT_EQ(store().getFloatForKey("absent"), 0.0f);
    EXPECT_EQ(store().getStringForKey("absent"), "");
    EXPECT_EQ(store().getIntegerForKey("absent", 9), 9);

    // Reads never convert between types. The integer 7 is not true, the float 2.5 is not 2, and
    // the text 1 is neither a number nor a bool, so each of these gives the default.
    EXPECT_FALSE(store().getBoolForKey("n"));
    EXPECT_EQ(store().getFloatForKey("n", -1.0f), -1.0f);
    EXPECT_EQ(store().getStringForKey("n"), "");
    EXPECT_EQ(store().getIntegerForKey("x"), 0);
    EXPECT_EQ(store().getIntegerForKey("b"), 0);
    EXPECT_EQ(store().getIntegerForKey("s"), 0);
    EXPECT_FALSE(store().getBoolForKey("s"));

    // Setting another type replaces the value and its type.
    store().setBoolForKey("n", true);
    EXPECT_TRUE(store().getBoolForKey("n"));
    // The key now holds a bool, so the old 7 is gone and the integer read falls back to 4.
    EXPECT_EQ(store().getIntegerForKey("n", 4), 4);
}

TEST_F(StoreTest, EverySetIsRecordedAndVisibleToTheObserverAtOnce) {
    std::vector<std::string> seen;
    // The observer reads the store from inside the callback, which works only if the new value is
    // stored before the observer is called.
    store().setWriteObserver([&](const KeyValueStore::Write& w) {
        seen.push_back(w.key + "=" + std::to_string(store().getIntegerForKey(w.key, -1)));
    });
    store().setIntegerForKey("Photo_Take", 1);
    // Setting the same value again still counts as a write; the record lists calls, not changes.
    store().setIntegerForKey("Photo_Take", 1);
    store().setFloatForKey("Scale_Ratio", 0.8f);
    store().setBoolForKey("Ad_Gravity_Bottom", true);
    store().setStringForKey("name", "a b");
    store().flush();

    using K = KeyValueStore::Write::Kind;
    const auto& w = store().writes();
    // Five sets and one flush. The flush is recorded and reported too, which is why the observer
    // also ends up with six entries.
    ASSERT_EQ(w.size(), 6u);
    const std::pair<K, std::string> want[] = {
        {K::INT, "1"}, {K::INT, "1"}, {K::FLOAT, "0.8"}, {K::BOOL, "true"}, {K::TEXT, "a b"}};
    // Covers the five sets only; the flush at index 5 is checked by kind below.
    for (size_t i = 0; i < std::size(want); ++i) {
        EXPECT_EQ(w[i].kind, want[i].first) << i;
        EXPECT_EQ(w[i].value, want[i].second) << i;
    }
    EXPECT_EQ(w[5].kind, K::FLUSH);
    EXPECT_EQ(seen[0], "Photo_Take=1");
    EXPECT_EQ(seen.size(), 6u);
    store().setWriteObserver(nullptr);
}

TEST_F(StoreTest, MissingFileIsAnEmptyStoreWithoutComplaint) {
    store().open((dir_ / "never written.txt").string());
    EXPECT_FALSE(store().hasKey("Scale_Ratio"));
    EXPECT_EQ(LogRecord::lines().size(), 0u);
    // Opening must not create the file; that waits for a flush.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 0);
}

TEST_F(StoreTest, CorruptFileIsKeptAsideAndTheStoreStartsEmpty) {
    store().setIntegerForKey("MyMultiLanguageID", 4);
    store().setFloatForKey("Scale_Ratio", 0.8f);
    store().flush();
    // The file is text that closes with an end line giving the number of entries, here 2. The
    // cases below each damage this good copy in one place, apart from the garbage and empty ones.
    const std::string good = slurp(path_);
    ASSERT_NE(good.find("\nend 2\n"), std::string::npos);
    // Everything up to the end line, so the entries themselves are intact and only the closing
    // count is lacking.
    const std::string noEnd = good.substr(0, good.find("end 2"));

    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"garbage", "\x01\x02not a store at all"},
        {"empty", ""},
        {"cut off before the end line", noEnd},
        {"cut off mid line", good.substr(0, good.size() - 3)},
        {"wrong count", noEnd + "end 3\n"},
        {"text after the end", good + "i :x 1\n"},
        {"bad float", std::string(good).replace(good.find("3f4ccccd"), 8, "3f4cccc")},
        {"bad integer", std::string(good).replace(good.find(" 4\n"), 3, " 4x\n")},
        {"unknown type", std::string(good).replace(good.find("i :"), 1, "q")},
        {"bad escape", std::string(good).replace(good.find(":MyMulti"), 3, ":%g")},
    };
    // Counts the cases from 1 to match the numbered suffix. Earlier files stay in the folder, so
    // the ten cases leave .corrupt-1 to .corrupt-10.
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ++n;
        spit(path_, c.text);
        LogRecord::clear();
        store().open(path_);
        // Both keys are checked because a reader that kept the entries before the fault would
        // still have one of them.
        EXPECT_FALSE(store().hasKey("MyMultiLanguageID"));
        EXPECT_FALSE(store().hasKey("Scale_Ratio"));
        EXPECT_EQ(LogRecord::lines().size(), 1u);
        EXPECT_EQ(LogRecord::count(path_), 1);
        // Never deleted: each bad file gets the next free name beside the store.
        const fs::path aside = path_ + ".corrupt-" + std::to_string(n);
        ASSERT_TRUE(fs::exists(aside));
        EXPECT_EQ(slurp(aside), c.text);
        // The bad file is moved and not copied, which leaves the path free for the next flush.
        EXPECT_FALSE(fs::exists(path_));
    }

    // The store goes on working after a bad file.
    store().setIntegerForKey("MyMultiLanguageID", 6);
    store().flush();
    store().open(path_);
    EXPECT_EQ(store().getIntegerForKey("MyMultiLanguageID"), 6);
}

TEST_F(StoreTest, UnreadableStoreIsMovedAsideToo) {
    // Opening a directory as a file fails on read, yet a rename moves it like any file, so the
    // same recovery applies.
    fs::create_directory(path_);  // a folder where the file should be
    store().open(path_);
    EXPECT_EQ(LogRecord::lines().size(), 1u);
    EXPECT_TRUE(fs::is_directory(path_ + ".corrupt-1"));
    store().setBoolForKey("IsLocalAppLanguage", true);
    store().flush();
    store().open(path_);
    EXPECT_TRUE(store().getBoolForKey("IsLocalAppLanguage"));
}

// A sparse 64 GiB file costs no disk; reading it whole would exhaust memory, so it is set aside unread.
TEST_F(StoreTest, FileFarTooLargeForAStoreIsKeptAsideUnread) {
    {
        std::ofstream f(path_);
        f << "makeover-store 1\n";
    }
    // The first line is a proper store header, and the extension reads as zeros. The size is
    // 68719476736 bytes.
    fs::resize_file(path_, 64ull << 30);
    store().open(path_);
    EXPECT_EQ(LogRecord::count(path_), 1);
    // The file set aside keeps its full size, so it was renamed and not copied or cut.
    EXPECT_EQ(fs::file_size(path_ + ".corrupt-1"), 64ull << 30);
    EXPECT_FALSE(store().hasKey("MyMultiLanguageID"));
    store().setIntegerForKey("MyMultiLanguageID", 3);
    store().flush();
    store().open(path_);
    EXPECT_EQ(store().getIntegerForKey("MyMultiLanguageID"), 3);
}

// A write killed between making its temporary and the rename leaves the temporary; the next start removes it, and
// leaves a running writer's alone.
TEST_F(StoreTest, TemporariesOfAKilledWriteAreRemovedAtTheNextStart) {
    const fs::path writable = dir_ / "writable";
    fs::create_directories(writable);
    // A pid that no process has: above the kernel's largest.
    const fs::path dead = writable / "KeyValueStore.txt.tmp-2147483646-0";
    // The parent process is alive for as long as this test runs, so its pid stands for a writer
    // that is still busy.
    const fs::path live = writable / ("Image_Save.png.tmp-" + std::to_string(getppid()) + "-3");
    // Looks like a temporary but has no pid after the dash, so it must be left alone.
    const fs::path kept = writable / "notes.tmp-x";
    for (const auto& p : {dead, live, kept}) std::ofstream(p) << "half";
    // The writable path is global to the process, so the old one is kept and put back at the end.
    const std::string before = FileUtils::getInstance().getWritablePath();
    FileUtils::getInstance().setWritablePath(writable.string());
    // An empty path selects the default file, whose folder is the writable one. That is how this
    // call comes to clean up there.
    store().open("");
    EXPECT_FALSE(fs::exists(dead));
    EXPECT_TRUE(fs::exists(live));
    EXPECT_TRUE(fs::exists(kept));
    // One line for the single file removed; the two that stay are not mentioned.
    EXPECT_EQ(LogRecord::count("temporary"), 1);
    FileUtils::getInstance().setWritablePath(before);
}

TEST_F(StoreTest, WithoutOpenTheStoreLivesInTheWritableFolder) {
    const std::string before = FileUtils::getInstance().getWritablePath();
    FileUtils::getInstance().setWritablePath((dir_ / "writable").string());
    // Joining an empty component adds the trailing slash, so the file name can simply be appended.
    EXPECT_EQ(KeyValueStore::defaultFilePath(), (dir_ / "writable" / "").string() + "KeyValueStore.txt");
    store().open("");
    EXPECT_EQ(store().filePath(), KeyValueStore::defaultFilePath());
    store().setIntegerForKey("Photo_Take", 10);
    store().flush();
    // The test never makes the writable folder itself, so the file can exist only if the calls
    // above created the folder on the way.
    EXPECT_TRUE(fs::exists(KeyValueStore::defaultFilePath()));
    FileUtils::getInstance().setWritablePath(before);
}

}  // namespace
