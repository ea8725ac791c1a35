/*
 * Draws a node into a window-sized texture and, on request, saves that as a PNG in the writable
 * folder.
 */
#include "game/allclasses/CaptureToFile.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/runtime/Director.h"
#include "engine/scene/RenderTexture.h"

engine::RenderTexture* renderOffscreen(engine::Node* node) {
    // The texture cache is emptied before the window-sized target is created.
    engine::TextureCache::getInstance().removeAllTextures();
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    engine::RenderTexture* texture =
        engine::RenderTexture::create(static_cast<int>(win.width), static_cast<int>(win.height));
    if (!texture) {
        engine::log("capture: no render texture of %.0fx%.0f", win.width, win.height);
        return nullptr;
    }
    // Centred on the window, so the texture covers it if a caller shows it.
    texture->setPosition(engine::Vec2(win.width / 2, win.height / 2));
    texture->begin();
    // The node must be visited between begin and end to land in the texture.
    texture->visitNode(node);
    texture->end();
    return texture;
}

// False means no texture or a failed write; either case has logged a line.
bool captureToFile(engine::Node* node, const std::string& fileName, bool withAlpha) {
    engine::RenderTexture* texture = renderOffscreen(node);
    if (!texture) return false;
    const std::string path = engine::FileUtils::getInstance().getWritablePath() + fileName;
    if (!texture->saveToFile(path, engine::RenderTexture::ImageFormat::PNG, withAlpha)) {
        engine::log("capture: cannot write %s", path.c_str());
        return false;
    }
    return true;
}
