#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

// Asset search paths and the writable folder. Names are exact and case-sensitive and may hold spaces and
// parentheses.
class FileUtils {
public:
    static FileUtils& getInstance();
    // Full path of an asset name through the search paths (an absolute path is returned as it is); "" if absent.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& path) const;
    // The writable folder, absolute and ending with a separator; made on first use.
    const std::string& getWritablePath() const;
    // A relative folder is taken from the current folder; empty picks the per-user default.
    void setWritablePath(const std::string& dir);
    void setSearchPaths(std::vector<std::string> dirs);
    void addSearchPath(const std::string& dir);
    const std::vector<std::string>& getSearchPaths() const { return search_; }
    // Whole file contents; false when unreadable.
    bool readFile(const std::string& path, std::string& out) const;
    // Writes through a temporary file in the same folder, synced, then renamed into place; a relative path is
    // taken inside the writable folder, and missing folders are made.
    bool writeFileAtomically(const std::string& path, const std::string& data) const;
    static bool isAbsolutePath(const std::string& path) { return !path.empty() && path[0] == '/'; }
    // The path made absolute against the current folder, "." and ".." taken out; as given when that fails.
    static std::string absolutePath(const std::string& path);

    // Full paths of the files written through writeFileAtomically, in order, for tests.
    const std::vector<std::string>& writtenFiles() const { return written_; }
    void clearWrittenFiles() { written_.clear(); }
    // Told the full path of every file written through writeFileAtomically (the host's trace).
    void setWriteObserver(std::function<void(const std::string&)> fn) { writeObserver_ = std::move(fn); }
    // Removes the temporaries that writes killed before their rename left in a folder and the folders inside it,
    // the engine's and the Java side's (not those of a writer that still runs); done for the writable folder when it
    // is first used.
    static void removeLeftoverTemporaries(const std::string& dir);
    // Makes a folder and its missing parents; true when it exists afterwards.
    static bool makeDirectories(const std::string& dir);

private:
    FileUtils();
    std::vector<std::string> search_;
    std::string writable_;
    mutable bool writableMade_ = false;
    mutable std::vector<std::string> written_;
    std::function<void(const std::string&)> writeObserver_;
};

}  // namespace engine
