// Texture: pixels the game owns and wants drawn (a photo capture, a downloaded picture) — shown
// by RawImage. The renderer uploads it to the device on first use and again after markChanged();
// the device copy goes when the last TextureRef is released.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/Bitmap.h"

namespace engine {

class Texture {
public:
    Texture() = default;
    explicit Texture(Bitmap pixels, std::string name = {}) : pixels_(std::move(pixels)), name_(std::move(name)) {}

    const Bitmap& pixels() const { return pixels_; }
    int width() const { return pixels_.width; }
    int height() const { return pixels_.height; }
    const std::string& name() const { return name_; }
    // Replace the pixels (any size); the renderer re-uploads.
    void setPixels(Bitmap pixels) {
        pixels_ = std::move(pixels);
        ++version_;
    }
    // The pixels were edited in place.
    void markChanged() { ++version_; }
    uint64_t version() const { return version_; }

private:
    Bitmap pixels_;
    std::string name_;
    uint64_t version_ = 1;
};

using TextureRef = std::shared_ptr<Texture>;

}  // namespace engine
