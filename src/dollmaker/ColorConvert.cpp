/*
 * Pure conversions between colours, hex text and hue/saturation/value, plus the recent list as
 * comma-separated hex. Text output and the test for equal colours both go through the same
 * rounding to bytes, so two colours that print alike also count as the same recent entry.
 */
#include "dollmaker/ColorConvert.h"

#include <algorithm>
#include <cmath>

namespace ColorConvert {

namespace {
// Gives -1 for a character that is not a hex digit, which ParseHex takes as failure.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
// Clamps before scaling, so out-of-range channels still fit a byte; 0.5 becomes 127.5 and rounds
// to 128.
int toByte(float v) { return int(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
bool sameByte(const engine::Color& a, const engine::Color& b) {
    return toByte(a.r) == toByte(b.r) && toByte(a.g) == toByte(b.g) && toByte(a.b) == toByte(b.b);
}
}  // namespace

std::optional<engine::Color> ParseHex(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 3) return std::nullopt;
    int d[6];
    for (size_t i = 0; i < text.size(); ++i)
        if ((d[i] = hexDigit(text[i])) < 0) return std::nullopt;
    int r, g, b;
    if (text.size() == 3) {
        // Multiplying by 17 doubles a digit, as short hex requires: f gives 15 * 17 = 255 and 8
        // gives 136, which is 88 in hex.
        r = d[0] * 17, g = d[1] * 17, b = d[2] * 17;
    } else {
        r = d[0] * 16 + d[1], g = d[2] * 16 + d[3], b = d[4] * 16 + d[5];
    }
    return engine::Color::rgba8(uint8_t(r), uint8_t(g), uint8_t(b));
}

std::string ToHex(const engine::Color& c) {
    static const char* digits = "0123456789ABCDEF";
    std::string out = "#";
    for (float ch : {c.r, c.g, c.b}) {
        const int v = toByte(ch);
        out += digits[v >> 4];
        out += digits[v & 15];
    }
    return out;
}

Hsv ToHsv(const engine::Color& c) {
    const float mx = std::max({c.r, c.g, c.b}), mn = std::min({c.r, c.g, c.b});
    const float d = mx - mn;
    Hsv out;
    out.v = mx;
    out.s = mx > 0 ? d / mx : 0;
    // Greys and black have no hue, so it stays 0; returning here also avoids dividing by zero.
    if (d <= 0) return out;
    float h;
    if (mx == c.r)
        h = std::fmod((c.g - c.b) / d, 6.0f);
    else if (mx == c.g)
        h = (c.b - c.r) / d + 2;
    else
        h = (c.r - c.g) / d + 4;
    h /= 6;
    // Reds leaning to blue come out negative: (1, 0, 0.5) gives -0.5 / 6, about -0.083, which
    // wraps to 0.917.
    if (h < 0) h += 1;
    out.h = h;
    return out;
}

engine::Color FromHsv(const Hsv& in) {
    // Hue wraps instead of clamping, so -0.25 is read as 0.75 and 1 as 0.
    const float h = (in.h - std::floor(in.h)) * 6, s = std::clamp(in.s, 0.0f, 1.0f), v = std::clamp(in.v, 0.0f, 1.0f);
    // A tiny negative hue can round up to exactly 6 after wrapping; the remainder brings it back
    // to sector 0.
    const int i = int(h) % 6;
    const float f = h - std::floor(h);
    const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (i) {
        case 0: return {v, t, p, 1};
        case 1: return {q, v, p, 1};
        case 2: return {p, v, t, 1};
        case 3: return {p, q, v, 1};
        case 4: return {t, p, v, 1};
        default: return {v, p, q, 1};
    }
}

void PushRecent(std::vector<engine::Color>& recent, const engine::Color& c) {
    recent.erase(std::remove_if(recent.begin(), recent.end(), [&](const engine::Color& o) { return sameByte(o, c); }),
                 recent.end());
    recent.insert(recent.begin(), engine::Color{c.r, c.g, c.b, 1});
    if (recent.size() > size_t(MAX_RECENT)) recent.resize(MAX_RECENT);
}

std::vector<engine::Color> ParseRecent(std::string_view saved) {
    std::vector<engine::Color> out;
    while (!saved.empty() && out.size() < size_t(MAX_RECENT)) {
        // Without a comma the position is npos, and substr then takes the rest of the text as the
        // last entry.
        const size_t comma = saved.find(',');
        if (auto c = ParseHex(saved.substr(0, comma))) out.push_back(*c);  // a damaged entry is skipped
        if (comma == std::string_view::npos) break;
        saved.remove_prefix(comma + 1);
    }
    return out;
}

std::string FormatRecent(const std::vector<engine::Color>& recent) {
    std::string out;
    for (auto& c : recent) {
        if (!out.empty()) out += ',';
        out += ToHex(c);
    }
    return out;
}

}  // namespace ColorConvert
