/*
 * Places sprite rectangles on atlas pages with stb_rect_pack, one group at a time. packAtlas
 * checks each item against its group's page limit and collects item indices per group, then opens
 * pages until a group has nothing left over. A page is first packed at the full limit to learn
 * which items share it, then retried at smaller candidate sizes. Item indices travel as rect ids,
 * so placements keep the input order however the packer arranges them.
 */
#include "AtlasPacker.h"

#include <stb_rect_pack.h>

#include <algorithm>
#include <map>

namespace svgbake {
namespace {

// Packs rects into a w x h area; returns true when every one fitted.
bool tryPack(std::vector<stbrp_rect>& rects, int w, int h) {
    // One node per pixel column. With fewer nodes than the width, stb_rect_pack may round widths
    // up and refuse a rect that would fit.
    std::vector<stbrp_node> nodes(static_cast<std::size_t>(w));
    stbrp_context ctx;
    stbrp_init_target(&ctx, w, h, nodes.data(), static_cast<int>(nodes.size()));
    return stbrp_pack_rects(&ctx, rects.data(), static_cast<int>(rects.size())) == 1;
}

// Power-of-two page sizes up to maxW x maxH, smallest area first, squarer first on ties.
std::vector<std::pair<int, int>> candidateSizes(int maxW, int maxH) {
    std::vector<std::pair<int, int>> sizes;
    for (int w = 16; w <= maxW; w *= 2)
        for (int h = 16; h <= maxH; h *= 2) sizes.emplace_back(w, h);
    // At equal area the shorter long side wins: 32x32 comes before 16x64.
    std::sort(sizes.begin(), sizes.end(), [](auto a, auto b) {
        long aa = static_cast<long>(a.first) * a.second, ba = static_cast<long>(b.first) * b.second;
        if (aa != ba) return aa < ba;
        return std::max(a.first, a.second) < std::max(b.first, b.second);
    });
    return sizes;
}

}  // namespace

PackResult packAtlas(const std::vector<PackItem>& items, int margin, int maxPage) {
    return packAtlas(items, margin, [maxPage](const std::string&) { return std::make_pair(maxPage, maxPage); });
}

PackResult packAtlas(const std::vector<PackItem>& items, int margin, const PageLimit& limitOf) {
    PackResult result;
    result.placements.resize(items.size());
    std::map<std::string, std::vector<int>> groups;
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        const PackItem& it = items[static_cast<std::size_t>(i)];
        const auto [maxW, maxH] = limitOf(it.group);
        // An exact fit passes. This check also makes the loop below end: an item that fits an
        // empty page is placed sooner or later, so no pass leaves the list unchanged. On error
        // there are no pages and the placements keep page -1.
        if (it.w + 2 * margin > maxW || it.h + 2 * margin > maxH) {
            result.error = "a " + std::to_string(it.w) + "x" + std::to_string(it.h) + " sprite does not fit a " +
                           std::to_string(maxW) + "x" + std::to_string(maxH) + " page";
            return result;
        }
        groups[it.group].push_back(i);
    }
    for (auto& [group, remaining] : groups) {
        const auto [maxW, maxH] = limitOf(group);
        const auto sizes = candidateSizes(maxW, maxH);
        while (!remaining.empty()) {
            std::vector<stbrp_rect> rects(remaining.size());
            for (std::size_t k = 0; k < remaining.size(); ++k) {
                const PackItem& it = items[static_cast<std::size_t>(remaining[k])];
                rects[k].id = remaining[k];
                rects[k].w = it.w + 2 * margin;
                rects[k].h = it.h + 2 * margin;
            }
            // A false result is no failure here: was_packed tells which rects stay on this page
            // and which wait for the next.
            tryPack(rects, maxW, maxH);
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
            PageSize page{maxW, maxH, group};
            for (auto [w, h] : sizes) {
                // A 100x50 item with margin 2 takes 104x54, area 5616, so sizes up to 4096 pixels
                // are skipped untried and the page ends up 128x64.
                if (static_cast<long>(w) * h < area) continue;
                if (w == maxW && h == maxH) break;
                // Packing overwrites positions, so each try works on a copy; if none succeeds,
                // onPage still holds the valid full-size layout.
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
