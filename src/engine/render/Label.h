// Label: a text in its rect. UTF-8, nine-way alignment, word wrapping, best fit (largest size
// between bestFitMin and bestFitMax that fits the rect), line spacing, and a rich-text colour
// tag: "Win <color=#FF8800>500</color> coins".
// The text is rasterised once (TextRasterizer service, at the target's pixel density) into a
// cached texture and redrawn only when text, font, size, colour, wrapping or the rect width
// change. Without a rasterizer or font it draws nothing (logged once).
// fontSize is in canvas units.
#pragma once

#include <string>
#include <vector>

#include "engine/render/Graphic.h"
#include "engine/render/TextRasterizer.h"
#include "engine/render/Texture.h"

namespace engine {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

class Label : public Graphic {
    PD_COMPONENT(Label)
public:
    Label() = default;
    explicit Label(std::string text) : text_(std::move(text)) {}

    const std::string& text() const { return text_; }
    void setText(std::string t);
    // "" = the game font (rounded, bold); "regular" / "bold".
    const std::string& font() const { return font_; }
    void setFont(std::string f);
    int fontSize() const { return fontSize_; }
    void setFontSize(int s);
    TextAnchor alignment() const { return alignment_; }
    void setAlignment(TextAnchor a) { alignment_ = a; }
    // On: lines break at words to fit the rect's width. Off: one line per '\n', may overflow.
    bool wrap() const { return wrap_; }
    void setWrap(bool on);
    bool bestFit() const { return bestFit_; }
    void setBestFit(bool on, int minSize = 10, int maxSize = 40);
    int bestFitMin() const { return bestFitMin_; }
    int bestFitMax() const { return bestFitMax_; }
    float lineSpacing() const { return lineSpacing_; }
    void setLineSpacing(float s);
    bool richText() const { return richText_; }
    void setRichText(bool on);

    // The size actually used at the last draw (best fit may shrink it), canvas units.
    int resolvedFontSize() const { return resolvedSize_; }
    // Size of the whole text at fontSize (wrapped to the rect width when wrapping), canvas units.
    Vec2 preferredSize() const override;
    // Times the text was rasterised (the cache is redrawn only on changes).
    int rasterCount() const { return rasterCount_; }

    // Splits rich text into coloured spans (untagged parts in `base`). Malformed tags stay as text.
    static std::vector<TextSpan> parseRichText(const std::string& text, Color base, bool rich = true);

    void populate(DrawContext& ctx, const DrawParams& params) override;

private:
    TextLayout layoutFor(int sizeCanvasUnits, float pixelsPerUnit, float rectWidth) const;
    int fitSize(TextRasterizer& r, float ppu, Vec2 rectSize, const std::vector<TextSpan>& spans) const;

    std::string text_;
    std::string font_;
    int fontSize_ = 32;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool wrap_ = true;
    bool bestFit_ = false;
    int bestFitMin_ = 10, bestFitMax_ = 40;
    float lineSpacing_ = 1.0f;
    bool richText_ = true;

    // cache
    TextureRef cache_;
    std::string cacheKey_;
    float cachePpu_ = 0;
    int resolvedSize_ = 0;
    int rasterCount_ = 0;
};

}  // namespace engine
