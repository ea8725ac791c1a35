#pragma once
#include <string>

namespace engine {
class Node;
class RenderTexture;
}  // namespace engine

// Captures for sharing, the gallery and the camera: a window-size RGBA render texture (no depth buffer) centred on
// the window, the node drawn into it at once with its own transform only (its parents' transforms, the banner
// squeeze included, do not apply). The texture cache is emptied first, so a picture loaded by file name comes from
// the file just written.

// The node drawn off-screen; null (one log line) when no render texture can be made.
engine::RenderTexture* renderOffscreen(engine::Node* node);

// The node drawn off-screen and written as PNG, with or without alpha, over fileName in the writable folder; false
// (one log line) when nothing was written.
bool captureToFile(engine::Node* node, const std::string& fileName, bool withAlpha);
