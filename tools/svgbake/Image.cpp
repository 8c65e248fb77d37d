/*
 * Pixel operations that take a rendered sprite from raw raster to atlas page and on to a PNG file.
 * opaqueBounds yields the rectangle that crop can cut out, bleedColours rewrites the hidden colour
 * of transparent pixels, and blitExtruded stamps a sprite into a larger image. They work on the
 * tightly packed RGBA buffer of Image and keep no state, while the PNG settings are globals of the
 * stb encoder.
 */
#include "Image.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cstring>

namespace svgbake {

Rect opaqueBounds(const Image& img) {
    int minX = img.width, minY = img.height, maxX = -1, maxY = -1;
    for (int y = 0; y < img.height; ++y) {
        const std::uint8_t* row = img.at(0, y);
        int first = -1, last = -1;
        for (int x = 0; x < img.width; ++x) {
            if (row[x * 4 + 3] != 0) {
                if (first < 0) first = x;
                last = x;
            }
        }
        if (first < 0) continue;
        minX = std::min(minX, first);
        maxX = std::max(maxX, last);
        minY = std::min(minY, y);
        maxY = y;
    }
    // maxX is still -1 only if no row held a visible pixel. Otherwise both ends are inclusive,
    // hence the + 1: visible pixels at (2,1) and (5,3) give {2, 1, 4, 3}.
    if (maxX < 0) return {};
    return {minX, minY, maxX - minX + 1, maxY - minY + 1};
}

// r must lie inside img, as rows are copied unchecked. The {0,0,0,0} of a fully transparent image
// gives an empty image.
Image crop(const Image& img, Rect r) {
    Image out(r.w, r.h);
    for (int y = 0; y < r.h; ++y)
        std::memcpy(out.at(0, y), img.at(r.x, r.y + y), static_cast<std::size_t>(r.w) * 4);
    return out;
}

void bleedColours(Image& img, int passes) {
    // Each pass gives every transparent pixel next to a coloured one the average of those neighbours.
    // "Coloured" = visible, or filled by an earlier pass; alpha stays 0.
    const int w = img.width, h = img.height;
    std::vector<std::uint8_t> filled(static_cast<std::size_t>(w) * h);
    for (int i = 0; i < w * h; ++i) filled[i] = img.pixels[static_cast<std::size_t>(i) * 4 + 3] != 0;
    std::vector<int> pending;
    for (int pass = 0; pass < passes; ++pass) {
        pending.clear();
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                if (filled[y * w + x]) continue;
                int r = 0, g = 0, b = 0, n = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= w || ny >= h || !filled[ny * w + nx]) continue;
                        const std::uint8_t* p = img.at(nx, ny);
                        r += p[0], g += p[1], b += p[2], ++n;
                    }
                }
                if (n == 0) continue;
                std::uint8_t* p = img.at(x, y);
                p[0] = static_cast<std::uint8_t>(r / n);
                p[1] = static_cast<std::uint8_t>(g / n);
                p[2] = static_cast<std::uint8_t>(b / n);
                // Marking is put off until the pass ends, so colour grows one ring per pass.
                // Marked at once, it would smear along the scan direction.
                pending.push_back(y * w + x);
            }
        }
        if (pending.empty()) break;
        for (int i : pending) filled[i] = 1;
    }
}

// With extrude 2 and a width of 10, dx runs from -2 to 11 and sx clamps to 0..9. Pixels are
// overwritten, not blended, and those outside dst are dropped.
void blitExtruded(Image& dst, const Image& src, int x, int y, int extrude) {
    for (int dy = -extrude; dy < src.height + extrude; ++dy) {
        int ty = y + dy;
        if (ty < 0 || ty >= dst.height) continue;
        int sy = std::clamp(dy, 0, src.height - 1);
        for (int dx = -extrude; dx < src.width + extrude; ++dx) {
            int tx = x + dx;
            if (tx < 0 || tx >= dst.width) continue;
            int sx = std::clamp(dx, 0, src.width - 1);
            std::memcpy(dst.at(tx, ty), src.at(sx, sy), 4);
        }
    }
}

void configurePngWriter() {
    stbi_write_force_png_filter = 0;
    stbi_write_png_compression_level = 8;
}

bool writePng(const std::string& path, const Image& img, std::string& error) {
    if (!stbi_write_png(path.c_str(), img.width, img.height, 4, img.pixels.data(), img.width * 4)) {
        error = "cannot write PNG";
        return false;
    }
    return true;
}

}  // namespace svgbake
