// SpriteAtlas: the baked sprite table (atlas.json written by tools/svgbake) looked up by sprite
// name, e.g. "doll/dress/dress_03". Pixel units throughout; rects are in page pixels, trim offsets
// are inside the original (untrimmed) canvas, top-left origin. Pages are decoded by the renderer.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

struct SpriteInfo {
    int page = 0;                              // index into SpriteAtlas::pagePaths()
    int x = 0, y = 0, w = 0, h = 0;            // trimmed picture on the page
    int offsetX = 0, offsetY = 0;              // where that picture sits inside the original canvas
    int originalW = 0, originalH = 0;          // the untrimmed canvas (layers of one doll share it)
    std::array<float, 2> pivot{0.5f, 0.5f};    // fraction of the original canvas, top-left origin
    std::array<int, 4> border{0, 0, 0, 0};     // nine-slice insets left, top, right, bottom
    // Baked pixels per canvas unit: the bake scale (e.g. 0.5 for backgrounds) times any shrink
    // to fit a page. Everything draws the sprite at 1/downscale of its pixel size, so the
    // canvas-unit size never depends on how densely it was baked.
    float downscale = 1.0f;
};

class SpriteAtlas {
public:
    // Reads <folder>/atlas.json. On a missing or malformed manifest logs one error naming the file,
    // leaves the atlas empty and returns false. A sprite entry with bad fields is skipped (logged).
    bool load(const std::filesystem::path& manifestPath);
    // Same from manifest text; `source` names it in messages, page paths are relative to `folder`.
    bool loadFromText(std::string_view text, const std::filesystem::path& folder, std::string_view source);

    // nullptr when the sprite is not in the atlas (the caller draws a placeholder).
    const SpriteInfo* find(std::string_view name) const;

    const std::vector<std::filesystem::path>& pagePaths() const { return pages_; }
    // The quick-loading copies of the pages (atlas_N.pdpage, see AtlasPageFile), parallel to
    // pagePaths(); an empty path where the manifest names none (the PNG is read instead).
    const std::vector<std::filesystem::path>& fastPagePaths() const { return fastPages_; }
    // Page pixel sizes from the manifest, parallel to pagePaths(); {0, 0} where unknown.
    const std::vector<std::array<int, 2>>& pageSizes() const { return pageSizes_; }
    // Top art folder each page holds ("doll", "ui"...), parallel to pagePaths(); a screen that only
    // draws one folder can decode just those pages.
    const std::vector<std::string>& pageGroups() const { return groups_; }
    std::vector<int> pagesOfGroup(std::string_view group) const;
    std::size_t size() const { return sprites_.size(); }
    bool empty() const { return sprites_.empty(); }
    // Every sprite name, sorted (for tools and the contact sheet).
    std::vector<std::string> names() const;
    void clear();

private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, SpriteInfo, NameHash, std::equal_to<>> sprites_;
    std::vector<std::filesystem::path> pages_;
    std::vector<std::filesystem::path> fastPages_;
    std::vector<std::array<int, 2>> pageSizes_;
    std::vector<std::string> groups_;
};

}  // namespace engine
