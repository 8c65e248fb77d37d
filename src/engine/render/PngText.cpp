/*
 * Stores a text in a PNG as an iTXt chunk and reads it back, leaving the picture data as it is.
 * withText() copies the file with the new chunk right behind IHDR; find() walks the chunks until
 * it meets the keyword or IEND. Both share the signature, keyword and checksum rules. withText()
 * reports failure as an empty vector and find() through error; a PNG that simply lacks the text
 * gives neither text nor error.
 */
#include "engine/render/PngText.h"

#include <array>
#include <cstring>

namespace engine {

namespace {

constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr size_t kIhdrEnd = 8 + 4 + 4 + 13 + 4;  // signature, then IHDR: length, type, 13 bytes, crc

uint32_t get32(const uint8_t* p) {
    // PNG numbers are big-endian: 0, 0, 1, 2 reads as 258. The casts come before the shifts
    // because a high byte moved by 24 wouldn't fit a signed int.
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

void put32(std::vector<uint8_t>& o, uint32_t v) {
    o.push_back(uint8_t(v >> 24));
    o.push_back(uint8_t(v >> 16));
    o.push_back(uint8_t(v >> 8));
    o.push_back(uint8_t(v));
}

// Keeps to 1..79 printable ASCII characters, so no zero byte can be confused with the one that
// ends the keyword.
bool validKeyword(std::string_view k) {
    if (k.empty() || k.size() > 79) return false;
    for (unsigned char c : k)
        if (c < 32 || c > 126) return false;
    return true;
}

bool hasSignature(const uint8_t* data, size_t size) {
    return data && size >= 8 && std::memcmp(data, kSignature, 8) == 0;
}

}  // namespace

// A long input can be checksummed in pieces: the closing XOR is undone by the opening one when the
// previous result is passed as crc.
uint32_t PngText::crc32(const uint8_t* data, size_t size, uint32_t crc) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    uint32_t c = crc ^ 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) c = table[(c ^ data[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

std::vector<uint8_t> PngText::withText(const std::vector<uint8_t>& png, std::string_view keyword,
                                       std::string_view text) {
    // The size test comes before the reads at offsets 8 and 12, so those stay inside the buffer.
    if (!validKeyword(keyword) || !hasSignature(png.data(), png.size()) || png.size() < kIhdrEnd ||
        std::memcmp(png.data() + 12, "IHDR", 4) != 0 || get32(png.data() + 8) != 13)
        return {};
    // A chunk's length may not exceed 0x7FFFFFFF. Subtracting on the right avoids overflow, and
    // the keyword is at most 79 bytes, so it can't wrap.
    if (text.size() > 0x7FFFFFFFu - keyword.size() - 5) return {};
    std::vector<uint8_t> body;
    body.reserve(4 + keyword.size() + 5 + text.size());
    // The type opens the body because the checksum covers type and data but not the length.
    body.insert(body.end(), {'i', 'T', 'X', 't'});
    body.insert(body.end(), keyword.begin(), keyword.end());
    body.insert(body.end(), {0, 0, 0, 0, 0});  // end of keyword, not compressed, method, no language, no translation
    body.insert(body.end(), text.begin(), text.end());

    std::vector<uint8_t> out;
    out.reserve(png.size() + body.size() + 8);
    out.insert(out.end(), png.begin(), png.begin() + kIhdrEnd);
    // The length excludes the 4 type bytes: a 4-letter keyword and 10 bytes of text make a body of
    // 23 and a length of 19.
    put32(out, uint32_t(body.size() - 4));
    out.insert(out.end(), body.begin(), body.end());
    put32(out, crc32(body.data(), body.size()));
    // An older text under the same keyword stays in the copy, but find() meets the new one first.
    out.insert(out.end(), png.begin() + kIhdrEnd, png.end());
    return out;
}

PngText::Found PngText::find(const uint8_t* data, size_t size, std::string_view keyword, size_t maxText) {
    Found r;
    if (!hasSignature(data, size)) {
        r.error = "not a PNG file";
        return r;
    }
    size_t at = 8;
    while (true) {
        // A chunk takes at least 12 bytes: length, type and checksum. The length check below keeps
        // at <= size, so this subtraction can't wrap.
        if (size - at < 12) {
            r.error = "the PNG file is cut short";
            return r;
        }
        const uint32_t length = get32(data + at);
        const uint8_t* type = data + at + 4;
        if (length > 0x7FFFFFFFu || length > size - at - 12) {
            r.error = "the PNG file is cut short or damaged";
            return r;
        }
        const uint8_t* body = type + 4;
        if (std::memcmp(type, "IEND", 4) == 0) return r;  // no such text
        if (std::memcmp(type, "iTXt", 4) == 0) {
            const size_t keyLen = validKeyword(keyword) ? keyword.size() : 0;
            // length > keyLen guarantees that the terminator is inside the chunk, and testing it
            // stops "Note" from matching "Notes". An invalid keyword gives keyLen 0 and matches
            // nothing.
            const bool match = keyLen > 0 && length > keyLen && std::memcmp(body, keyword.data(), keyLen) == 0 &&
                               body[keyLen] == 0;
            if (match) {
                // Only the matching chunk's checksum is verified; other chunks are skipped by
                // length alone.
                if (crc32(type, size_t(length) + 4) != get32(body + length)) {
                    r.error = "the picture's text is damaged (checksum mismatch)";
                    return r;
                }
                size_t p = keyLen + 1;
                if (length - p < 2) {
                    r.error = "the picture's text is cut short";
                    return r;
                }
                if (body[p] != 0) {
                    r.error = "the picture's text is compressed, which the game never writes";
                    return r;
                }
                p += 2;  // compression flag and method
                for (int field = 0; field < 2; ++field) {  // language tag, translated keyword
                    // The search stops at the chunk's end. If p has already reached it, zero bytes
                    // are searched and the text counts as cut short.
                    const void* nul = std::memchr(body + p, 0, length - p);
                    if (!nul) {
                        r.error = "the picture's text is cut short";
                        return r;
                    }
                    p = size_t(static_cast<const uint8_t*>(nul) - body) + 1;
                }
                // The text is whatever remains, without a terminator. An empty text is still set
                // in r.text, which tells it apart from one not found.
                const size_t textLen = length - p;
                if (textLen > maxText) {
                    r.error = "the picture's text is too large (" + std::to_string(textLen) + " bytes, at most " +
                              std::to_string(maxText) + ")";
                    return r;
                }
                r.text.emplace(reinterpret_cast<const char*>(body + p), textLen);
                return r;
            }
        }
        // Moves on by at least 12 bytes, so the loop reaches IEND, a match or the end of the data.
        at += size_t(length) + 12;
    }
}

}  // namespace engine
