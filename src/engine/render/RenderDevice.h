// RenderDevice: what the renderer needs from a graphics backend. The engine fills DrawLists; a
// device turns them into pixels (SDL in the platform layer) or just records them (tests, benches).
// Call order per frame: beginFrame -> drawBatch* -> [readPixels] -> endFrame.
// Texture 0 is "none": the device draws solid vertex colours for it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"

namespace engine {

struct FrameTarget {
    bool offscreen = false;  // false: the window (or the headless screen surface)
    int width = 0, height = 0;  // offscreen only; the screen uses outputSize()
};

class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    // Pixel size of the screen target (the window's drawable or the headless surface).
    virtual int outputWidth() const = 0;
    virtual int outputHeight() const = 0;

    // Straight-alpha RGBA, rows top to bottom. Returns 0 on failure (logged).
    virtual TextureId createTexture(int w, int h, const uint8_t* rgba) = 0;
    // Same size as created; a different size recreates under the same id.
    virtual void updateTexture(TextureId id, int w, int h, const uint8_t* rgba) = 0;
    virtual void destroyTexture(TextureId id) = 0;

    // Starts drawing into the screen or a new offscreen target cleared to `clear`.
    virtual bool beginFrame(const FrameTarget& target, Color clear) = 0;
    // Draws batch `b` of `list` (its quads are list.quad(b.firstQuad) ...).
    virtual void drawBatch(const DrawList& list, const DrawBatch& b) = 0;
    // The pixels of the current target as drawn so far (before endFrame).
    virtual bool readPixels(Bitmap& out) = 0;
    // Presents the screen; drops an offscreen target.
    virtual void endFrame() = 0;

    // --- counters (since creation / since the last beginFrame) -------------------------
    virtual size_t textureBytes() const = 0;       // bytes of live textures
    virtual size_t peakTextureBytes() const = 0;
    virtual int drawCallsThisFrame() const = 0;
};

}  // namespace engine
