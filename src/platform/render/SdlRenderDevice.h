// SdlRenderDevice: the RenderDevice over SDL_Renderer. Two flavours from the factories below:
//   createWindowDevice   a window with the best renderer SDL offers (falls back to software)
//   createOffscreenDevice headless: SDL's software renderer into a memory surface (no display or
//                         video driver needed), so a headless PNG shows exactly what a player sees.
// Axis-aligned, unrotated quads go out as SDL_RenderCopy (1:1 copies are the software renderer's
// fast path); anything rotated or skewed as SDL_RenderGeometry.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/render/RenderDevice.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace platform {

class SdlRenderDevice : public engine::RenderDevice {
public:
    ~SdlRenderDevice() override;
    SdlRenderDevice(const SdlRenderDevice&) = delete;
    SdlRenderDevice& operator=(const SdlRenderDevice&) = delete;

    int outputWidth() const override;
    int outputHeight() const override;
    engine::TextureId createTexture(int w, int h, const uint8_t* rgba) override;
    void updateTexture(engine::TextureId id, int w, int h, const uint8_t* rgba) override;
    void destroyTexture(engine::TextureId id) override;
    bool beginFrame(const engine::FrameTarget& target, engine::Color clear) override;
    void drawBatch(const engine::DrawList& list, const engine::DrawBatch& b) override;
    bool readPixels(engine::Bitmap& out) override;
    void endFrame() override;
    size_t textureBytes() const override { return bytes_; }
    size_t peakTextureBytes() const override { return peak_; }
    int drawCallsThisFrame() const override { return drawCalls_; }

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    bool headless() const { return window_ == nullptr; }
    // Headless only: a new screen size (the surface is recreated).
    bool resizeHeadless(int w, int h);

private:
    friend std::unique_ptr<SdlRenderDevice> createWindowDevice(int, int, const char*);
    friend std::unique_ptr<SdlRenderDevice> createOffscreenDevice(int, int);
    SdlRenderDevice() = default;

    struct Tex {
        SDL_Texture* tex = nullptr;
        int w = 0, h = 0;
    };

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;   // headless screen
    SDL_Texture* offscreen_ = nullptr;  // current offscreen target (kept for reuse)
    int offW_ = 0, offH_ = 0;
    bool inOffscreen_ = false;
    bool ownsVideo_ = false;
    std::map<engine::TextureId, Tex> textures_;
    engine::TextureId next_ = 1;
    size_t bytes_ = 0, peak_ = 0;
    int drawCalls_ = 0;
    int curW_ = 0, curH_ = 0;
};

// A resizable window of w x h pixels. nullptr (logged) when SDL has no video.
std::unique_ptr<SdlRenderDevice> createWindowDevice(int w, int h, const char* title);
// A headless w x h screen drawn by SDL's software renderer. nullptr (logged) on failure.
std::unique_ptr<SdlRenderDevice> createOffscreenDevice(int w, int h);

}  // namespace platform
