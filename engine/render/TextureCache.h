#pragma once
#include <string>
#include <unordered_map>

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

private:
    std::unordered_map<std::string, RefPtr<Texture2D>> textures_;
};

}  // namespace engine
