#include "engine/platform/FileUtils.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/platform/ServiceRecords.h"

namespace engine {

namespace {

// An empty string becomes "/", the root, so callers deal with empty folders before they get here.
std::string withSlash(std::string dir) {
    if (dir.empty() || dir.back() != '/') dir += '/';
    return dir;
}

bool isRegularFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The per-user data folder when the environment names one, else a per-user folder under /tmp.
std::string defaultWritableFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return withSlash(xdg) + "makeover/";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return withSlash(home) + ".local/share/makeover/";
    return "/tmp/makeover-" + std::to_string(::getuid()) + "/";
}

// The run of digits at the front of s, taken off it; false when s does not start with a digit. A number too large
// for a long reads as the largest long.
bool takeNumber(std::string_view& s, long& value) {
    std::size_t n = 0;
    while (n < s.size() && std::isdigit(static_cast<unsigned char>(s[n]))) ++n;
    if (n == 0) return false;
    if (std::from_chars(s.data(), s.data() + n, value).ec != std::errc()) value = std::numeric_limits<long>::max();
    s.remove_prefix(n);
    return true;
}

// "<pid>-<n>" and nothing after it, from the front of s.
bool isPidAndCounter(std::string_view s, long& pid) {
    long counter = 0;
    if (!takeNumber(s, pid) || pid <= 0 || pid > long(std::numeric_limits<pid_t>::max())) return false;
    if (!s.starts_with('-')) return false;
    s.remove_prefix(1);
    return takeNumber(s, counter) && s.empty();
}

// The temporaries of the game's writers, with the writer's pid (0 when the name does not tell it):
// "<name>.tmp-<pid>-<n>" from writeFileAtomically, ".incoming-<pid>-<n>.tmp" from the Java side, and
// ".incoming<n>.tmp" from Java sides that did not put their pid in yet.
bool isTemporaryName(std::string_view name, long& pid) {
    pid = 0;
    constexpr std::string_view javaPrefix = ".incoming", javaSuffix = ".tmp";
    if (name.size() > javaPrefix.size() + javaSuffix.size() && name.starts_with(javaPrefix) &&
        name.ends_with(javaSuffix)) {
        std::string_view middle = name.substr(javaPrefix.size(), name.size() - javaPrefix.size() - javaSuffix.size());
        if (middle.starts_with('-')) return isPidAndCounter(middle.substr(1), pid);
        long counter = 0;
        return takeNumber(middle, counter) && middle.empty();
    }
    const auto tmp = name.rfind(".tmp-");
    return tmp != std::string_view::npos && tmp != 0 && isPidAndCounter(name.substr(tmp + 5), pid);
}

// A writer that is still running (this process included) owns its temporary.
bool ownerRuns(long pid) { return pid == long(::getpid()) || ::kill(pid_t(pid), 0) == 0 || errno == EPERM; }

// Gives "." for "save.txt", "/" for "/save.txt" and "/x" for "/x/save.txt".
std::string parentOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool writeAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        // write() may take fewer bytes than asked, so the loop goes on from done; a call
        // interrupted by a signal is repeated.
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += size_t(n);
    }
    return true;
}

}  // namespace

FileUtils& FileUtils::getInstance() {
    static FileUtils instance;
    return instance;
}

FileUtils::FileUtils() : search_{withSlash(MAKEOVER_ASSETS_DIR)}, writable_(defaultWritableFolder()) {}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) return {};
    // An absolute name comes back without a check that it exists. For a relative one the first
    // folder holding a regular file of that name wins, so the order of search_ sets the priority.
    if (isAbsolutePath(name)) return name;
    for (const auto& dir : search_) {
        std::string full = dir + name;
        if (isRegularFile(full)) return full;
    }
    return {};
}

bool FileUtils::isFileExist(const std::string& path) const {
    if (isAbsolutePath(path)) return isRegularFile(path);
    return !fullPathForFilename(path).empty();
}

// Folds "." and ".." as text, without resolving symbolic links: "/a/b/../c" becomes "/a/c". On an
// error the path comes back unchanged.
std::string FileUtils::absolutePath(const std::string& path) {
    std::error_code ec;
    const auto abs = std::filesystem::absolute(path, ec);
    return ec ? path : abs.lexically_normal().string();
}

const std::string& FileUtils::getWritablePath() const {
    // If the folder cannot be made, the path is returned all the same and the next call tries
    // again. The clean-up runs once for each folder set, after the folder exists.
    if (!writableMade_) {
        writableMade_ = makeDirectories(writable_);
        if (writableMade_) removeLeftoverTemporaries(writable_);
    }
    return writable_;
}

void FileUtils::removeLeftoverTemporaries(const std::string& dir) {
    namespace fs = std::filesystem;
    int removed = 0;
    std::error_code ec;
    // Folders inside are searched too: the Java side keeps its gallery and shared copies there. Links are not
    // followed out of the folder.
    for (fs::recursive_directory_iterator it(dir, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
        long pid = 0;
        const std::string name = it->path().filename().string();
        if (!isTemporaryName(name, pid) || (pid != 0 && ownerRuns(pid))) continue;
        std::error_code statError;
        if (fs::is_regular_file(it->symlink_status(statError)) && ::unlink(it->path().c_str()) == 0) ++removed;
    }
    if (removed > 0)
        log("FileUtils: removed %d temporary file(s) left in '%s' by a write that did not finish", removed,
            dir.c_str());
}

void FileUtils::setWritablePath(const std::string& dir) {
    // Absolute once, here: writes put the folder in front of relative names, and a relative folder would then be
    // named twice.
    writable_ = withSlash(dir.empty() ? defaultWritableFolder() : absolutePath(dir));
    // Makes the next getWritablePath() create and clean the new folder.
    writableMade_ = false;
}

void FileUtils::setSearchPaths(std::vector<std::string> dirs) {
    search_.clear();
    for (auto& d : dirs) addSearchPath(d);
}

void FileUtils::addSearchPath(const std::string& dir) {
    if (!dir.empty()) search_.push_back(withSlash(dir));
}

bool FileUtils::readFile(const std::string& path, std::string& out) const {
    // Cleared first, so a failed read never leaves earlier content in out. An empty file gives
    // true with an empty string.
    out.clear();
    const std::string full = fullPathForFilename(path);
    if (full.empty()) return false;
    const int fd = ::open(full.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    // Checked on the open descriptor because an absolute path arrives untested, and a path could
    // name something else by the time it is opened.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    // The size is only a hint; the loop reads until end of file, so a file that grows meanwhile is
    // read further.
    out.reserve(size_t(st.st_size));
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            out.clear();
            return false;
        }
        if (n == 0) break;
        out.append(buf, size_t(n));
    }
    ::close(fd);
    return true;
}

bool FileUtils::makeDirectories(const std::string& dir) {
    if (dir.empty()) return false;
    std::string partial;
    size_t pos = 0;
    while (pos != std::string::npos) {
        // Each round takes one more component: "/a/b" tries "/a", then, when no slash is left, the
        // whole "/a/b". Starting at 1 skips the leading slash.
        pos = dir.find('/', pos + 1);
        partial = dir.substr(0, pos);
        if (partial.empty() || partial == "/") continue;
        if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    // EEXIST also comes back for a plain file of that name, so the end result is checked to be a
    // folder.
    struct stat st {};
    return ::stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool FileUtils::writeFileAtomically(const std::string& path, const std::string& data) const {
    if (path.empty() || path.back() == '/') {
        log("FileUtils: cannot write to '%s': not a file name", path.c_str());
        return false;
    }
    const std::string full = isAbsolutePath(path) ? path : getWritablePath() + path;
    const std::string dir = parentOf(full);
    if (!makeDirectories(dir)) {
        log("FileUtils: cannot make folder '%s' for '%s': %s", dir.c_str(), full.c_str(), std::strerror(errno));
        return false;
    }
    // The temporary name is unique per process and call, so concurrent writers never share one.
    static std::atomic<unsigned> counter{0};
    // The temporary sits in the target's folder because rename() cannot move a file between file
    // systems.
    const std::string temp = full + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    // O_EXCL makes the open fail if the name is already taken, instead of writing into that file.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        log("FileUtils: cannot write '%s': %s", full.c_str(), std::strerror(errno));
        return false;
    }
    // Synced before the rename; otherwise a power cut could leave the final name on incomplete
    // data.
    const bool ok = writeAll(fd, data) && ::fsync(fd) == 0;
    // Kept because close() and unlink() may overwrite errno before the message is built.
    const int savedErrno = errno;
    if (::close(fd) != 0 || !ok) {
        ::unlink(temp.c_str());
        log("FileUtils: cannot write '%s': %s", full.c_str(), std::strerror(ok ? errno : savedErrno));
        return false;
    }
    if (::rename(temp.c_str(), full.c_str()) != 0) {
        const int e = errno;
        ::unlink(temp.c_str());
        log("FileUtils: cannot put '%s' in place: %s", full.c_str(), std::strerror(e));
        return false;
    }
    // Syncing the folder makes the rename itself survive a power cut.
    const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The new file is already in place, so failing to open or sync the folder does not fail the
    // write.
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    // Reached only after the rename, so failed writes are neither listed nor reported. The path
    // given is the full one, even when the caller passed a relative name.
    if (serviceRecordsKept()) written_.push_back(full);
    if (writeObserver_) writeObserver_(full);
    return true;
}

}  // namespace engine
