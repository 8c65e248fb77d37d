// Bitmap: RGBA pixels (8 bits a channel, straight alpha, rows top to bottom) in memory.
// The one picture type of the game: captures, decoded PNGs, rasterised text, texture uploads
// and the pictures handed to the platform (gallery, share).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace engine {

struct Bitmap {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4

    Bitmap() = default;
    Bitmap(int w, int h, uint32_t fillRgba = 0) : width(w), height(h), rgba(size_t(w) * h * 4) {
        for (size_t i = 0; i < rgba.size(); i += 4) {
            rgba[i] = uint8_t(fillRgba >> 24);
            rgba[i + 1] = uint8_t(fillRgba >> 16);
            rgba[i + 2] = uint8_t(fillRgba >> 8);
            rgba[i + 3] = uint8_t(fillRgba);
        }
    }
    // No pixels, or fewer bytes than the size says (a picture that must not be used).
    bool empty() const { return width <= 0 || height <= 0 || rgba.size() < size_t(width) * height * 4; }
    size_t bytes() const { return rgba.size(); }
    // 0xRRGGBBAA of the pixel (x, y from the top-left); 0 outside.
    uint32_t pixel(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return 0;
        const uint8_t* p = &rgba[(size_t(y) * width + x) * 4];
        return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
    }
    void setPixel(int x, int y, uint32_t v) {
        if (x < 0 || y < 0 || x >= width || y >= height) return;
        uint8_t* p = &rgba[(size_t(y) * width + x) * 4];
        p[0] = uint8_t(v >> 24);
        p[1] = uint8_t(v >> 16);
        p[2] = uint8_t(v >> 8);
        p[3] = uint8_t(v);
    }
};

}  // namespace engine
