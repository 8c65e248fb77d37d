// Renderer: draws every active canvas each frame (FramePhase::Render).
// Root canvases go in increasing sortingOrder; each tree in sibling order (later siblings on
// top). Colour and alpha multiply down the tree (CanvasGroups too), rotation and scale follow the
// transforms, RectMasks clip their children. The frame becomes one DrawList whose batches (runs
// of quads with one texture and clip) are the device's draw calls.
// Sprites come from the SpriteAtlas service (engine.service<SpriteAtlas>()), text from the
// TextRasterizer service. Create with engine.addSystem<Renderer>(engine, device).
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/EngineSystem.h"
#include "engine/Math.h"
#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/TextureCache.h"

namespace engine {

class Engine;
class GameObject;
class Canvas;

struct RenderStats {
    int drawCalls = 0;     // device draw calls of the last frame
    size_t quads = 0;
    int canvases = 0;
    int graphics = 0;      // graphics that produced geometry
    uint64_t framesPresented = 0;  // screen frames sent to the device
    uint64_t framesSkipped = 0;    // screen frames that would have looked like the last one
    size_t textureBytes = 0, peakTextureBytes = 0;
};

class Renderer : public EngineSystem {
public:
    Renderer(Engine& engine, std::shared_ptr<RenderDevice> device);
    ~Renderer() override;

    void onPhase(FramePhase phase) override;

    // Draws one frame to the screen (what the Render phase does).
    void renderFrame();
    // Builds the screen's draw list without submitting it (benchmarks, tests).
    const DrawList& buildFrame();
    const DrawList& lastDrawList() const { return list_; }

    // Renders into an offscreen w x h target and reads it back. `screenRegion` (screen pixels,
    // y-down; default the whole screen) is stretched over the target; `root` limits drawing to
    // that subtree (default every canvas, as on screen). False (logged) when the device fails.
    bool capture(Bitmap& out, int w, int h, std::optional<Rect> screenRegion = std::nullopt,
                 const GameObject* root = nullptr);
    // The whole screen at its pixel size.
    bool screenshot(Bitmap& out);

    Color clearColor() const { return clear_; }
    void setClearColor(Color c) { clear_ = c; }
    // Off: the Render phase draws nothing (a minimised window).
    bool enabled() const { return enabled_; }
    void setEnabled(bool on) { enabled_ = on; }
    // On: a screen frame whose draw list and textures are exactly those of the last presented
    // frame is not drawn again (the window keeps showing it), so a still screen costs almost
    // nothing. Off by default; a window run turns it on. Captures and screenshots always draw.
    bool skipUnchangedFrames() const { return skipUnchanged_; }
    void setSkipUnchangedFrames(bool on) { skipUnchanged_ = on; }
    // The next screen frame is drawn whatever it holds (the window was exposed or resized).
    void invalidate() { presentedValid_ = false; }
    // On (default): quads of one page are regrouped into as few draw calls as the drawing order
    // allows (DrawList::mergeBatches); pixels are the same either way.
    void setMergeBatches(bool on) { mergeBatches_ = on; }
    // On (default): Screen follows the device's output size every frame.
    void setTrackDeviceSize(bool on) { trackDeviceSize_ = on; }

    RenderDevice& device() { return *device_; }
    TextureCache& textures() { return textures_; }
    const RenderStats& stats() const { return stats_; }

private:
    struct Target {
        Affine2 screenToTarget;  // screen pixels -> target pixels
        float pixelScale = 1;    // target pixels per screen pixel
        Rect bounds;             // target pixels
    };
    void build(DrawList& list, const Target& target, const GameObject* root);
    void drawCanvas(DrawList& list, const Target& target, Canvas& canvas, const GameObject* start);
    void submit(const DrawList& list);
    void syncScreen();
    bool looksLikeLastPresented() const;
    void rememberPresented();

    Engine& engine_;
    std::shared_ptr<RenderDevice> device_;
    TextureCache textures_;
    DrawList list_;
    DrawList captureList_;
    RenderStats stats_;
    Color clear_{0, 0, 0, 1};
    bool enabled_ = true;
    bool trackDeviceSize_ = true;
    bool skipUnchanged_ = false;
    bool mergeBatches_ = true;
    // What the last presented screen frame was made of.
    bool presentedValid_ = false;
    std::vector<Vertex> presentedVertices_;
    std::vector<DrawBatch> presentedBatches_;
    uint64_t presentedTextureChanges_ = 0;
    int presentedW_ = 0, presentedH_ = 0;
    Color presentedClear_;
    struct Walk;
};

}  // namespace engine
