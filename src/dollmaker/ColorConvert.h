// ColorConvert: the colour picker's conversions: hex text ("#A86C48", "a86c48", "#fff") to a
// colour and back, RGB to hue/saturation/value and back (all channels 0..1, hue in turns 0..1),
// and the list of recent colours (newest first, no repeats, at most eight) in its saved text form.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace ColorConvert {

constexpr int MAX_RECENT = 8;

// "#rrggbb" or "rrggbb" or "#rgb" (case-insensitive, surrounding spaces allowed); alpha is 1.
std::optional<engine::Color> ParseHex(std::string_view text);
// "#RRGGBB" of the colour's channels rounded to bytes.
std::string ToHex(const engine::Color& c);

struct Hsv {
    float h = 0, s = 0, v = 0;
};
Hsv ToHsv(const engine::Color& c);
engine::Color FromHsv(const Hsv& hsv);

// Puts c in front of the list (removing the same colour further back) and cuts it to MAX_RECENT.
void PushRecent(std::vector<engine::Color>& recent, const engine::Color& c);
std::vector<engine::Color> ParseRecent(std::string_view saved);
std::string FormatRecent(const std::vector<engine::Color>& recent);

}  // namespace ColorConvert
