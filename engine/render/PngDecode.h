#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/render/Texture2D.h"

// PngImage's quick reader for the plain files the game writes and ships, kept apart so that tests can tell it from
// libpng's.
namespace engine::png {

// Decodes a PNG file of 8-bit RGB or RGBA rows, not interlaced, whose chunks are all intact and none of which can
// change the colours (only text, time and pixel size besides the image), into premultiplied RGBA. Any other file,
// and any fault, gives false without a log line and leaves out as it was: libpng then reads the file as before.
bool decodePlain(const std::string& bytes, Image& out);

// Straight RGBA pixels premultiplied into to (which may be from itself), each colour rounded to the nearest level.
void premultiply(const uint8_t* from, uint8_t* to, std::size_t pixels);

}  // namespace engine::png
