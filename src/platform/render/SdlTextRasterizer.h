// SdlTextRasterizer: engine::TextRasterizer over SDL_ttf. Fonts come from FontLocator (the rounded
// Comfortaa, DejaVu Sans as fallback); "regular"/"bold" pick the weight, any other non-empty name
// is tried as a font file path first. Opened fonts are cached by (file, pixel size).
// A missing font logs once and renders nothing.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "engine/render/TextRasterizer.h"

typedef struct _TTF_Font TTF_Font;

namespace platform {

class SdlTextRasterizer : public engine::TextRasterizer {
public:
    SdlTextRasterizer();
    ~SdlTextRasterizer() override;
    SdlTextRasterizer(const SdlTextRasterizer&) = delete;
    SdlTextRasterizer& operator=(const SdlTextRasterizer&) = delete;

    engine::Vec2 measure(const std::vector<engine::TextSpan>& spans, const engine::TextLayout& layout) override;
    bool render(const std::vector<engine::TextSpan>& spans, const engine::TextLayout& layout,
                engine::Bitmap& out) override;

    // True when SDL_ttf started and a font file was found.
    bool ready() const;

private:
    struct Piece {
        std::string text;
        engine::Color color;
        int width = 0;
        bool space = false;
    };
    struct Line {
        std::vector<Piece> pieces;
        int width = 0;
    };
    TTF_Font* font(const std::string& name, int px);
    std::string pathFor(const std::string& name);
    std::vector<Line> layoutLines(TTF_Font* f, const std::vector<engine::TextSpan>& spans, int wrapWidth);

    bool ttfStarted_ = false;
    std::map<std::string, std::string> paths_;  // font name -> file ("" when missing)
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    bool loggedMissing_ = false;
};

}  // namespace platform
