// RecordingRenderDevice: a RenderDevice that draws nothing and records what it was asked to do
// (textures, frames, draw calls). For tests and benchmarks without a window.
#pragma once

#include <map>
#include <vector>

#include "engine/render/RenderDevice.h"

namespace engine {

class RecordingRenderDevice : public RenderDevice {
public:
    RecordingRenderDevice(int w = 1080, int h = 1920) : w_(w), h_(h) {}
    void setOutputSize(int w, int h) { w_ = w; h_ = h; }

    int outputWidth() const override { return w_; }
    int outputHeight() const override { return h_; }
    TextureId createTexture(int w, int h, const uint8_t* rgba) override;
    void updateTexture(TextureId id, int w, int h, const uint8_t* rgba) override;
    void destroyTexture(TextureId id) override;
    bool beginFrame(const FrameTarget& target, Color clear) override;
    void drawBatch(const DrawList& list, const DrawBatch& b) override;
    bool readPixels(Bitmap& out) override;  // a blank bitmap of the target size
    void endFrame() override;
    size_t textureBytes() const override { return bytes_; }
    size_t peakTextureBytes() const override { return peak_; }
    int drawCallsThisFrame() const override { return drawCalls_; }

    struct Call {
        TextureId texture;
        ClipRect clip;
        uint32_t quads;
    };
    const std::vector<Call>& calls() const { return calls_; }  // of the current/last frame
    int framesBegun() const { return frames_; }
    size_t liveTextures() const { return sizes_.size(); }
    FrameTarget lastTarget() const { return target_; }
    Color lastClear() const { return clear_; }

private:
    int w_, h_;
    TextureId next_ = 1;
    std::map<TextureId, size_t> sizes_;
    size_t bytes_ = 0, peak_ = 0;
    int drawCalls_ = 0, frames_ = 0;
    std::vector<Call> calls_;
    FrameTarget target_;
    Color clear_;
};

}  // namespace engine
