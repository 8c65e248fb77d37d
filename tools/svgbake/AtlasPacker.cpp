#include "AtlasPacker.h"

#include <stb_rect_pack.h>

#include <algorithm>
#include <map>

namespace svgbake {
namespace {

// Packs rects into a w x h area; returns true when every one fitted.
bool tryPack(std::vector<stbrp_rect>& rects, int w, int h) {
    std::vector<stbrp_node> nodes(static_cast<std::size_t>(w));
    stbrp_context ctx;
    stbrp_init_target(&ctx, w, h, nodes.data(), static_cast<int>(nodes.size()));
    return stbrp_pack_rects(&ctx, rects.data(), static_cast<int>(rects.size())) == 1;
}

// Power-of-two page sizes up to maxPage, smallest area first, squarer first on ties.
std::vector<std::pair<int, int>> candidateSizes(int maxPage) {
    std::vector<std::pair<int, int>> sizes;
    for (int w = 16; w <= maxPage; w *= 2)
        for (int h = 16; h <= maxPage; h *= 2) sizes.emplace_back(w, h);
    std::sort(sizes.begin(), sizes.end(), [](auto a, auto b) {
        long aa = static_cast<long>(a.first) * a.second, ba = static_cast<long>(b.first) * b.second;
        if (aa != ba) return aa < ba;
        return std::max(a.first, a.second) < std::max(b.first, b.second);
    });
    return sizes;
}

}  // namespace

PackResult packAtlas(const std::vector<PackItem>& items, int margin, int maxPage) {
    PackResult result;
    result.placements.resize(items.size());
    std::map<std::string, std::vector<int>> groups;
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        const PackItem& it = items[static_cast<std::size_t>(i)];
        if (it.w + 2 * margin > maxPage || it.h + 2 * margin > maxPage) {
            result.error = "a " + std::to_string(it.w) + "x" + std::to_string(it.h) + " sprite does not fit a " +
                           std::to_string(maxPage) + " page";
            return result;
        }
        groups[it.group].push_back(i);
    }
    const auto sizes = candidateSizes(maxPage);
    for (auto& [group, remaining] : groups) {
        while (!remaining.empty()) {
            std::vector<stbrp_rect> rects(remaining.size());
            for (std::size_t k = 0; k < remaining.size(); ++k) {
                const PackItem& it = items[static_cast<std::size_t>(remaining[k])];
                rects[k].id = remaining[k];
                rects[k].w = it.w + 2 * margin;
                rects[k].h = it.h + 2 * margin;
            }
            tryPack(rects, maxPage, maxPage);
            std::vector<stbrp_rect> onPage;
            std::vector<int> leftover;
            long area = 0;
            for (const stbrp_rect& r : rects) {
                if (r.was_packed) {
                    onPage.push_back(r);
                    area += static_cast<long>(r.w) * r.h;
                } else {
                    leftover.push_back(r.id);
                }
            }
            // Shrink the page: the first (smallest) size that holds this page's sprites.
            PageSize page{maxPage, maxPage, group};
            for (auto [w, h] : sizes) {
                if (static_cast<long>(w) * h < area) continue;
                if (w == maxPage && h == maxPage) break;
                std::vector<stbrp_rect> trial = onPage;
                if (tryPack(trial, w, h)) {
                    onPage = std::move(trial);
                    page = {w, h, group};
                    break;
                }
            }
            const int pageIndex = static_cast<int>(result.pages.size());
            result.pages.push_back(page);
            for (const stbrp_rect& r : onPage)
                result.placements[static_cast<std::size_t>(r.id)] = {pageIndex, r.x + margin, r.y + margin};
            remaining = std::move(leftover);
        }
    }
    return result;
}

}  // namespace svgbake
