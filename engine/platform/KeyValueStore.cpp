/*
 * Keeps typed settings in a map in memory and moves them to and from a line-based text file. The
 * file is loaded by open(), or by the first access when nobody called it; from then on getters and
 * setters work on the map, and changes reach the disk when flush() serializes the whole of it.
 * Loading parses into a separate map that replaces the live one only if the entire text is valid.
 * Sets and flushes also pass through record(), which feeds the kept list and the observer.
 */
#include "engine/platform/KeyValueStore.h"

#include <sys/stat.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/ServiceRecords.h"

namespace engine {

// The file is line based: a header, one "<type> :<key> <value>" line per entry, and an "end <count>" line so
// that a cut-off file is noticed. Keys and text are percent-encoded after a ':' so that any byte round-trips
// and an empty text is still a field; floats are stored as their bit pattern so that they read back exactly.
namespace {

// The first line must equal this text exactly, so changing it makes existing files count as
// corrupt and the store start empty.
const char* const kHeader = "makeover-store 1";
// A store holds a few hundred short entries; anything this large is not one, and reading it could exhaust memory.
constexpr off_t kMaxFileBytes = 4 << 20;

// Spaces and line ends are among the escaped bytes, so an encoded field can't be mistaken for two
// fields or two lines: "a b" becomes ":a%20b". The loop variable is unsigned because a negative
// char would index outside the hex digits.
std::string encode(const std::string& s) {
    static const char hex[] = "0123456789abcdef";
    std::string out = ":";
    for (unsigned char c : s) {
        if (c <= 0x20 || c >= 0x7f || c == '%') {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += char(c);
        }
    }
    return out;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Undoes encode(). On failure `out` may hold the part decoded so far, so callers must not use it.
bool decode(const std::string& s, std::string& out) {
    out.clear();
    if (s.empty() || s[0] != ':') return false;
    for (size_t i = 1; i < s.size(); ++i) {
        if (s[i] != '%') {
            out += s[i];
            continue;
        }
        // Both digits must be present: ":%41" has size 4 and passes with i = 1, while ":%4" has
        // size 3 and fails.
        if (i + 2 >= s.size()) return false;
        const int hi = hexDigit(s[i + 1]), lo = hexDigit(s[i + 2]);
        if (hi < 0 || lo < 0) return false;
        out += char(hi * 16 + lo);
        i += 2;
    }
    return true;
}

// from_chars stops at the first character it cannot use, so the end pointer is checked as well as
// the error code. "12x", " 12" and numbers too large for T are all refused.
template <typename T>
bool parseWhole(const std::string& s, T& v, int base = 10) {
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v, base);
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && !s.empty();
}

// Rounded text for the write record only; the file gets the exact bits from serialize().
std::string floatText(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", double(v));
    return buf;
}

// lstat does not follow links, so even a dangling symbolic link counts as a taken name and is not
// replaced by the rename in load().
bool exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

}  // namespace

KeyValueStore& KeyValueStore::getInstance() {
    static KeyValueStore instance;
    return instance;
}

std::string KeyValueStore::defaultFilePath() {
    return FileUtils::getInstance().getWritablePath() + "KeyValueStore.txt";
}

// Runs at the start of each read, set, delete and flush. A set made before loading would otherwise
// be lost, because open() clears the map.
void KeyValueStore::ensureOpen() const {
    // The singleton is never a const object, so reopening through it is sound.
    if (!opened_) const_cast<KeyValueStore*>(this)->open(defaultFilePath());
}

// Values set since the last flush are dropped, even when the same file is opened again.
void KeyValueStore::open(const std::string& filePath) {
    // Set whatever load() finds, so a missing or corrupt file is not read again on each access.
    opened_ = true;
    path_ = filePath.empty() ? defaultFilePath() : filePath;
    values_.clear();
    load();
}

void KeyValueStore::load() {
    std::string text;
    struct stat st {};
    if (::stat(path_.c_str(), &st) != 0 && errno == ENOENT) return;  // never written yet
    std::string why;
    std::map<std::string, Stored> loaded;
    // Type and size are tested before the content is read, so an oversized file is never brought
    // into memory. Each failing branch leaves its reason in `why` and falls through to the
    // renaming below.
    if (!S_ISREG(st.st_mode))
        why = "not a regular file";
    else if (st.st_size > kMaxFileBytes)
        why = std::to_string(st.st_size) + " bytes, far more than a store holds";
    else if (!FileUtils::getInstance().readFile(path_, text))
        why = std::string("unreadable: ") + std::strerror(errno);
    else if (deserialize(text, loaded, why)) {
        values_ = std::move(loaded);
        return;
    }
    // Keep the bad file for inspection; the next flush writes a fresh one in its place.
    std::string aside;
    // Takes the first free number, so files kept earlier survive: with ".corrupt-1" present, the
    // next one becomes ".corrupt-2".
    for (int n = 1;; ++n) {
        aside = path_ + ".corrupt-" + std::to_string(n);
        if (!exists(aside)) break;
    }
    if (::rename(path_.c_str(), aside.c_str()) == 0)
        log("KeyValueStore: '%s' is corrupt (%s); kept as '%s', starting empty", path_.c_str(), why.c_str(),
            aside.c_str());
    else
        log("KeyValueStore: '%s' is corrupt (%s) and could not be moved aside (%s); starting empty", path_.c_str(),
            why.c_str(), std::strerror(errno));
}

// The map iterates in key order, so equal contents give identical text. A store holding only n = 5
// becomes the header, "i :n 5" and "end 1", each closed by a newline.
std::string KeyValueStore::serialize(const std::map<std::string, Stored>& values) {
    std::string out = std::string(kHeader) + "\n";
    for (const auto& [key, v] : values) {
        if (const bool* b = std::get_if<bool>(&v)) {
            out += "b " + encode(key) + (*b ? " true\n" : " false\n");
        } else if (const int* i = std::get_if<int>(&v)) {
            out += "i " + encode(key) + " " + std::to_string(*i) + "\n";
        } else if (const float* f = std::get_if<float>(&v)) {
            uint32_t bits = 0;
            // Copies the bits without converting the number: 1.0f is written as 3f800000. Padding
            // to eight digits matters, because the reader demands exactly eight.
            std::memcpy(&bits, f, sizeof bits);
            char buf[16];
            std::snprintf(buf, sizeof buf, "%08x", unsigned(bits));
            out += "f " + encode(key) + " " + buf + "\n";
        } else {
            out += "s " + encode(key) + " " + encode(std::get<std::string>(v)) + "\n";
        }
    }
    out += "end " + std::to_string(values.size()) + "\n";
    return out;
}

// Accepts only the form serialize() writes and stops at the first fault, leaving the reason in
// `why`. `out` must be empty on entry, since its size is compared with the count on the end line;
// after a failure it may hold the entries read so far.
bool KeyValueStore::deserialize(const std::string& text, std::map<std::string, Stored>& out, std::string& why) {
    size_t pos = 0;
    size_t lineNo = 0;
    bool ended = false;
    while (pos < text.size()) {
        const size_t nl = text.find('\n', pos);
        if (nl == std::string::npos) {
            why = "last line is cut off";
            return false;
        }
        const std::string line = text.substr(pos, nl - pos);
        pos = nl + 1;
        ++lineNo;
        const auto fail = [&](const char* what) {
            why = std::string(what) + " on line " + std::to_string(lineNo);
            return false;
        };
        if (ended) return fail("text after the end");
        if (lineNo == 1) {
            if (line != kHeader) return fail("unknown header");
            continue;
        }
        // Tested before the line is split, because "end 3" has a single space and would fail as an
        // entry.
        if (line.rfind("end ", 0) == 0) {
            size_t count = 0;
            if (!parseWhole(line.substr(4), count) || count != out.size()) return fail("wrong entry count");
            ended = true;
            continue;
        }
        const size_t s1 = line.find(' ');
        const size_t s2 = s1 == std::string::npos ? s1 : line.find(' ', s1 + 1);
        // An entry has a one-character type and exactly two spaces. In "i :n 5" they are at 1 and
        // 4, so the key field is ":n" and the value "5".
        if (s1 != 1 || s2 == std::string::npos || line.find(' ', s2 + 1) != std::string::npos)
            return fail("malformed entry");
        std::string key;
        if (!decode(line.substr(2, s2 - 2), key)) return fail("malformed key");
        const std::string value = line.substr(s2 + 1);
        if (out.count(key)) return fail("repeated key");
        switch (line[0]) {
        case 'b':
            if (value != "true" && value != "false") return fail("bad bool");
            out.emplace(key, value == "true");
            break;
        case 'i': {
            int i = 0;
            if (!parseWhole(value, i)) return fail("bad integer");
            out.emplace(key, i);
            break;
        }
        case 'f': {
            uint32_t bits = 0;
            // The length is checked separately because from_chars would also take fewer digits,
            // such as "3f8".
            if (value.size() != 8 || !parseWhole(value, bits, 16)) return fail("bad float");
            float f = 0;
            std::memcpy(&f, &bits, sizeof f);
            out.emplace(key, f);
            break;
        }
        case 's': {
            std::string s;
            if (!decode(value, s)) return fail("bad text");
            out.emplace(key, std::move(s));
            break;
        }
        default:
            return fail("unknown type");
        }
    }
    // Catches a file cut exactly between two lines, where each remaining line is whole and nothing
    // else looks wrong.
    if (!ended) {
        why = lineNo == 0 ? "empty file" : "no end line";
        return false;
    }
    return true;
}

bool KeyValueStore::getBoolForKey(const std::string& key, bool def) const {
    ensureOpen();
    const auto it = values_.find(key);
    // get_if gives null for another type, so nothing is converted: an integer 1 read as a bool
    // gives `def`. The other getters work the same way.
    const bool* v = it == values_.end() ? nullptr : std::get_if<bool>(&it->second);
    return v ? *v : def;
}

int KeyValueStore::getIntegerForKey(const std::string& key, int def) const {
    ensureOpen();
    const auto it = values_.find(key);
    const int* v = it == values_.end() ? nullptr : std::get_if<int>(&it->second);
    return v ? *v : def;
}

float KeyValueStore::getFloatForKey(const std::string& key, float def) const {
    ensureOpen();
    const auto it = values_.find(key);
    const float* v = it == values_.end() ? nullptr : std::get_if<float>(&it->second);
    return v ? *v : def;
}

std::string KeyValueStore::getStringForKey(const std::string& key, const std::string& def) const {
    ensureOpen();
    const auto it = values_.find(key);
    const std::string* v = it == values_.end() ? nullptr : std::get_if<std::string>(&it->second);
    return v ? *v : def;
}

void KeyValueStore::setBoolForKey(const std::string& key, bool v) {
    ensureOpen();
    // Replaces the type along with the value: a key that held an integer holds a bool from here
    // on, and getIntegerForKey() then returns its default.
    values_.insert_or_assign(key, Stored(v));
    record({Write::Kind::BOOL, key, v ? "true" : "false"});
}

void KeyValueStore::setIntegerForKey(const std::string& key, int v) {
    ensureOpen();
    values_.insert_or_assign(key, Stored(v));
    record({Write::Kind::INT, key, std::to_string(v)});
}

void KeyValueStore::setFloatForKey(const std::string& key, float v) {
    ensureOpen();
    values_.insert_or_assign(key, Stored(v));
    record({Write::Kind::FLOAT, key, floatText(v)});
}

void KeyValueStore::setStringForKey(const std::string& key, const std::string& v) {
    ensureOpen();
    values_.insert_or_assign(key, Stored(v));
    record({Write::Kind::TEXT, key, v});
}

bool KeyValueStore::hasKey(const std::string& key) const {
    ensureOpen();
    return values_.count(key) != 0;
}

// An absent key is left alone. The removal is not recorded, and the file keeps the entry until the
// next flush.
void KeyValueStore::deleteValueForKey(const std::string& key) {
    ensureOpen();
    values_.erase(key);
}

void KeyValueStore::flush() {
    ensureOpen();
    // A failed write is logged by FileUtils; the values stay in memory for the next flush.
    FileUtils::getInstance().writeFileAtomically(path_, serialize(values_));
    // Recorded whether or not the write succeeded, so the entry marks the call and not its result.
    record({Write::Kind::FLUSH, {}, path_});
}

void KeyValueStore::record(Write w) {
    // The observer gets its own copy: it may set further keys, which grows the record.
    if (serviceRecordsKept()) writes_.push_back(w);
    if (observer_) observer_(w);
}

}  // namespace engine
