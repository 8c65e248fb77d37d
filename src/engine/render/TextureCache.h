// TextureCache: the renderer's device textures, shared by name: atlas pages (decoded once, on the
// first sprite drawn from them), game-owned Textures (uploaded on first use and after changes,
// dropped when the last TextureRef goes) and the placeholder drawn for a missing sprite
// (a magenta/black checker; each missing name is logged once).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/SpriteAtlas.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace engine {

class RenderDevice;

struct SpriteTexture {
    TextureId texture = 0;
    int pageWidth = 1, pageHeight = 1;
    const SpriteInfo* info = nullptr;  // nullptr for the placeholder
    bool placeholder() const { return info == nullptr; }
};

class TextureCache {
public:
    explicit TextureCache(RenderDevice* device = nullptr);
    ~TextureCache();
    void setDevice(RenderDevice* device);  // drops every device texture of the old device
    void setAtlas(const SpriteAtlas* atlas);
    const SpriteAtlas* atlas() const { return atlas_; }

    // The page holding a sprite (decoding it on first use). A missing sprite or an unreadable page
    // gives the placeholder.
    SpriteTexture sprite(std::string_view name);
    TextureId placeholder();
    // Device id of a game texture; uploads new or changed pixels. 0 for null or empty.
    TextureId texture(const TextureRef& tex);
    // Destroys device copies of textures nobody references any more. The renderer calls it
    // once a frame.
    void collectUnused();

    size_t pagesLoaded() const { return pages_.size(); }
    // Missing sprite names logged so far.
    const std::set<std::string, std::less<>>& missingSprites() const { return missing_; }

private:
    struct PageEntry {
        TextureId id = 0;
        int w = 1, h = 1;
        bool failed = false;
    };
    struct TexEntry {
        std::weak_ptr<Texture> tex;
        TextureId id = 0;
        uint64_t version = 0;
    };
    void dropAll();

    RenderDevice* device_ = nullptr;
    const SpriteAtlas* atlas_ = nullptr;
    std::map<int, PageEntry> pages_;
    std::unordered_map<const Texture*, TexEntry> textures_;
    std::set<std::string, std::less<>> missing_;
    TextureId placeholder_ = 0;
};

}  // namespace engine
