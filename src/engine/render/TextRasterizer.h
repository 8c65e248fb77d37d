// TextRasterizer: turns styled UTF-8 text into a bitmap (implemented in the platform with
// SDL_ttf). The engine decides wrapping width, size and colours; the rasterizer lays out lines,
// aligns them horizontally inside the bitmap and paints each span in its colour.
// Sizes are target pixels. Set as an engine service: engine.setService<TextRasterizer>(...).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/render/Bitmap.h"

namespace engine {

enum class HAlign { Left, Center, Right };

struct TextSpan {
    std::string text;  // UTF-8
    Color color;
};

struct TextLayout {
    std::string font;        // "" = the game font; "regular" / "bold" pick a weight
    int pixelSize = 32;      // font size in pixels
    HAlign align = HAlign::Left;
    int wrapWidth = 0;       // > 0: break lines at words to fit this many pixels
    float lineSpacing = 1.0f;  // multiple of the font's line height
};

class TextRasterizer {
public:
    virtual ~TextRasterizer() = default;
    // Size in pixels of the laid-out block; {0,0} when the font is missing.
    virtual Vec2 measure(const std::vector<TextSpan>& spans, const TextLayout& layout) = 0;
    // Renders the block; the bitmap is the measured size (wrapWidth wide when wrapping).
    // False (and an empty bitmap) when the font is missing: the label then draws nothing.
    virtual bool render(const std::vector<TextSpan>& spans, const TextLayout& layout, Bitmap& out) = 0;
};

}  // namespace engine
