#include "host/Folders.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/platform/FileUtils.h"

namespace {

// Makes a folder and those above it; false, with a message on stderr naming what it is for, when it cannot.
bool makeFolder(const std::string& dir, const char* what) {
    if (engine::FileUtils::makeDirectories(dir)) return true;
    struct stat st {};
    const char* why = ::stat(dir.c_str(), &st) == 0 ? "not a folder" : std::strerror(errno);
    std::fprintf(stderr, "makeover: cannot make the %s folder %s: %s\n", what, dir.c_str(), why);
    return false;
}

}  // namespace

bool prepareFolders(const Options& opt, bool windowed, Folders& out) {
    out.writable = opt.writable;
    if (out.writable.empty()) {
        if (windowed && std::getenv("HOME")) {
            out.writable = std::string(std::getenv("HOME")) + "/.local/share/makeover";
        } else {
            const char* tmp = std::getenv("TMPDIR");
            std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/makeover-XXXXXX";
            if (!mkdtemp(pattern.data())) {
                std::fprintf(stderr, "makeover: cannot make a fresh writable folder %s: %s\n", pattern.c_str(),
                             std::strerror(errno));
                return false;
            }
            out.writable = out.temporary = pattern;
        }
    }
    if (!makeFolder(out.writable, "writable")) return false;
    // Picture writes take relative names as names in the writable folder, so the shots folder is made absolute.
    out.shots = engine::FileUtils::absolutePath(opt.shots.empty() ? "." : opt.shots);
    if (!makeFolder(out.shots, "shots")) return false;
    if (out.shots.back() != '/') out.shots += '/';
    return true;
}

void removeTemporaryFolder(const Folders& folders) {
    if (folders.temporary.empty()) return;
    // With an error code remove_all reports failure without a filesystem exception, and a failed
    // removal is ignored.
    std::error_code ec;
    std::filesystem::remove_all(folders.temporary, ec);
}
