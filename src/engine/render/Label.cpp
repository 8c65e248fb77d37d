/*
 * Rasterises a text into a texture and draws it as one quad placed by the alignment. populate()
 * builds a key from the text, style and layout settings, and parses the tags, picks a size and
 * renders again only when that key changes. Opacity and tint stay out of the key and are applied
 * to the quad instead. The rasterizer works in pixels, so sizes are multiplied by the pixel
 * density on the way in and divided by it on the way out. preferredSize() shares the parsing and
 * layout steps but measures without drawing.
 */
#include "engine/render/Label.h"

#include <cmath>
#include <sstream>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/render/Canvas.h"
#include "engine/render/GraphicMesh.h"
#include "engine/render/TextureCache.h"

namespace engine {

void Label::setText(std::string t) {
    if (t == text_) return;
    text_ = std::move(t);
    setDirty();
}
void Label::setFont(std::string f) {
    if (f == font_) return;
    font_ = std::move(f);
    setDirty();
}
void Label::setFontSize(int s) {
    s = std::max(1, s);
    if (s == fontSize_) return;
    fontSize_ = s;
    setDirty();
}
void Label::setWrap(bool on) {
    wrap_ = on;
    setDirty();
}
void Label::setBestFit(bool on, int minSize, int maxSize) {
    bestFit_ = on;
    // Keeps 1 <= min <= max, which fitSize's search needs. Swapped arguments 40, 10 give the range
    // 10..10.
    bestFitMin_ = std::max(1, std::min(minSize, maxSize));
    bestFitMax_ = std::max(bestFitMin_, maxSize);
    setDirty();
}
void Label::setLineSpacing(float s) {
    lineSpacing_ = s;
    setDirty();
}
void Label::setRichText(bool on) {
    richText_ = on;
    setDirty();
}

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#RRGGBB" or "#RRGGBBAA" -> colour.
bool parseHexColor(std::string_view s, Color& out) {
    if (s.size() != 7 && s.size() != 9) return false;
    if (s[0] != '#') return false;
    uint8_t v[4] = {0, 0, 0, 255};
    // Reads one digit pair per step, with i / 2 as the channel: "#FF8800" yields 255, 136, 0. In
    // the short form v[3] keeps its 255, so the colour is opaque. A bad digit returns before out
    // is touched.
    for (size_t i = 0; i + 1 < s.size(); i += 2) {
        const int hi = hexDigit(s[i + 1]), lo = hexDigit(s[i + 2]);
        if (hi < 0 || lo < 0) return false;
        v[i / 2] = uint8_t(hi * 16 + lo);
    }
    out = Color::rgba8(v[0], v[1], v[2], v[3]);
    return true;
}

// Empty pieces are dropped and neighbours of equal colour merged, so a tag repeating the current
// colour doesn't split the text.
void pushText(std::vector<TextSpan>& spans, std::string_view text, Color c) {
    if (text.empty()) return;
    if (!spans.empty() && spans.back().color == c)
        spans.back().text.append(text);
    else
        spans.push_back({std::string(text), c});
}

// Covers only the horizontal part, for lines within the block; populate() places the block itself.
HAlign hAlignOf(TextAnchor a) {
    switch (a) {
        case TextAnchor::UpperCenter:
        case TextAnchor::MiddleCenter:
        case TextAnchor::LowerCenter: return HAlign::Center;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight: return HAlign::Right;
        default: return HAlign::Left;
    }
}

}  // namespace

std::vector<TextSpan> Label::parseRichText(const std::string& text, Color base, bool rich) {
    std::vector<TextSpan> spans;
    if (!rich) {
        pushText(spans, text, base);
        return spans;
    }
    // The top is the current colour, and closing a nested tag returns to the one around it. The
    // base colour is never popped, because a closing tag counts only while size() > 1.
    std::vector<Color> stack{base};
    std::string_view s(text);
    // plainFrom marks where text not yet pushed begins. "Win <color=#FF8800>500</color> coins"
    // becomes "Win ", "500" and " coins"; a malformed tag just advances i and so stays in the
    // pending text.
    size_t plainFrom = 0, i = 0;
    while (i < s.size()) {
        if (s[i] == '<') {
            if (s.substr(i, 7) == "<color=") {
                const size_t close = s.find('>', i);
                Color c;
                if (close != std::string_view::npos && parseHexColor(s.substr(i + 7, close - i - 7), c)) {
                    pushText(spans, s.substr(plainFrom, i - plainFrom), stack.back());
                    stack.push_back(c);
                    i = plainFrom = close + 1;
                    continue;
                }
            } else if (s.substr(i, 8) == "</color>" && stack.size() > 1) {
                pushText(spans, s.substr(plainFrom, i - plainFrom), stack.back());
                stack.pop_back();
                i = plainFrom = i + 8;
                continue;
            }
        }
        ++i;
    }
    // Pushes the tail, still in the tag's colour if a tag was left open.
    pushText(spans, s.substr(plainFrom), stack.back());
    return spans;
}

TextLayout Label::layoutFor(int size, float ppu, float rectWidth) const {
    TextLayout l;
    l.font = font_;
    l.pixelSize = std::max(1, int(std::lround(size * ppu)));
    l.align = hAlignOf(alignment_);
    // 0 stands for no wrapping, so a wrapped width is held at 1 or more. A rect 200 wide at ppu
    // 1.5 wraps at 300 pixels.
    l.wrapWidth = wrap_ ? std::max(1, int(std::floor(rectWidth * ppu))) : 0;
    l.lineSpacing = lineSpacing_;
    return l;
}

int Label::fitSize(TextRasterizer& r, float ppu, Vec2 rectSize, const std::vector<TextSpan>& spans) const {
    // Largest size whose block fits the rect (sizes are monotonic for measuring purposes).
    int lo = bestFitMin_, hi = bestFitMax_, best = bestFitMin_;
    // Binary search: a size that fits is remembered and larger ones tried, otherwise smaller ones.
    // The range 10..40 starts at 25 and needs at most five measurements. If nothing fits, the
    // minimum is returned and the text may overflow.
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        const Vec2 m = r.measure(spans, layoutFor(mid, ppu, rectSize.x));
        // Half a pixel of tolerance keeps rounding from rejecting a size that just fits.
        if (m.x <= rectSize.x * ppu + 0.5f && m.y <= rectSize.y * ppu + 0.5f) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return best;
}

Vec2 Label::preferredSize() const {
    if (!gameObject()) return {0, 0};
    auto* r = gameObject()->engine().service<TextRasterizer>();
    const Canvas* c = canvas();
    const float ppu = c ? c->scaleFactor() : 1.0f;
    const float width = rect().w;
    if (!r || text_.empty()) {
        // No rasterizer (tests): a rough estimate so layouts still get sizes.
        size_t lines = 1, longest = 0, cur = 0;
        // UTF-8 continuation bytes (10xxxxxx) are skipped, so a two-byte letter counts once.
        for (unsigned char ch : text_) {
            if (ch == '\n') {
                ++lines;
                longest = std::max(longest, cur);
                cur = 0;
            } else if ((ch & 0xC0) != 0x80) {
                ++cur;
            }
        }
        // The last line has no '\n' after it and is counted here. Two lines, the longer of 4
        // characters, at size 32 and spacing 1 give about 70.4 by 76.8.
        longest = std::max(longest, cur);
        return {text_.empty() ? 0.0f : longest * fontSize_ * 0.55f, text_.empty() ? 0.0f : lines * fontSize_ * 1.2f * lineSpacing_};
    }
    const auto spans = parseRichText(text_, color(), richText_);
    const Vec2 m = r->measure(spans, layoutFor(fontSize_, ppu, width));
    return {m.x / ppu, m.y / ppu};
}

void Label::populate(DrawContext& ctx, const DrawParams& p) {
    clearDirty();
    const Rect r = rect();
    if (text_.empty() || r.w <= 0 || r.h <= 0) return;
    auto* raster = gameObject()->engine().service<TextRasterizer>();
    if (!raster) {
        // Static, so the warning appears once per process and not once per label.
        static bool logged = false;
        if (!logged) {
            logged = true;
            Log::warning("no text rasterizer: labels draw nothing");
        }
        return;
    }
    const float ppu = p.pixelsPerUnit > 0 ? p.pixelsPerUnit : 1.0f;
    // Alpha is left out of the pixels and the key, so fading a label doesn't rasterise it again;
    // it is multiplied in further down.
    Color opaque = color();
    opaque.a = 1;
    std::ostringstream key;
    // The rect's size enters the key only where it can change the pixels: width for wrapping, both
    // sides for best fit. Other resizes reuse the texture.
    key << text_ << '\x1f' << font_ << '\x1f' << fontSize_ << '\x1f' << bestFit_ << ':' << bestFitMin_ << ':'
        << bestFitMax_ << '\x1f' << wrap_ << int(alignment_) << richText_ << '\x1f' << lineSpacing_ << '\x1f'
        << opaque.r << ',' << opaque.g << ',' << opaque.b << '\x1f' << ppu << '\x1f' << (wrap_ ? r.w : 0.0f)
        << '\x1f' << (bestFit_ ? r.h : 0.0f) << (bestFit_ ? r.w : 0.0f);
    std::string k = std::move(key).str();
    if (k != cacheKey_ || !cache_) {
        const auto spans = parseRichText(text_, opaque, richText_);
        resolvedSize_ = bestFit_ ? fitSize(*raster, ppu, r.size(), spans) : fontSize_;
        Bitmap bmp;
        // A failed render leaves an empty bitmap under the new key, so it isn't tried again until
        // something in the key changes.
        if (!raster->render(spans, layoutFor(resolvedSize_, ppu, r.w), bmp)) bmp = Bitmap();
        ++rasterCount_;
        if (!cache_)
            cache_ = std::make_shared<Texture>(std::move(bmp), "label");
        else
            cache_->setPixels(std::move(bmp));
        cacheKey_ = std::move(k);
        cachePpu_ = ppu;
    }
    if (cache_->pixels().empty()) return;
    // The text colour is already in the pixels; only tint and opacity are applied here, or the
    // colour would be multiplied in twice.
    Color col = p.tint;
    col.a *= color().a;
    if (col.a <= 0) return;
    const TextureId id = ctx.textures.texture(cache_);
    if (!id) return;

    const float bw = cache_->width() / ppu, bh = cache_->height() / ppu;
    const int a = int(alignment_);
    // Relies on the order of TextAnchor, three columns per row: MiddleRight is 5, so column 2 and
    // row 1.
    const int column = a % 3, row = a / 3;  // row 0 = upper
    float x = r.x;
    if (column == 1) x = r.x + (r.w - bw) * 0.5f;
    if (column == 2) x = r.x + r.w - bw;
    // y is the block's lower edge. A block taller than the rect overflows downwards for the upper
    // row, both ways for the middle and upwards for the lower.
    float y = r.y + r.h - bh;
    if (row == 1) y = r.y + (r.h - bh) * 0.5f;
    if (row == 2) y = r.y;
    MeshWriter out(ctx.list, p, col);
    out.texture = id;
    out.rect({x, y, bw, bh}, {0, 1, 1, -1});
}

}  // namespace engine
