// PngCodec: PNG encode/decode for captures, screenshots and atlas pages (stb_image / stb_image_write).
// Errors come back in the result (with the file path when reading a file), never as exceptions.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/Bitmap.h"

namespace engine {

struct PngResult {
    bool ok = false;
    Bitmap image;
    std::string error;  // "<path>: <reason>" when it failed
};

class PngCodec {
public:
    // compressionLevel 1..3: the fast run-length encoder (captures); 4..9: full deflate (smaller).
    static std::vector<uint8_t> encode(const Bitmap& image, int compressionLevel = 3);
    static PngResult decode(const uint8_t* data, size_t size, const std::string& source = "<memory>");
    static PngResult decode(const std::vector<uint8_t>& data, const std::string& source = "<memory>") {
        return decode(data.data(), data.size(), source);
    }
    static PngResult readFile(const std::filesystem::path& path);
    // False with `error` set when it cannot be written.
    static bool writeFile(const std::filesystem::path& path, const Bitmap& image, std::string* error = nullptr,
                          int compressionLevel = 3);
};

}  // namespace engine
