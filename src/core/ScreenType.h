// ScreenType: the scenes by build index, as named constants.
#pragma once

namespace ScreenType {
constexpr int splash = 0;     // holds the game manager; never loaded again
constexpr int character = 1;  // doll maker
constexpr int home = 2;       // home and decoration scene
constexpr int decore = 2;
constexpr int main = 3;       // main menu with the battle entry
constexpr int paint = 3;
constexpr int battle = 4;
}  // namespace ScreenType
