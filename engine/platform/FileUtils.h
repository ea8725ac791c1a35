#pragma once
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
    // The writable folder, ending with a separator.
    const std::string& getWritablePath() const { return writable_; }
    void setWritablePath(const std::string& dir);
    void setSearchPaths(std::vector<std::string> dirs);
    void addSearchPath(const std::string& dir);
    const std::vector<std::string>& getSearchPaths() const { return search_; }
    // Whole file contents; false when unreadable.
    bool readFile(const std::string& path, std::string& out) const;
    // Writes through a temporary file renamed into place.
    bool writeFileAtomically(const std::string& path, const std::string& data) const;
    static bool isAbsolutePath(const std::string& path) { return !path.empty() && path[0] == '/'; }

private:
    FileUtils();
    std::vector<std::string> search_;
    std::string writable_;
};

}  // namespace engine
