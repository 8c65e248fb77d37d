// TextureCache: the renderer's device textures, shared by name: atlas pages (decoded on the first
// sprite drawn from them, from the quick .pdpage copy when the manifest has one, else the PNG;
// dropped again after a while unused, so a screen keeps only its own pages), game-owned Textures (uploaded on first use and after changes,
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
    // Decodes the given pages that are not loaded yet on up to `threads` threads and uploads
    // them on this thread. threads 0 picks: quick pages are a copy and a fill, bound by memory,
    // so one thread (more only add fresh buffers); PNG pages get one per core, at most 8. For a loading screen that knows what
    // comes next; returns the number of pages now loaded among them.
    int preloadPages(const std::vector<int>& pages, int threads = 0);
    // Every page of the atlas (what a start-up that wants everything at once pays).
    int preloadAllPages(int threads = 0);
    TextureId placeholder();
    // Device id of a game texture; uploads new or changed pixels. 0 for null or empty.
    TextureId texture(const TextureRef& tex);
    // Destroys device copies of textures nobody references any more and of atlas pages no
    // sprite was drawn from for pageIdleFrames() calls. The renderer calls it once a frame.
    void collectUnused();
    // Frees the buffer pages are decoded into (kept between pages of a loading burst; call it
    // once the screen's pages have settled).
    void releaseDecodeBuffer() { scratch_ = Decoded{}; }
    // Frames a page may go undrawn before it is dropped; 0 keeps pages for good.
    int pageIdleFrames() const { return pageIdleFrames_; }
    void setPageIdleFrames(int frames) { pageIdleFrames_ = frames < 0 ? 0 : frames; }

    size_t pagesLoaded() const;
    // Indices of the pages on the device now, ascending.
    std::vector<int> loadedPages() const;
    // Bytes of the atlas pages on the device now.
    size_t pageBytes() const;
    // Counts every texture created, updated or destroyed on the device: when it has not moved
    // and the draw list is the same, the screen would look exactly as it did.
    uint64_t changeCount() const { return changes_; }
    // Pages that could not be read (their sprites draw the placeholder), and forgetting them so
    // the next sprite drawn from each reads it again: for files that arrive after start-up (the
    // browser fetches most pages while the first screens show).
    size_t failedPages() const;
    size_t forgetFailedPages();
    // Missing sprite names logged so far.
    const std::set<std::string, std::less<>>& missingSprites() const { return missing_; }

private:
    struct PageEntry {
        TextureId id = 0;
        int w = 1, h = 1;
        bool failed = false;
        uint64_t lastUsed = 0;  // collectUnused() count when a sprite was last drawn from it
    };
    struct Decoded {
        bool ok = false;
        Bitmap image;
        std::string error;
    };
    // Fills `into` (reusing its pixel buffer) with the page's pixels.
    void decodePage(int page, Decoded& into) const;
    void upload(int page, const Decoded& d);
    struct TexEntry {
        std::weak_ptr<Texture> tex;
        TextureId id = 0;
        uint64_t version = 0;
    };
    void dropAll();
    TextureId deviceCreate(int w, int h, const uint8_t* rgba);
    void deviceUpdate(TextureId id, int w, int h, const uint8_t* rgba);
    void deviceDestroy(TextureId id);

    RenderDevice* device_ = nullptr;
    const SpriteAtlas* atlas_ = nullptr;
    std::map<int, PageEntry> pages_;
    std::unordered_map<const Texture*, TexEntry> textures_;
    std::set<std::string, std::less<>> missing_;
    TextureId placeholder_ = 0;
    Decoded scratch_;  // the buffer lazily loaded pages decode into, kept between pages
    uint64_t frame_ = 0;
    uint64_t changes_ = 0;
    int pageIdleFrames_ = 300;  // about five seconds at 60 fps
};

}  // namespace engine
