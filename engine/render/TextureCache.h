#pragma once
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Texture2D.h"

namespace engine {

// Loads each picture once, keyed by full path. An asset name missing on disk gives its manifest placeholder (or a
// small placeholder and one warning when the manifest lacks it); an absolute path that is missing or unreadable
// gives null.
class TextureCache {
public:
    static TextureCache& getInstance();
    // The texture for an asset name or an absolute path.
    Texture2D* addImage(const std::string& path);
    // A texture made from an image under a key.
    Texture2D* addImage(const Image& image, const std::string& key);
    // The cached texture for a path, or null.
    Texture2D* getTextureForKey(const std::string& path) const;
    // Drops every entry (sprites keep the textures they hold), then removes unused ones.
    void removeAllTextures();
    void removeUnusedTextures();
    // Drops one entry so that the next load reads the file again.
    void removeTextureForKey(const std::string& path);
    std::size_t size() const { return textures_.size(); }

    // Side of the placeholder given to a name the picture manifest lacks.
    static constexpr int SMALL_PLACEHOLDER = 32;
    // Every name that fell back to the small placeholder, in first-use order (kept across cache clears).
    const std::vector<std::string>& missingPictures() const { return missing_; }
    // Forgets the missing names, so each warns once more (tests).
    void clearMissingPictures();

private:
    // The cache key of a name: its full path when the file exists, else the name itself.
    std::string keyFor(const std::string& path) const;
    // The manifest placeholder of an asset name, or the small one with its single warning.
    Image placeholderFor(const std::string& name);

    std::unordered_map<std::string, RefPtr<Texture2D>> textures_;
    std::vector<std::string> missing_;
    std::unordered_set<std::string> missingSeen_;
};

}  // namespace engine
