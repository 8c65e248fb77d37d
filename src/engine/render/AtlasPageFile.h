// AtlasPageFile: the quick-loading form of a baked atlas page (atlas_N.pdpage next to atlas_N.png).
// A 24-byte header (magic "PDPG", version, width, height, encoding, payload bytes; little-endian
// u32s) and the RGBA pixels either as they are or as runs of equal 32-bit pixels. Decoding is a
// copy or a fill per run, many times faster than inflating a PNG. Written by tools/svgbake, read
// by the renderer's TextureCache. Uses only the standard library (the baker compiles it too).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/Bitmap.h"

namespace engine {

enum class PageEncoding : uint32_t { Raw = 0, PixelRuns = 1 };

struct PageFileResult {
    bool ok = false;
    Bitmap image;
    std::string error;  // "<path>: <reason>" when it failed
};

class AtlasPageFile {
public:
    // Straight-alpha RGBA, rows top to bottom. Picks pixel runs when they are smaller than raw.
    static std::vector<uint8_t> encode(int width, int height, const uint8_t* rgba);
    static std::vector<uint8_t> encode(const Bitmap& image) { return encode(image.width, image.height, image.rgba.data()); }
    static PageFileResult decode(const uint8_t* data, size_t size, const std::string& source = "<memory>");
    static PageFileResult readFile(const std::filesystem::path& path);
    // Same into `out`, reusing its buffer (no allocation when the size matches: loading page
    // after page through one bitmap avoids fresh-memory page faults). False with `error` set.
    static bool readFile(const std::filesystem::path& path, Bitmap& out, std::string& error);
    // False with `error` set when it cannot be written.
    static bool writeFile(const std::filesystem::path& path, int width, int height, const uint8_t* rgba,
                          std::string* error = nullptr);

    static constexpr size_t kHeaderBytes = 24;
};

}  // namespace engine
