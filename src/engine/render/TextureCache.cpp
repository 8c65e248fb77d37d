#include "engine/render/TextureCache.h"

#include "engine/Log.h"
#include "engine/render/PngCodec.h"
#include "engine/render/RenderDevice.h"

namespace engine {

TextureCache::TextureCache(RenderDevice* device) : device_(device) {}

TextureCache::~TextureCache() { dropAll(); }

void TextureCache::setDevice(RenderDevice* device) {
    if (device == device_) return;
    dropAll();
    device_ = device;
}

void TextureCache::setAtlas(const SpriteAtlas* atlas) {
    if (atlas == atlas_) return;
    // Pages belong to the atlas they came from.
    if (device_)
        for (auto& [i, p] : pages_)
            if (p.id) device_->destroyTexture(p.id);
    pages_.clear();
    atlas_ = atlas;
}

void TextureCache::dropAll() {
    if (device_) {
        for (auto& [i, p] : pages_)
            if (p.id) device_->destroyTexture(p.id);
        for (auto& [k, t] : textures_)
            if (t.id) device_->destroyTexture(t.id);
        if (placeholder_) device_->destroyTexture(placeholder_);
    }
    pages_.clear();
    textures_.clear();
    placeholder_ = 0;
}

TextureId TextureCache::placeholder() {
    if (placeholder_ || !device_) return placeholder_;
    constexpr int n = 16;  // 4x4 cells of 4 px: magenta and black
    Bitmap b(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) b.setPixel(x, y, (((x / 4) + (y / 4)) & 1) ? 0x000000FFu : 0xFF00FFFFu);
    placeholder_ = device_->createTexture(n, n, b.rgba.data());
    return placeholder_;
}

SpriteTexture TextureCache::sprite(std::string_view name) {
    const SpriteInfo* info = atlas_ ? atlas_->find(name) : nullptr;
    if (info) {
        auto [it, fresh] = pages_.try_emplace(info->page);
        PageEntry& page = it->second;
        if (fresh) {
            const auto& paths = atlas_->pagePaths();
            if (info->page < 0 || size_t(info->page) >= paths.size()) {
                Log::errorf("atlas page ", info->page, " of sprite '", name, "' is not in the manifest");
                page.failed = true;
            } else {
                PngResult png = PngCodec::readFile(paths[size_t(info->page)]);
                if (!png.ok) {
                    Log::error("atlas page: " + png.error);
                    page.failed = true;
                } else if (device_) {
                    page.id = device_->createTexture(png.image.width, png.image.height, png.image.rgba.data());
                    page.w = png.image.width;
                    page.h = png.image.height;
                    page.failed = page.id == 0;
                }
            }
        }
        if (!page.failed && page.id) return {page.id, page.w, page.h, info};
    } else if (!missing_.contains(name)) {
        missing_.emplace(name);
        Log::warningf("sprite '", name, "' is not in the atlas: drawing a placeholder");
    }
    return {placeholder(), 16, 16, nullptr};
}

TextureId TextureCache::texture(const TextureRef& tex) {
    if (!tex || tex->pixels().empty() || !device_) return 0;
    TexEntry& e = textures_[tex.get()];
    const Bitmap& px = tex->pixels();
    // The address may be reused by a new Texture after the old one died.
    if (e.id && e.tex.expired()) {
        device_->destroyTexture(e.id);
        e = {};
    }
    if (!e.id) {
        e.id = device_->createTexture(px.width, px.height, px.rgba.data());
        e.tex = tex;
        e.version = tex->version();
    } else if (e.version != tex->version()) {
        device_->updateTexture(e.id, px.width, px.height, px.rgba.data());
        e.version = tex->version();
    }
    return e.id;
}

void TextureCache::collectUnused() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.tex.expired()) {
            if (device_ && it->second.id) device_->destroyTexture(it->second.id);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
