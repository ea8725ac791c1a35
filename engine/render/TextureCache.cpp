/*
 * Turns picture names into shared textures: a name is resolved to a full path, looked up, and on a
 * miss read as PNG or given a placeholder, then stored under that key. The map holds a reference
 * to each texture while callers get plain pointers. Null results are not stored, so a failed
 * absolute path is tried again on the next call.
 */
#include "engine/render/TextureCache.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/PictureManifest.h"
#include "engine/render/PngImage.h"

namespace engine {

TextureCache& TextureCache::getInstance() {
    static TextureCache cache;
    return cache;
}

std::string TextureCache::keyFor(const std::string& path) const {
    if (FileUtils::isAbsolutePath(path)) return path;
    const std::string full = FileUtils::getInstance().fullPathForFilename(path);
    return full.empty() ? path : full;
}

Texture2D* TextureCache::addImage(const std::string& path) {
    if (path.empty()) {
        log("TextureCache: empty picture name");
        return nullptr;
    }
    const bool absolute = FileUtils::isAbsolutePath(path);
    const std::string full = absolute ? path : FileUtils::getInstance().fullPathForFilename(path);
    const std::string key = full.empty() ? path : full;
    if (auto it = textures_.find(key); it != textures_.end()) return it->second.get();

    Image image;
    if (!full.empty() && FileUtils::getInstance().isFileExist(full)) {
        if (!PngImage::read(full, image)) {
            // A broken shipped asset still shows as its placeholder; a broken file elsewhere is simply absent.
            if (absolute) return nullptr;
            // This placeholder is cached under the file's full path, so a repaired file is read
            // only once the entry is removed.
            image = placeholderFor(path);
        }
    } else if (absolute) {
        log("TextureCache: no picture at %s", path.c_str());
        return nullptr;
    } else {
        image = placeholderFor(path);
    }
    Texture2D* tex = Texture2D::createWithImage(std::move(image), key);
    if (tex) textures_[key] = tex;
    return tex;
}

Image TextureCache::placeholderFor(const std::string& name) {
    if (const auto size = PictureManifest::getInstance().sizeOf(name))
        return PictureManifest::makePlaceholder(name, int(size->width), int(size->height));
    // The set's insert succeeds only the first time, which keeps the ordered list free of
    // duplicates and the warning single.
    if (missingSeen_.insert(name).second) {
        missing_.push_back(name);
        log("missing picture: %s", name.c_str());
    }
    return PictureManifest::makePlaceholder(name, SMALL_PLACEHOLDER, SMALL_PLACEHOLDER);
}

Texture2D* TextureCache::addImage(const Image& image, const std::string& key) {
    // An existing key wins and the new image is ignored; remove the entry first to replace it.
    if (auto it = textures_.find(key); it != textures_.end()) return it->second.get();
    Texture2D* tex = Texture2D::createWithImage(image, key);
    if (tex) textures_[key] = tex;
    return tex;
}

Texture2D* TextureCache::getTextureForKey(const std::string& path) const {
    auto it = textures_.find(keyFor(path));
    // Textures added from an image sit under their raw key, which keyFor may turn into a full
    // path, so the name is tried as given too.
    if (it == textures_.end()) it = textures_.find(path);
    return it == textures_.end() ? nullptr : it->second.get();
}

void TextureCache::removeAllTextures() {
    textures_.clear();
    removeUnusedTextures();
}

void TextureCache::removeUnusedTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // A count of 1 is the map's own reference, so nobody else holds the texture.
        if (it->second->getReferenceCount() <= 1)
            it = textures_.erase(it);
        else
            ++it;
    }
}

void TextureCache::removeTextureForKey(const std::string& path) {
    if (textures_.erase(keyFor(path)) == 0) textures_.erase(path);
}

void TextureCache::clearMissingPictures() {
    missing_.clear();
    missingSeen_.clear();
}

}  // namespace engine
