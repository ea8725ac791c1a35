#pragma once
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/render/Texture2D.h"

namespace engine {

// The list of every picture the game names with its pixel size (assets/pictures.manifest); pictures without a PNG
// are drawn as placeholders of that size and of the look the line's options ask for.
class PictureManifest {
public:
    // A transparent disc cut into a placeholder, in pixels, origin at the picture's bottom left (y up, as node space).
    struct Hole {
        float x = 0, y = 0, r = 0;
    };
    // How a placeholder covers its rect: the whole box, the ellipse inscribed in it, or nothing at all.
    enum class Shape { Box, Ellipse, Clear };
    // A placeholder's outline and see-through parts, from a manifest line's options.
    struct Look {
        Shape shape = Shape::Box;
        // Radius of a transparent disc at the centre (0: none).
        float centreHole = 0;
        std::vector<Hole> holes;
    };

    static PictureManifest& getInstance();
    // Replaces the entries with those of a manifest file; false (and one log line) when it cannot be read.
    bool load(const std::string& path);
    // Replaces the entries with those of manifest text; bad lines are logged and skipped.
    void parse(const std::string& text, const std::string& what);
    // The size recorded for a picture name (exact entry or numbered family), loading the shipped manifest first.
    std::optional<Size> sizeOf(const std::string& name);
    // The look recorded for a picture name (the plain opaque box when unlisted or given no options).
    Look lookOf(const std::string& name);
    // Whether the name is listed.
    bool contains(const std::string& name) { return sizeOf(name).has_value(); }
    // Whether a numbered family with exactly this pattern (one %d) is listed.
    bool hasFamily(const std::string& pattern);
    // Forgets every entry; the next look-up reads the shipped manifest again.
    void reset();

    // A placeholder picture of the name's manifest look: a flat colour from the name's hash, a darker 2-pixel
    // outline along every edge of its shape and holes, the name; premultiplied, edges anti-aliased.
    static Image makePlaceholder(const std::string& name, int width, int height);
    // The same with a given look.
    static Image makePlaceholder(const std::string& name, int width, int height, const Look& look);

private:
    struct Entry {
        Size size;
        Look look;
    };
    struct Family {
        std::string prefix, suffix;
        long first = 0, last = 0;
        Entry entry;
    };
    void ensureLoaded();
    // Draws the name, small and centred, in a dark shade of the fill into straight-alpha pixels.
    static void drawName(Image& img, const std::string& name, const uint8_t fill[3]);
    // The exact entry or family entry for a name, null when unlisted.
    const Entry* find(const std::string& name);

    std::unordered_map<std::string, Entry> exact_;
    std::vector<Family> families_;
    bool loaded_ = false;
};

}  // namespace engine
