// SvgRaster: rasterises one SVG file with SDL_image's built-in nanosvg.
// Scale = output pixels per SVG user unit (the canvas size in units comes from width/height or viewBox).
#pragma once

#include "Image.h"

#include <string>

namespace svgbake {

struct RasterResult {
    Image image;           // straight-alpha RGBA, empty on failure
    double unitsW = 0;     // canvas size in SVG units, as nanosvg sees it
    double unitsH = 0;
    std::string error;     // reason when image is empty
    bool ok() const { return error.empty(); }
};

// Reads the SVG text and renders it at `scale`. Thread-safe (each call parses its own copy).
RasterResult rasterSvgFile(const std::string& path, double scale);

// Same from SVG source text already in memory (path only names it in messages).
RasterResult rasterSvgText(const std::string& text, double scale);

// Canvas size in SVG units from the root element's width/height (px, pt, mm, cm, in) or viewBox.
// Returns false when neither gives a size.
bool svgCanvasSize(const std::string& text, double& w, double& h);

}  // namespace svgbake
