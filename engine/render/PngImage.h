#pragma once
#include <string>

#include "engine/render/Texture2D.h"

namespace engine {

// PNG files to and from premultiplied RGBA images, both quick since captures and camera pictures are handled within a
// frame: plain files are read by our own reader (png::decodePlain) and every other file through libpng; files are
// written with every row filtered against the row above and bands of rows compressed side by side.
class PngImage {
public:
    // Largest width or height accepted when reading; bigger files are refused rather than allocated.
    static constexpr int MAX_DIMENSION = 4096;
    // Largest file accepted when reading: a picture of the largest size, every row unfiltered at 16 bits a channel
    // with alpha and stored without compression, plus room for its chunks and metadata. A bigger file is refused
    // before it is read, since reading it whole could exhaust memory.
    static constexpr long long MAX_FILE_BYTES =
        static_cast<long long>(MAX_DIMENSION) * (1 + MAX_DIMENSION * 8) + (8ll << 20);

    // Reads a PNG file into premultiplied RGBA; a missing, malformed, truncated or oversized file (in pixels or in
    // bytes) gives false and one log line.
    static bool read(const std::string& path, Image& out);
    // The same from bytes in memory; what names the source in the log line.
    static bool readMemory(const std::string& bytes, Image& out, const std::string& what);
    // Writes premultiplied pixels as PNG: RGBA with straight alpha, or RGB (the colour as composed over black),
    // through a temporary file renamed into place (a relative path is under the writable folder).
    static bool write(const std::string& path, const Image& image, bool withAlpha);
    // Encodes to PNG bytes in memory (the file's bytes, as write stores them); false on failure.
    static bool encode(const Image& image, bool withAlpha, std::string& out);
};

}  // namespace engine
