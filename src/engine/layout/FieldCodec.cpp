/*
 * Converts colours between layout JSON and Color: parseColor reads hex text or a number array and
 * writes its result only once the whole value has passed, and formatColor writes hex text.
 */
#include "engine/layout/FieldCodec.h"

#include <cstdio>

namespace engine {

namespace {
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

bool parseColor(const nlohmann::json& v, Color& out) {
    if (v.is_string()) {
        const std::string s = v.get<std::string>();
        if (s.size() != 7 && s.size() != 9) return false;
        if (s[0] != '#') return false;
        uint8_t ch[4] = {0, 0, 0, 255};
        // For "#ff8000" i runs 0, 2, 4 and fills 255, 128, 0; no fourth pair exists, so alpha
        // keeps its 255.
        for (size_t i = 0; i + 1 < s.size(); i += 2) {
            const int hi = hexDigit(s[i + 1]), lo = hexDigit(s[i + 2]);
            if (hi < 0 || lo < 0) return false;
            ch[i / 2] = static_cast<uint8_t>(hi * 16 + lo);
        }
        out = Color::rgba8(ch[0], ch[1], ch[2], ch[3]);
        return true;
    }
    if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
        float c[4] = {1, 1, 1, 1};
        for (size_t i = 0; i < v.size(); ++i) {
            if (!v[i].is_number()) return false;
            c[i] = v[i].get<float>();
        }
        out = {c[0], c[1], c[2], c[3]};
        return true;
    }
    return false;
}

std::string formatColor(const Color& c) {
    // Clamping keeps each channel to two hex digits; adding 0.5 rounds, so 0.5 becomes 128,
    // written "80".
    auto b = [](float f) { return static_cast<unsigned>(clamp01(f) * 255.0f + 0.5f); };
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x%02x", b(c.r), b(c.g), b(c.b), b(c.a));
    return buf;
}

}  // namespace engine
