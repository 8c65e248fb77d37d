// FastPngWriter: a quick PNG encoder for captures and screenshots: Sub row filter and a deflate
// stream of byte runs with the fixed Huffman codes. Flat UI art compresses well and the encode is
// several times faster than a full deflate; PngCodec uses it for the fast compression levels.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Bitmap.h"

namespace engine {

std::vector<uint8_t> encodePngFast(const Bitmap& image);

}  // namespace engine
