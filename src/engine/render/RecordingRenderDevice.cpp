/*
 * Stands in for a graphics backend by keeping books instead of pixels: a byte size per texture id,
 * a running total with its peak, and the batches drawn since the last beginFrame(). A texture
 * counts as width x height x 4 bytes.
 */
#include "engine/render/RecordingRenderDevice.h"

namespace engine {

TextureId RecordingRenderDevice::createTexture(int w, int h, const uint8_t* /*rgba*/) {
    if (w <= 0 || h <= 0) return 0;
    const TextureId id = next_++;
    const size_t b = size_t(w) * h * 4;
    sizes_[id] = b;
    bytes_ += b;
    peak_ = std::max(peak_, bytes_);
    return id;
}

void RecordingRenderDevice::updateTexture(TextureId id, int w, int h, const uint8_t* /*rgba*/) {
    auto it = sizes_.find(id);
    if (it == sizes_.end()) return;
    // The old size leaves the total before the new one enters, so the peak doesn't count both:
    // growing a lone texture from 100 to 400 bytes peaks at 400, not 500.
    bytes_ -= it->second;
    it->second = size_t(w) * h * 4;
    bytes_ += it->second;
    peak_ = std::max(peak_, bytes_);
}

void RecordingRenderDevice::destroyTexture(TextureId id) {
    auto it = sizes_.find(id);
    if (it == sizes_.end()) return;
    bytes_ -= it->second;
    sizes_.erase(it);
}

bool RecordingRenderDevice::beginFrame(const FrameTarget& target, Color clear) {
    target_ = target;
    clear_ = clear;
    drawCalls_ = 0;
    calls_.clear();
    ++frames_;
    return true;
}

void RecordingRenderDevice::drawBatch(const DrawList& /*list*/, const DrawBatch& b) {
    ++drawCalls_;
    calls_.push_back({b.texture, b.clip, b.quadCount});
}

bool RecordingRenderDevice::readPixels(Bitmap& out) {
    out = target_.offscreen ? Bitmap(target_.width, target_.height) : Bitmap(w_, h_);
    return true;
}

void RecordingRenderDevice::endFrame() {}

}  // namespace engine
