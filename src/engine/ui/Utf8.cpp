#include "engine/ui/Utf8.h"

namespace engine::utf8 {

namespace {
bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Bytes of the character starting at s[i] (1 for a stray byte).
size_t charBytes(std::string_view s, size_t i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    if (i + n > s.size()) return 1;
    for (size_t k = 1; k < n; ++k)
        if (!isContinuation(static_cast<unsigned char>(s[i + k]))) return 1;
    return n;
}
}  // namespace

size_t length(std::string_view s) {
    size_t count = 0;
    for (size_t i = 0; i < s.size(); i += charBytes(s, i)) ++count;
    return count;
}

std::string_view prefix(std::string_view s, size_t count) {
    size_t i = 0;
    for (size_t n = 0; n < count && i < s.size(); ++n) i += charBytes(s, i);
    return s.substr(0, i);
}

void popBack(std::string& s) {
    if (s.empty()) return;
    // Walk from the front so that a stray continuation byte is removed on its own.
    size_t last = 0;
    for (size_t i = 0; i < s.size(); i += charBytes(s, i)) last = i;
    s.erase(last);
}

std::string withoutControls(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x20 || c == 0x7f) continue;
        // U+0080..U+009F are 0xC2 0x80..0x9F in UTF-8.
        if (c == 0xc2 && i + 1 < s.size()) {
            const auto next = static_cast<unsigned char>(s[i + 1]);
            if (next >= 0x80 && next <= 0x9f) {
                ++i;
                continue;
            }
        }
        out += static_cast<char>(c);
    }
    return out;
}

}  // namespace engine::utf8
