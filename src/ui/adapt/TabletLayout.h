// TabletLayout: tablets get their own layout variants. A screen whose short side is more than
// 0.7 of its long side (3:4 and 4:3 tablets; phones are 9:16 or narrower) is a tablet; on it
// "Folder/Name" becomes "Folder/tablet_Name" when that file exists.
#pragma once

#include <string>

namespace engine {
class Resources;
}

namespace TabletLayout {

constexpr float kTabletAspect = 0.7f;
bool IsTabletScreen(int width, int height);
bool IsTabletScreen();  // the current screen
// The variant to load for a layout resource name on the current screen.
std::string Choose(const engine::Resources& resources, const std::string& name);

}  // namespace TabletLayout
