// NumberFormat: the separators of the player's locale for numbers shown on screen. Defaults to
// "," between thousands and "." before decimals; the settings screen may change it.
#pragma once

#include <string>

struct NumberFormat {
    std::string groupSeparator = ",";
    std::string decimalSeparator = ".";

    static NumberFormat& current() {
        static NumberFormat f;
        return f;
    }
};
