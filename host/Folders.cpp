/*
 * Chooses the writable folder from the option, the home folder or a new temporary one, then
 * creates it and the shots folder.
 */
#include "host/Folders.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/platform/FileUtils.h"

bool prepareFolders(const Options& opt, bool windowed, Folders& out) {
    out.writable = opt.writable;
    if (out.writable.empty()) {
        if (windowed && std::getenv("HOME")) {
            out.writable = std::string(std::getenv("HOME")) + "/.local/share/makeover";
        } else {
            // mkdtemp writes the final name into this buffer, so it must be a modifiable array.
            char pattern[] = "/tmp/makeover-XXXXXX";
            if (!mkdtemp(pattern)) {
                std::perror("makeover: mkdtemp");
                return false;
            }
            // temporary is filled only on this path, which keeps removeTemporaryFolder from
            // deleting a folder that was given or lies under HOME.
            out.writable = out.temporary = pattern;
        }
    }
    if (!engine::FileUtils::makeDirectories(out.writable)) {
        std::fprintf(stderr, "makeover: cannot make the writable folder %s\n", out.writable.c_str());
        return false;
    }
    // Picture writes take relative names as names in the writable folder, so the shots folder is made absolute.
    out.shots = engine::FileUtils::absolutePath(opt.shots.empty() ? "." : opt.shots);
    if (!engine::FileUtils::makeDirectories(out.shots)) {
        std::fprintf(stderr, "makeover: cannot make the shots folder %s\n", out.shots.c_str());
        return false;
    }
    // Adding the slash only when it is absent keeps a root folder of "/" from becoming "//".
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
