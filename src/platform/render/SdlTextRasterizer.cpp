/*
 * Breaks coloured text spans into lines and draws them into an RGBA bitmap with SDL_ttf. measure
 * and render both get a font from the cache, pass it to layoutLines and derive the size by the
 * same arithmetic, so a measured box fits the bitmap drawn later. Fonts are found by name through
 * pathFor and opened once per name and pixel size until the cache is emptied. Without a usable
 * font, measure gives zero and render returns false.
 */
#include "platform/render/SdlTextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <filesystem>

#include "engine/Log.h"
#include "platform/FontLocator.h"

namespace platform {

using engine::Bitmap;
using engine::Color;
using engine::Log;
using engine::TextLayout;
using engine::TextSpan;
using engine::Vec2;

SdlTextRasterizer::SdlTextRasterizer() {
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        Log::errorf("text: SDL_ttf did not start: ", TTF_GetError());
        return;
    }
    ttfStarted_ = true;
}

SdlTextRasterizer::~SdlTextRasterizer() {
    // Failed opens are cached as null, so entries are checked before closing.
    for (auto& [k, f] : fonts_)
        if (f) TTF_CloseFont(f);
    if (ttfStarted_) TTF_Quit();
}

// Tells whether a font path was found, not whether the font opens. The lookup may fill the path
// cache, which is why const is cast away.
bool SdlTextRasterizer::ready() const {
    if (!ttfStarted_) return false;
    return !const_cast<SdlTextRasterizer*>(this)->pathFor("").empty();
}

// A name that is neither a weight nor an existing file falls back to the bold font. Results are
// cached, misses included, so a font file added later under a name already looked up is not
// noticed.
std::string SdlTextRasterizer::pathFor(const std::string& name) {
    auto it = paths_.find(name);
    if (it != paths_.end()) return it->second;
    std::string path;
    std::error_code ec;
    // The error_code overload keeps an unreadable path from throwing; it simply counts as no file.
    if (!name.empty() && name != "bold" && name != "regular" && std::filesystem::is_regular_file(name, ec))
        path = name;
    else
        path = FontLocator().find(name == "regular" ? FontWeight::Regular : FontWeight::Bold);
    paths_[name] = path;
    return path;
}

// The pointer belongs to the cache and may be closed by a later call that opens another font, so
// callers fetch it anew and do not store it.
TTF_Font* SdlTextRasterizer::font(const std::string& name, int px) {
    if (!ttfStarted_) return nullptr;
    // Clamped before the key is built, so sizes 1200 and 1000 share one entry.
    px = std::clamp(px, 1, 1000);
    const auto key = std::make_pair(name, px);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    const std::string path = pathFor(name);
    TTF_Font* f = path.empty() ? nullptr : TTF_OpenFont(path.c_str(), px);
    if (!f && !loggedMissing_) {
        loggedMissing_ = true;
        Log::errorf("text: no usable font for '", name, "' (", path.empty() ? "none installed" : path,
                    path.empty() ? "" : std::string(": ") + TTF_GetError(), "): labels draw nothing");
    }
    // Everything is closed at once. The new font f is not in the map yet, so it survives and
    // becomes the first entry of the emptied cache.
    if (fonts_.size() > 64) {  // best fit tries many sizes; keep the cache small
        for (auto& [k, old] : fonts_)
            if (old) TTF_CloseFont(old);
        fonts_.clear();
    }
    fonts_[key] = f;
    return f;
}

namespace {
int textWidth(TTF_Font* f, const std::string& s) {
    int w = 0, h = 0;
    if (s.empty() || TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0) return 0;
    return w;
}
}  // namespace

// Returns at least one line, even for no text. Words are not split: one wider than wrapWidth stays
// whole on its own line. A wrapWidth of 0 or less breaks only at newlines.
std::vector<SdlTextRasterizer::Line> SdlTextRasterizer::layoutLines(TTF_Font* f, const std::vector<TextSpan>& spans,
                                                                    int wrapWidth) {
    std::vector<Line> lines(1);
    // Example with wrapWidth 100: after a word of 40 and a space of 5, a word of 60 would reach
    // 105, so the space is removed, the line closes at 40 and the word starts the next one.
    auto place = [&](Piece p) {
        Line& l = lines.back();
        if (wrapWidth > 0 && !p.space && l.width + p.width > wrapWidth && !l.pieces.empty()) {
            while (!l.pieces.empty() && l.pieces.back().space) {  // trailing spaces do not count
                l.width -= l.pieces.back().width;
                l.pieces.pop_back();
            }
            lines.emplace_back();
        }
        // Fetched again because emplace_back may have moved the lines, leaving l dangling.
        Line& cur = lines.back();
        if (p.space && cur.pieces.empty() && lines.size() > 1 && wrapWidth > 0) return;  // no leading space on wrap
        cur.width += p.width;
        cur.pieces.push_back(std::move(p));
    };
    for (const TextSpan& s : spans) {
        size_t i = 0;
        const std::string& t = s.text;
        while (i < t.size()) {
            // Each newline opens a line, so blank lines and a trailing newline add to the height.
            if (t[i] == '\n') {
                lines.emplace_back();
                ++i;
                continue;
            }
            // A piece is a run of spaces or of other bytes within one span. Cutting only at ASCII
            // bytes never splits a UTF-8 character.
            const bool space = t[i] == ' ';
            size_t j = i;
            while (j < t.size() && t[j] != '\n' && (t[j] == ' ') == space) ++j;
            Piece p{t.substr(i, j - i), s.color, 0, space};
            p.width = textWidth(f, p.text);
            place(std::move(p));
            i = j;
        }
    }
    return lines;
}

// With wrapping on, the width is wrapWidth itself, however short the lines are.
Vec2 SdlTextRasterizer::measure(const std::vector<TextSpan>& spans, const TextLayout& layout) {
    TTF_Font* f = font(layout.font, layout.pixelSize);
    if (!f) return {0, 0};
    const auto lines = layoutLines(f, spans, layout.wrapWidth);
    int w = 0;
    for (const Line& l : lines) w = std::max(w, l.width);
    const float skip = TTF_FontLineSkip(f) * layout.lineSpacing;
    // Line spacing applies between lines only: three lines with a skip of 20 and a font height of
    // 24 give 2 * 20 + 24 = 64. There is at least one line, so the unsigned subtraction cannot
    // wrap.
    const float h = (lines.size() - 1) * skip + TTF_FontHeight(f);
    return {float(layout.wrapWidth > 0 ? layout.wrapWidth : w), std::ceil(h)};
}

// Returns false only when there is no font; text with no area succeeds with an empty bitmap.
bool SdlTextRasterizer::render(const std::vector<TextSpan>& spans, const TextLayout& layout, Bitmap& out) {
    out = Bitmap();
    TTF_Font* f = font(layout.font, layout.pixelSize);
    if (!f) return false;
    const auto lines = layoutLines(f, spans, layout.wrapWidth);
    int widest = 0;
    for (const Line& l : lines) widest = std::max(widest, l.width);
    const int W = layout.wrapWidth > 0 ? layout.wrapWidth : widest;
    const float skip = TTF_FontLineSkip(f) * layout.lineSpacing;
    const int H = int(std::ceil((lines.size() - 1) * skip + TTF_FontHeight(f)));
    if (W <= 0 || H <= 0) return true;  // only spaces / empty
    out = Bitmap(W, H);
    for (size_t li = 0; li < lines.size(); ++li) {
        const Line& l = lines[li];
        int x = 0;
        // x goes negative when an unsplit word is wider than the bitmap: a line of 120 in 100
        // starts at -10, and the bounds checks below cut both ends.
        if (layout.align == engine::HAlign::Center) x = (W - l.width) / 2;
        if (layout.align == engine::HAlign::Right) x = W - l.width;
        // Rounded from the exact offset of each line, so errors do not add up: a skip of 20.5
        // gives 0, 21, 41.
        const int y = int(std::lround(li * skip));
        for (const Piece& p : l.pieces) {
            if (!p.space) {
                // Drawn in white because only the coverage in the alpha channel is used; the
                // span's colour is written in below.
                SDL_Surface* s = TTF_RenderUTF8_Blended(f, p.text.c_str(), SDL_Color{255, 255, 255, 255});
                if (s) {
                    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
                    SDL_FreeSurface(s);
                    if (c) {
                        SDL_LockSurface(c);
                        const uint8_t r = uint8_t(std::lround(p.color.r * 255)), g = uint8_t(std::lround(p.color.g * 255)),
                                      b = uint8_t(std::lround(p.color.b * 255));
                        for (int yy = 0; yy < c->h; ++yy) {
                            const int ty = y + yy;
                            if (ty < 0 || ty >= H) continue;
                            // Rows are stepped by pitch, in bytes, since a surface may pad them
                            // beyond its width.
                            const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(c->pixels) + yy * c->pitch);
                            for (int xx = 0; xx < c->w; ++xx) {
                                const int tx = x + xx;
                                if (tx < 0 || tx >= W) continue;
                                // ARGB8888 keeps alpha in the top byte. Coverage 200 with a span
                                // alpha of 0.5 gives 100.
                                const uint8_t a = uint8_t(std::lround((row[xx] >> 24) * p.color.a));
                                if (!a) continue;
                                uint8_t* d = &out.rgba[(size_t(ty) * W + tx) * 4];
                                if (a > d[3]) {  // glyphs rarely overlap; keep the stronger one
                                    d[0] = r;
                                    d[1] = g;
                                    d[2] = b;
                                    d[3] = a;
                                }
                            }
                        }
                        SDL_UnlockSurface(c);
                        SDL_FreeSurface(c);
                    }
                }
            }
            // Advances by the width from layoutLines for spaces and failed glyphs too, so later
            // pieces stay where the layout put them.
            x += p.width;
        }
    }
    return true;
}

}  // namespace platform
