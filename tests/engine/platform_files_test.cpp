/*
 * Checks how file names are resolved, where the writable folder lies and how files are replaced,
 * using fixture folders for reading and a temporary folder for writing. A bare name is looked up
 * through the search paths when read and placed in the writable folder when written, while an
 * absolute name is used as it stands. Successful writes show up in the list of written files and
 * failed ones in the log, so both are cleared before each test. The search paths and the writable
 * folder belong to a singleton, so the fixture saves and restores them. A last test covers the
 * record of message boxes.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "TempFolder.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/MessageBox.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// This folder ends in a slash and the next one does not; the expected names show that a missing
// slash is added and a present one is not doubled.
const std::string kFirst = std::string(MAKEOVER_FIXTURES_DIR) + "/platform/names/first/";
const std::string kSecond = std::string(MAKEOVER_FIXTURES_DIR) + "/platform/names/second";  // no trailing slash

class FilesTest : public testing::Test {
protected:
    void SetUp() override {
        // Saved before the assertion below, because TearDown runs even when SetUp fails and would
        // otherwise restore empty settings.
        saved_ = files().getSearchPaths();
        savedWritable_ = files().getWritablePath();
        ASSERT_FALSE(dir_.empty());
        files().clearWrittenFiles();
        LogRecord::clear();
    }
    void TearDown() override {
        files().setSearchPaths(saved_);
        files().setWritablePath(savedWritable_);
    }
    static FileUtils& files() { return FileUtils::getInstance(); }

    std::vector<std::string> saved_;
    std::string savedWritable_;
    TempFolder folder_{"files-test"};
    const fs::path dir_ = folder_.path();
};

TEST_F(FilesTest, DefaultSearchPathIsTheAssetsFolder) {
    // Looks at the setting found before this test changed anything, so it relies on earlier tests
    // having put the search paths back.
    ASSERT_FALSE(saved_.empty());
    EXPECT_EQ(saved_[0], std::string(MAKEOVER_ASSETS_DIR) + "/");
}

TEST_F(FilesTest, NamesResolveExactlyThroughTheSearchPathsInOrder) {
    files().setSearchPaths({kFirst, kSecond});
    const struct {
        const char* name;
        std::string want;
    } cases[] = {
        {"girl (2).json", kFirst + "girl (2).json"},
        {"it's a;b&c .txt", kFirst + "it's a;b&c .txt"},
        {"double  blank.txt", kFirst + "double  blank.txt"},
        {"double blank.txt", ""},
        {"Case.txt", kFirst + "Case.txt"},
        {"case.txt", ""},                   // names are case-sensitive
        {"both.txt", kFirst + "both.txt"},  // the first folder wins
        {"only second.txt", kSecond + "/only second.txt"},
        {"nested.txt", ""},  // subfolders are not searched
        {"sub/nested.txt", kSecond + "/sub/nested.txt"},
        {"", ""},
        {"/no/such/file.png", "/no/such/file.png"},  // absolute names are taken as they are
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(files().fullPathForFilename(c.name), c.want);
        // Resolving and existing are separate questions: the absolute name resolves to itself, yet
        // no such file is there.
        EXPECT_EQ(files().isFileExist(c.name), !c.want.empty() && fs::exists(c.want));
    }
    std::string text;
    ASSERT_TRUE(files().readFile("only second.txt", text));
    EXPECT_EQ(text, "only in second\n");
    EXPECT_FALSE(files().readFile("case.txt", text));
    // The string still held the text of the previous read; a failed read must empty it.
    EXPECT_TRUE(text.empty());
    EXPECT_FALSE(files().readFile(kFirst, text));  // a folder is not a file

    // Added behind the existing paths and used as written, with the ".." kept in the result. It
    // makes the name that failed above resolvable.
    files().addSearchPath(kFirst + "../second/sub");
    EXPECT_EQ(files().fullPathForFilename("nested.txt"), kFirst + "../second/sub/nested.txt");
}

TEST_F(FilesTest, WritableFolderEndsWithASlashAndIsMadeOnFirstUse) {
    const std::string folder = (dir_ / "deep" / "writable").string();
    files().setWritablePath(folder);
    // Setting the path creates nothing; the getter makes the folder, including the missing parent
    // "deep".
    EXPECT_FALSE(fs::exists(folder));
    EXPECT_EQ(files().getWritablePath(), folder + "/");
    EXPECT_TRUE(fs::is_directory(folder));
    files().setWritablePath(folder + "/");
    EXPECT_EQ(files().getWritablePath(), folder + "/");
}

// Restores one environment variable when it goes out of scope.
class EnvGuard {
public:
    // Copies the value, since a later setenv may invalidate what getenv returned. Only the pointer
    // to the name is kept, so the name has to outlive the guard, as a string literal does.
    explicit EnvGuard(const char* name) : name_(name) {
        const char* v = std::getenv(name);
        had_ = v != nullptr;
        if (v) value_ = v;
    }
    ~EnvGuard() {
        if (had_)
            setenv(name_, value_.c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_ = nullptr;
    // Tells a variable that was unset from one set to an empty value, so that the destructor can
    // remove it again instead of leaving it empty.
    bool had_ = false;
    std::string value_;
};

TEST_F(FilesTest, DefaultWritableFolderIsPerUser) {
    // Both guards are made before the first change, as the environment is shared by the whole
    // process.
    EnvGuard xdg("XDG_DATA_HOME"), home("HOME");
    setenv("XDG_DATA_HOME", dir_.c_str(), 1);
    files().setWritablePath("");
    EXPECT_EQ(files().getWritablePath(), (dir_ / "makeover" / "").string());
    EXPECT_TRUE(fs::is_directory(dir_ / "makeover"));

    unsetenv("XDG_DATA_HOME");
    unsetenv("HOME");
    files().setWritablePath("");
    // With neither variable to go by, the folder falls back to /tmp, where the user id in its name
    // keeps different users apart.
    EXPECT_EQ(files().getWritablePath(), "/tmp/makeover-" + std::to_string(getuid()) + "/");
    EXPECT_TRUE(fs::is_directory(files().getWritablePath()));
}

// A relative folder is taken once from the current folder: writes and reads then name the same files.
TEST_F(FilesTest, RelativeWritableFolderBecomesAbsoluteWhereItIsSet) {
    const fs::path before = fs::current_path();
    // The current folder is changed only around the call that sets the path. It is back in place
    // before the getter runs, so the result shows which folder was current when the path was set.
    fs::current_path(dir_);
    files().setWritablePath("wdir/./");
    fs::current_path(before);
    EXPECT_EQ(files().getWritablePath(), (dir_ / "wdir" / "").string());
    ASSERT_TRUE(files().writeFileAtomically("KeyValueStore.txt", "kept"));
    EXPECT_TRUE(fs::is_regular_file(dir_ / "wdir" / "KeyValueStore.txt"));
    // A nested second "wdir" would mean that the folder had been put in front of the name twice.
    EXPECT_FALSE(fs::exists(dir_ / "wdir" / "wdir"));
    std::string text;
    ASSERT_TRUE(files().readFile(files().getWritablePath() + "KeyValueStore.txt", text));
    EXPECT_EQ(text, "kept");
}

TEST_F(FilesTest, AtomicWritesReplaceWholeFilesAndLeaveNoTemporaries) {
    files().setWritablePath(dir_.string());
    ASSERT_TRUE(files().writeFileAtomically("Image_Save.png", "first version, longer"));
    ASSERT_TRUE(files().writeFileAtomically("Image_Save.png", "second"));
    // An absolute target whose parent folder does not exist yet; the write has to create it.
    ASSERT_TRUE(files().writeFileAtomically((dir_ / "made on demand" / "Girl (1).png").string(), "x"));

    std::string text;
    ASSERT_TRUE(files().readFile((dir_ / "Image_Save.png").string(), text));
    EXPECT_EQ(text, "second");
    ASSERT_TRUE(files().readFile((dir_ / "made on demand" / "Girl (1).png").string(), text));
    EXPECT_EQ(text, "x");
    std::vector<std::string> names;
    for (const auto& e : fs::recursive_directory_iterator(dir_)) names.push_back(e.path().filename().string());
    // Directory iteration has no fixed order. After sorting, any leftover temporary file would
    // show up as an extra name.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Girl (1).png", "Image_Save.png", "made on demand"}));
    // One entry for each successful write, in order and as an absolute path, so the file written
    // twice is listed twice.
    const std::vector<std::string> written = {(dir_ / "Image_Save.png").string(), (dir_ / "Image_Save.png").string(),
                                              (dir_ / "made on demand" / "Girl (1).png").string()};
    EXPECT_EQ(files().writtenFiles(), written);
}

TEST_F(FilesTest, FailedWriteLogsOnceAndKeepsTheOldFile) {
    std::ofstream(dir_ / "plain file") << "in the way";
    // A plain file stands where a folder is needed, so the parent cannot be created.
    EXPECT_FALSE(files().writeFileAtomically((dir_ / "plain file" / "below.png").string(), "x"));
    EXPECT_EQ(LogRecord::lines().size(), 1u);

    LogRecord::clear();
    fs::create_directory(dir_ / "a folder");
    // Here the target itself is a folder, which must not be replaced by the new file.
    EXPECT_FALSE(files().writeFileAtomically((dir_ / "a folder").string(), "x"));
    EXPECT_TRUE(fs::is_directory(dir_ / "a folder"));
    EXPECT_EQ(LogRecord::lines().size(), 1u);
    EXPECT_TRUE(files().writtenFiles().empty());
    // Only "plain file" and "a folder" remain: the failed writes left no temporary behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 2);
}

TEST(MessageBoxTest, BoxesAreRecordedInOrderAndLogged) {
    MessageBoxRecord::shown().clear();
    LogRecord::clear();
    MessageBox("AdColony ad Available", "AdColony");
    // Null pointers are accepted and recorded as empty strings.
    MessageBox(nullptr, nullptr);
    using Box = std::pair<std::string, std::string>;
    // Each pair holds the title first and the message second, the reverse of the argument order.
    EXPECT_EQ(MessageBoxRecord::shown(), (std::vector<Box>{{"AdColony", "AdColony ad Available"}, {"", ""}}));
    EXPECT_EQ(LogRecord::count("AdColony ad Available"), 1);
}

}  // namespace
