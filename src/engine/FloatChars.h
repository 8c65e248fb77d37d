// FloatChars: shortest round-trip text of a float and reading a double, as std::to_chars and
// std::from_chars do. The browser build's standard library has only their integer forms, so
// there they are made from snprintf/strtod (the C locale: '.' decimals).
#pragma once

#include <charconv>
#include <system_error>

#if defined(__EMSCRIPTEN__)
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#endif

namespace engine {

// Writes v into [first, last) in the given format (fixed or scientific), shortest form that
// reads back as v.
inline std::to_chars_result floatToChars(char* first, char* last, float v, std::chars_format format) {
#if defined(__EMSCRIPTEN__)
    char buf[80];
    const bool fixed = format == std::chars_format::fixed;
    int n = 0;
    for (int precision = 0; precision <= 60; ++precision) {
        n = std::snprintf(buf, sizeof buf, fixed ? "%.*f" : "%.*e", precision, double(v));
        if (n > 0 && n < int(sizeof buf) && std::strtof(buf, nullptr) == v) break;
    }
    if (n <= 0 || n >= int(sizeof buf) || n > last - first) return {last, std::errc::value_too_large};
    std::memcpy(first, buf, size_t(n));
    return {first + n, std::errc()};
#else
    return std::to_chars(first, last, v, format);
#endif
}

// Reads a double from [first, last); ptr is past what was read (first when nothing was).
inline std::from_chars_result charsToDouble(const char* first, const char* last, double& value) {
#if defined(__EMSCRIPTEN__)
    const std::string text(first, last);
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    if (end == text.c_str()) return {first, std::errc::invalid_argument};
    value = v;
    return {first + (end - text.c_str()), std::errc()};
#else
    return std::from_chars(first, last, value);
#endif
}

}  // namespace engine
