/*
 * Keeps device textures for atlas pages, game-owned Textures and one checker placeholder,
 * creating, updating and destroying them through three small wrappers that also advance the change
 * counter. A sprite lookup goes from name to atlas entry to page; a page with no entry yet is
 * decoded into a CPU buffer and then uploaded, and its entry records either a device id or a
 * failure. preloadPages() runs the same two steps ahead of time, optionally decoding on worker
 * threads while device calls stay on the calling thread. collectUnused() advances the frame count
 * that page ages are measured against.
 */
#include "engine/render/TextureCache.h"

#include "engine/Log.h"
#include "engine/WorkerThreads.h"
#include "engine/render/AtlasPageFile.h"
#include "engine/render/PngCodec.h"
#include "engine/render/RenderDevice.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace engine {

TextureCache::TextureCache(RenderDevice* device) : device_(device) {}

// A device that is still set must be alive here, because dropAll() destroys the textures through
// it.
TextureCache::~TextureCache() { dropAll(); }

void TextureCache::setDevice(RenderDevice* device) {
    if (device == device_) return;
    // Ids belong to the device that issued them, so they are destroyed before the pointer changes.
    dropAll();
    device_ = device;
}

void TextureCache::setAtlas(const SpriteAtlas* atlas) {
    if (atlas == atlas_) return;
    // Pages belong to the atlas they came from.
    if (device_)
        for (auto& [i, p] : pages_)
            if (p.id) deviceDestroy(p.id);
    pages_.clear();
    atlas_ = atlas;
}

// Failures are forgotten too, since they live in the page entries; the logged names and the change
// count stay.
void TextureCache::dropAll() {
    if (device_) {
        for (auto& [i, p] : pages_)
            if (p.id) deviceDestroy(p.id);
        for (auto& [k, t] : textures_)
            if (t.id) deviceDestroy(t.id);
        if (placeholder_) deviceDestroy(placeholder_);
    }
    pages_.clear();
    textures_.clear();
    placeholder_ = 0;
}

// Created on first request. Without a device it returns 0 and a later call tries again.
TextureId TextureCache::placeholder() {
    if (placeholder_ || !device_) return placeholder_;
    constexpr int n = 16;  // 4x4 cells of 4 px: magenta and black
    Bitmap b(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) b.setPixel(x, y, (((x / 4) + (y / 4)) & 1) ? 0x000000FFu : 0xFF00FFFFu);
    placeholder_ = deviceCreate(n, n, b.rgba.data());
    return placeholder_;
}

// Writes only to d and reads the atlas, so several threads can run it at once if each has its own
// d. The caller must have checked that the atlas is set and that page is a valid index into
// pagePaths().
void TextureCache::decodePage(int page, Decoded& d) const {
    d.ok = false;
    d.error.clear();
    const auto& paths = atlas_->pagePaths();
    const auto& quick = atlas_->fastPagePaths();
    if (size_t(page) < quick.size() && !quick[size_t(page)].empty()) {
        std::string why;
        if (AtlasPageFile::readFile(quick[size_t(page)], d.image, why)) {
            d.ok = true;
            return;
        }
        // The error stays set even if the PNG then succeeds, so upload() logs the note and still
        // uses the page.
        d.error = "atlas page: " + why + " (reading the PNG instead)";
    }
    PngResult png = PngCodec::readFile(paths[size_t(page)]);
    if (!png.ok) {
        d.error += (d.error.empty() ? "" : "; ") + std::string("atlas page: ") + png.error;
        return;
    }
    d.ok = true;
    d.image = std::move(png.image);
}

void TextureCache::upload(int page, const Decoded& d) {
    // The entry is created even when decoding failed; that is what stops sprite() from reading a
    // broken file on every draw.
    PageEntry& e = pages_[page];
    e.lastUsed = frame_;
    if (!d.error.empty()) Log::error(d.error);  // also the note that the quick copy was unreadable
    if (!d.ok) {
        e.failed = true;
        return;
    }
    // Without a device the entry keeps id 0 and is not marked failed. setDevice() clears it, so
    // the page is decoded again for the new device.
    if (!device_) return;
    e.id = deviceCreate(d.image.width, d.image.height, d.image.rgba.data());
    e.w = d.image.width;
    e.h = d.image.height;
    e.failed = e.id == 0;
}

size_t TextureCache::failedPages() const {
    return size_t(std::count_if(pages_.begin(), pages_.end(), [](const auto& p) { return p.second.failed; }));
}

size_t TextureCache::forgetFailedPages() {
    // The id test keeps an entry that still owns a device texture from being erased without
    // destroying it.
    return size_t(std::erase_if(pages_, [](const auto& p) { return p.second.failed && p.second.id == 0; }));
}

SpriteTexture TextureCache::sprite(std::string_view name) {
    const SpriteInfo* info = atlas_ ? atlas_->find(name) : nullptr;
    if (info) {
        auto it = pages_.find(info->page);
        if (it == pages_.end()) {
            if (info->page < 0 || size_t(info->page) >= atlas_->pagePaths().size()) {
                Log::errorf("atlas page ", info->page, " of sprite '", name, "' is not in the manifest");
                // The failed entry means the bad index is logged once, not on every draw, until
                // failures are forgotten.
                pages_[info->page].failed = true;
            } else {
                decodePage(info->page, scratch_);
                upload(info->page, scratch_);
            }
            it = pages_.find(info->page);
        }
        PageEntry& page = it->second;
        page.lastUsed = frame_;
        if (!page.failed && page.id) return {page.id, page.w, page.h, info};
    } else if (!missing_.contains(name)) {
        missing_.emplace(name);
        Log::warningf("sprite '", name, "' is not in the atlas: drawing a placeholder");
    }
    // The size matches the 16 x 16 bitmap built in placeholder().
    return {placeholder(), 16, 16, nullptr};
}

int TextureCache::preloadPages(const std::vector<int>& pages, int threads) {
    if (!atlas_) return 0;
    // Duplicates are left out because a second upload of a page would overwrite its id and leave
    // the first texture without an owner. Pages that failed earlier have an entry, so they are not
    // retried here.
    std::vector<int> todo;
    for (int p : pages)
        if (p >= 0 && size_t(p) < atlas_->pagePaths().size() && !pages_.contains(p) &&
            std::find(todo.begin(), todo.end(), p) == todo.end())
            todo.push_back(p);
    if (threads <= 0) {
        const auto& quick = atlas_->fastPagePaths();
        const bool anyPng = std::any_of(todo.begin(), todo.end(), [&](int p) {
            return size_t(p) >= quick.size() || quick[size_t(p)].empty();
        });
        threads = anyPng ? int(std::min(8u, engine::workerThreadCount())) : 1;
    }
    // With nothing to do this gives 0 and the serial loop below simply does not run.
    threads = std::min<int>(threads, int(todo.size()));
    if (threads <= 1) {
        for (int p : todo) {
            decodePage(p, scratch_);
            upload(p, scratch_);
        }
    } else {
        // Workers decode, biggest pages first so no thread is left with a large one at the end;
        // this thread uploads each page as it arrives (the device wants one thread) and hands
        // the buffer back, so only a few pages' pixels are in memory at once.
        std::vector<size_t> order(todo.size());
        for (size_t i = 0; i < order.size(); ++i) order[i] = i;
        const auto& sizes = atlas_->pageSizes();
        auto area = [&](size_t i) {
            const auto& sz = sizes[size_t(todo[i])];
            return long(sz[0]) * sz[1];
        };
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return area(a) > area(b); });
        // One buffer more than there are workers, so decoding can go on while this thread uploads.
        // The vector must not grow afterwards, because freeBuffers and ready point into it.
        std::vector<Decoded> buffers(size_t(threads) + 1);
        std::vector<Decoded*> freeBuffers;
        for (auto& b : buffers) freeBuffers.push_back(&b);
        std::vector<std::pair<int, Decoded*>> ready;
        std::mutex m;
        std::condition_variable cv;
        std::atomic<size_t> next{0};
        std::vector<std::thread> pool;
        for (int t = 0; t < threads; ++t)
            pool.emplace_back([&] {
                // The atomic increment gives each worker a different k, so no page is decoded
                // twice.
                for (size_t k = next++; k < order.size(); k = next++) {
                    Decoded* buf;
                    {
                        std::unique_lock lock(m);
                        cv.wait(lock, [&] { return !freeBuffers.empty(); });
                        buf = freeBuffers.back();
                        freeBuffers.pop_back();
                    }
                    const int page = todo[order[k]];
                    decodePage(page, *buf);
                    {
                        std::lock_guard lock(m);
                        ready.emplace_back(page, buf);
                    }
                    // One condition variable serves both workers waiting for a buffer and this
                    // thread waiting for a page. Waking only one could pick a waiter whose
                    // condition is still false and stall the rest.
                    cv.notify_all();
                }
            });
        for (size_t done = 0; done < todo.size(); ++done) {
            std::pair<int, Decoded*> item;
            {
                std::unique_lock lock(m);
                cv.wait(lock, [&] { return !ready.empty(); });
                item = ready.back();
                ready.pop_back();
            }
            upload(item.first, *item.second);
            {
                std::lock_guard lock(m);
                freeBuffers.push_back(item.second);
            }
            cv.notify_all();
        }
        // The workers use this scope's locals by reference, so they must end before it does.
        for (auto& th : pool) th.join();
    }
    // Counts distinct pages, including those loaded before the call: asking for {3, 3, 5} with
    // both on the device gives 2.
    std::vector<int> asked(pages);
    std::sort(asked.begin(), asked.end());
    asked.erase(std::unique(asked.begin(), asked.end()), asked.end());
    return int(std::count_if(asked.begin(), asked.end(), [&](int p) {
        auto it = pages_.find(p);
        return it != pages_.end() && it->second.id != 0;
    }));
}

int TextureCache::preloadAllPages(int threads) {
    if (!atlas_) return 0;
    std::vector<int> all(atlas_->pagePaths().size());
    for (size_t i = 0; i < all.size(); ++i) all[i] = int(i);
    return preloadPages(all, threads);
}

size_t TextureCache::pagesLoaded() const {
    return size_t(std::count_if(pages_.begin(), pages_.end(), [](const auto& p) { return p.second.id != 0; }));
}

std::vector<int> TextureCache::loadedPages() const {
    std::vector<int> out;
    for (const auto& [i, p] : pages_)
        if (p.id) out.push_back(i);
    return out;
}

// Four bytes per pixel: a 2048 x 2048 page counts as 16,777,216 bytes.
size_t TextureCache::pageBytes() const {
    size_t total = 0;
    for (const auto& [i, p] : pages_)
        if (p.id) total += size_t(p.w) * size_t(p.h) * 4;
    return total;
}

TextureId TextureCache::texture(const TextureRef& tex) {
    if (!tex || tex->pixels().empty() || !device_) return 0;
    // Keyed by address, with a weak reference beside it so the cache does not keep the Texture
    // alive.
    TexEntry& e = textures_[tex.get()];
    const Bitmap& px = tex->pixels();
    // The address may be reused by a new Texture after the old one died.
    if (e.id && e.tex.expired()) {
        deviceDestroy(e.id);
        e = {};
    }
    if (!e.id) {
        e.id = deviceCreate(px.width, px.height, px.rgba.data());
        e.tex = tex;
        e.version = tex->version();
    } else if (e.version != tex->version()) {
        // Only the latest version is compared, so several edits between two draws cost one upload.
        deviceUpdate(e.id, px.width, px.height, px.rgba.data());
        e.version = tex->version();
    }
    return e.id;
}

void TextureCache::collectUnused() {
    ++frame_;
    // With the limit at 300, a page last used at frame 100 is kept at frame 400 and dropped at
    // 401. Its entry goes as well, so the next sprite drawn from it decodes it again.
    if (pageIdleFrames_ > 0) {
        for (auto it = pages_.begin(); it != pages_.end();) {
            // Failed pages stay too: a broken file is reported once, not every few seconds.
            if (it->second.id && frame_ - it->second.lastUsed > uint64_t(pageIdleFrames_)) {
                if (device_) deviceDestroy(it->second.id);
                it = pages_.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.tex.expired()) {
            if (device_ && it->second.id) deviceDestroy(it->second.id);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

// The three wrappers use device_ unchecked, so callers test it first. Device calls must go through
// them or changeCount() would miss a change.
TextureId TextureCache::deviceCreate(int w, int h, const uint8_t* rgba) {
    ++changes_;
    return device_->createTexture(w, h, rgba);
}

void TextureCache::deviceUpdate(TextureId id, int w, int h, const uint8_t* rgba) {
    ++changes_;
    device_->updateTexture(id, w, h, rgba);
}

void TextureCache::deviceDestroy(TextureId id) {
    ++changes_;
    device_->destroyTexture(id);
}

}  // namespace engine
