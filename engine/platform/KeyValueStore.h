#pragma once
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// The persistent key-value store shared with the Java side. Reads of an absent key, or of a key stored with
// another type, give the type's default. flush() writes the file atomically (temporary file, fsync, rename); a
// corrupt or unreadable file is logged, kept aside beside it, and the store starts empty.
class KeyValueStore {
public:
    static KeyValueStore& getInstance();

    bool getBoolForKey(const std::string& key, bool def = false) const;
    int getIntegerForKey(const std::string& key, int def = 0) const;
    float getFloatForKey(const std::string& key, float def = 0.0f) const;
    std::string getStringForKey(const std::string& key, const std::string& def = "") const;
    void setBoolForKey(const std::string& key, bool v);
    void setIntegerForKey(const std::string& key, int v);
    void setFloatForKey(const std::string& key, float v);
    void setStringForKey(const std::string& key, const std::string& v);
    bool hasKey(const std::string& key) const;
    void deleteValueForKey(const std::string& key);
    // Writes the store to its file.
    void flush();

    // Points the store at a file and loads it (the writable folder's store file by default).
    void open(const std::string& filePath);
    const std::string& filePath() const { return path_; }
    // The store file used when open() was never called: a fixed name in the writable folder.
    static std::string defaultFilePath();

    // Every set and flush, for tests and the trace.
    struct Write {
        enum class Kind { BOOL, INT, FLOAT, TEXT, FLUSH } kind = Kind::BOOL;
        std::string key;
        std::string value;  // as text: "true"/"false", "%d", "%g", the text
    };
    const std::vector<Write>& writes() const { return writes_; }
    void clearWrites() { writes_.clear(); }
    void setWriteObserver(std::function<void(const Write&)> fn) { observer_ = std::move(fn); }

private:
    using Stored = std::variant<bool, int, float, std::string>;
    void record(Write w);
    // Loads the default file on first use when nobody opened one.
    void ensureOpen() const;
    void load();
    static std::string serialize(const std::map<std::string, Stored>& values);
    static bool deserialize(const std::string& text, std::map<std::string, Stored>& out, std::string& why);
    mutable std::map<std::string, Stored> values_;
    mutable std::string path_;
    mutable bool opened_ = false;
    std::vector<Write> writes_;
    std::function<void(const Write&)> observer_;
};

}  // namespace engine
