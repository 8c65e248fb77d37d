// AtlasPacker: places sprite rectangles on power-of-two pages (at most maxPage square), one set of
// pages per group (top art folder), each page shrunk to the smallest power-of-two size that still fits.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace svgbake {

struct PackItem {
    int w = 0, h = 0;   // content size in pixels (without margin)
    std::string group;  // items of one group share pages
};

struct Placement {
    int page = -1;  // index into PackResult::pages
    int x = 0, y = 0;  // top-left of the content on the page
};

struct PageSize {
    int w = 0, h = 0;
    std::string group;
};

struct PackResult {
    std::vector<Placement> placements;  // same order as the items
    std::vector<PageSize> pages;
    std::string error;                  // set when an item cannot fit even an empty page
};

// margin = pixels reserved around each item (extrusion + transparent padding) on every side.
PackResult packAtlas(const std::vector<PackItem>& items, int margin, int maxPage);
// The same with a page limit (width, height; powers of two) chosen per group.
using PageLimit = std::function<std::pair<int, int>(const std::string& group)>;
PackResult packAtlas(const std::vector<PackItem>& items, int margin, const PageLimit& limitOf);

}  // namespace svgbake
