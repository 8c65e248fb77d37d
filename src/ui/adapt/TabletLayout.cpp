/*
 * Decides from the screen's proportions whether tablet layouts apply and maps a layout name to its
 * tablet variant, falling back to the plain name.
 */
#include "ui/adapt/TabletLayout.h"

#include <algorithm>

#include "engine/Resources.h"
#include "engine/render/Screen.h"

namespace TabletLayout {

bool IsTabletScreen(int width, int height) {
    // Sorting the sides makes the result independent of orientation: 1536 x 2048 and 2048 x 1536
    // both give 0.75, a tablet; 1080 x 1920 gives 0.5625.
    const int shortSide = std::min(width, height), longSide = std::max(width, height);
    // The first test also keeps a 0 x 0 screen from causing a division by zero.
    return longSide > 0 && float(shortSide) / float(longSide) > kTabletAspect;
}

bool IsTabletScreen() { return IsTabletScreen(engine::Screen::width(), engine::Screen::height()); }

std::string Choose(const engine::Resources& resources, const std::string& name) {
    if (!IsTabletScreen()) return name;
    const size_t slash = name.rfind('/');
    const std::string tablet = slash == std::string::npos
                                   ? "tablet_" + name
                                   : name.substr(0, slash + 1) + "tablet_" + name.substr(slash + 1);
    return resources.resolve(tablet, {".json"}) ? tablet : name;
}

}  // namespace TabletLayout
