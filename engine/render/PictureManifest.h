#pragma once
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/render/Texture2D.h"

namespace engine {

// The list of every picture the game names with its pixel size (assets/pictures.manifest); pictures without a PNG
// are drawn as placeholders of that size.
class PictureManifest {
public:
    static PictureManifest& getInstance();
    // Replaces the entries with those of a manifest file; false (and one log line) when it cannot be read.
    bool load(const std::string& path);
    // Replaces the entries with those of manifest text; bad lines are logged and skipped.
    void parse(const std::string& text, const std::string& what);
    // The size recorded for a picture name (exact entry or numbered family), loading the shipped manifest first.
    std::optional<Size> sizeOf(const std::string& name);
    // Whether the name is listed.
    bool contains(const std::string& name) { return sizeOf(name).has_value(); }
    // Whether a numbered family with exactly this pattern (one %d) is listed.
    bool hasFamily(const std::string& pattern);
    // Forgets every entry; the next look-up reads the shipped manifest again.
    void reset();

    // A placeholder picture: a flat colour from the name's hash, a darker 2-pixel outline and the name, opaque.
    static Image makePlaceholder(const std::string& name, int width, int height);

private:
    struct Family {
        std::string prefix, suffix;
        long first = 0, last = 0;
        Size size;
    };
    void ensureLoaded();

    std::unordered_map<std::string, Size> exact_;
    std::vector<Family> families_;
    bool loaded_ = false;
};

}  // namespace engine
