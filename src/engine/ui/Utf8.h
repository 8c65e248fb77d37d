// UTF-8 helpers for text editing: counting characters (code points) and cutting on character
// boundaries. Invalid bytes count as one character each, so nothing is ever lost silently.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

// Characters (code points) in s.
size_t length(std::string_view s);
// The first `count` characters of s.
std::string_view prefix(std::string_view s, size_t count);
// s without its last character.
void popBack(std::string& s);
// s without control characters: C0 (tab and line breaks too), DEL and the C1 range U+0080 to
// U+009F. Typed text must not carry them into saves or onto the screen.
std::string withoutControls(std::string_view s);

}  // namespace engine::utf8
