/*
 * Turns SVG text into an RGBA image at a chosen scale. The canvas size is read from the root tag
 * by a small text scan, multiplied by the scale to get a pixel size, and handed to SDL_image; the
 * resulting surface is then copied into an Image and freed. rasterSvgFile only loads the file and
 * passes its text on. Failures come back as a message in RasterResult::error, not as exceptions
 * raised here.
 */
#include "SvgRaster.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace svgbake {
namespace {

// Value of attribute `name` inside the tag text, or empty.
std::string attribute(const std::string& tag, const char* name) {
    std::size_t pos = 0;
    const std::size_t len = std::strlen(name);
    while ((pos = tag.find(name, pos)) != std::string::npos) {
        // The name must follow whitespace, so a search for "width" does not stop at
        // "stroke-width". A rejected match moves the search on to the next one.
        bool boundary = pos == 0 || std::isspace(static_cast<unsigned char>(tag[pos - 1]));
        std::size_t p = pos + len;
        while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
        if (boundary && p < tag.size() && tag[p] == '=') {
            ++p;
            while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
            if (p < tag.size() && (tag[p] == '"' || tag[p] == '\'')) {
                char q = tag[p];
                std::size_t end = tag.find(q, p + 1);
                if (end != std::string::npos) return tag.substr(p + 1, end - p - 1);
            }
        }
        pos += len;
    }
    return {};
}

// A length like "600", "600px", "10mm" in user units (96 per inch, as nanosvg does); 0 when unknown.
double lengthInUnits(const std::string& s) {
    if (s.empty()) return 0;
    char* end = nullptr;
    double v = std::strtod(s.c_str(), &end);
    // strtod leaves end at the first character it could not use, so the rest is the unit. "72pt"
    // gives 72 * 96 / 72 = 96, and text without a number, such as "auto", ends in the final return
    // 0.
    std::string unit(end);
    while (!unit.empty() && std::isspace(static_cast<unsigned char>(unit.back()))) unit.pop_back();
    if (unit.empty() || unit == "px") return v;
    if (unit == "pt") return v * 96.0 / 72.0;
    if (unit == "pc") return v * 16.0;
    if (unit == "mm") return v * 96.0 / 25.4;
    if (unit == "cm") return v * 96.0 / 2.54;
    if (unit == "in") return v * 96.0;
    return 0;  // % and font-relative units: fall back to the viewBox
}

}  // namespace

bool svgCanvasSize(const std::string& text, double& w, double& h) {
    std::size_t start = text.find("<svg");
    if (start == std::string::npos) return false;
    std::size_t end = text.find('>', start);
    if (end == std::string::npos) return false;
    const std::string tag = text.substr(start, end - start);
    w = lengthInUnits(attribute(tag, "width"));
    h = lengthInUnits(attribute(tag, "height"));
    std::string viewBox = attribute(tag, "viewBox");
    // SVG allows commas between the four numbers, but stream extraction skips only whitespace.
    for (char& c : viewBox)
        if (c == ',') c = ' ';
    std::istringstream nums(viewBox);
    double vx = 0, vy = 0, vw = 0, vh = 0;
    if (nums >> vx >> vy >> vw >> vh) {
        // Each side falls back on its own: width="48" without a height and viewBox "0 0 24 24"
        // gives 48 x 24.
        if (w <= 0) w = vw;
        if (h <= 0) h = vh;
    }
    return w > 0 && h > 0;
}

RasterResult rasterSvgText(const std::string& text, double scale) {
    RasterResult r;
    if (text.find("<svg") == std::string::npos) {
        r.error = "not an SVG document (no <svg> element)";
        return r;
    }
    if (!svgCanvasSize(text, r.unitsW, r.unitsH)) {
        r.error = "no canvas size (give the <svg> element width/height or a viewBox)";
        return r;
    }
    if (!(scale > 0)) {
        r.error = "scale must be positive";
        return r;
    }
    // Rounds to whole pixels but keeps at least one: 24 units at scale 0.01 is 0.24, which rounds
    // to 0 and becomes 1.
    const int targetW = std::max(1, static_cast<int>(std::lround(r.unitsW * scale)));
    const int targetH = std::max(1, static_cast<int>(std::lround(r.unitsH * scale)));
    // The stream reads text in place without copying it, so text must stay alive until the close.
    // The loader does not close the stream itself.
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    SDL_Surface* surf = IMG_LoadSizedSVG_RW(rw, targetW, targetH);
    SDL_RWclose(rw);
    if (!surf) {
        r.error = std::string("nanosvg could not read it: ") + IMG_GetError();
        return r;
    }
    // RGBA32 means the byte order R, G, B, A on any platform, which is the layout of Image. When
    // no conversion is needed, rgba and surf are the same surface.
    SDL_Surface* rgba = surf->format->format == SDL_PIXELFORMAT_RGBA32 ? surf
                                                                       : SDL_ConvertSurfaceFormat(surf, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) {
        SDL_FreeSurface(surf);
        r.error = std::string("pixel conversion failed: ") + SDL_GetError();
        return r;
    }
    if (rgba->w <= 0 || rgba->h <= 0) {
        r.error = "rendered to an empty image";
    } else {
        r.image = Image(rgba->w, rgba->h);
        SDL_LockSurface(rgba);
        // Copied row by row because a surface's pitch may be larger than width * 4, while Image
        // has no padding. The size comes from the surface, not from targetW and targetH.
        for (int y = 0; y < rgba->h; ++y)
            std::memcpy(r.image.at(0, y), static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                        static_cast<std::size_t>(rgba->w) * 4);
        SDL_UnlockSurface(rgba);
    }
    // Frees the converted copy only if there is one, otherwise the same surface would be freed
    // twice.
    if (rgba != surf) SDL_FreeSurface(rgba);
    SDL_FreeSurface(surf);
    return r;
}

RasterResult rasterSvgFile(const std::string& path, double scale) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        RasterResult r;
        r.error = "cannot open file";
        return r;
    }
    std::ostringstream ss;
    // An empty file yields empty text, which rasterSvgText reports as not being an SVG document.
    ss << in.rdbuf();
    return rasterSvgText(ss.str(), scale);
}

}  // namespace svgbake
