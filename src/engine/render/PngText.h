// PngText: the international text chunks (iTXt) of a PNG file. A picture the game writes can
// carry a short UTF-8 text under a keyword (placed right after the header, before the pixels);
// reading walks the chunks without decoding pixels and refuses damaged files with a reason.
// Only uncompressed text is written or read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class PngText {
public:
    // png with an iTXt chunk (keyword, text) inserted after IHDR; empty when png is not a PNG or
    // the keyword is not 1..79 printable Latin characters.
    static std::vector<uint8_t> withText(const std::vector<uint8_t>& png, std::string_view keyword,
                                         std::string_view text);

    struct Found {
        std::optional<std::string> text;  // nullopt: no chunk with that keyword (or an error)
        std::string error;                // set when the file is not a sound PNG or the chunk is refused
    };
    // The text of the first iTXt chunk with keyword. Texts longer than maxText are refused.
    static Found find(const uint8_t* data, size_t size, std::string_view keyword, size_t maxText);
    static Found find(const std::vector<uint8_t>& png, std::string_view keyword, size_t maxText) {
        return find(png.data(), png.size(), keyword, maxText);
    }

    static uint32_t crc32(const uint8_t* data, size_t size, uint32_t crc = 0);
};

}  // namespace engine
