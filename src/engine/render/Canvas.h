// Canvas: the root of a UI tree. A root canvas lays itself over its screen area and sets its
// own rect transform to cover it in canvas units (y-up, origin bottom-left, pivot 0,0), so
// everything below is laid out at the reference resolution whatever the screen.
//
// Scaling (ScaleWithScreenSize): the canvas keeps the reference resolution's width or height:
//   scaleFactor = (screenW / refW)^(1 - m) * (screenH / refH)^m      (m = the match weight)
// MatchMode::Auto (default) picks m = 0 (keep the width) when the screen is taller than the
// reference aspect (phones 9:19.5, 9:21: the extra height becomes canvas space) and m = 1 (keep
// the height) when it is wider (tablets 3:4: the extra width becomes canvas space), so the
// reference area always fits. MatchMode::Weight uses matchWidthOrHeight as m.
//
// Screen area: Overlay covers the whole screen; Camera covers cameraRect (a 0..1 viewport of the
// screen, y-down), used by the scenes whose view is captured as a photo. Both leave out the strips
// the platform reserves for its views over the game (an ad banner), so no button lies under one.
// A nested canvas (under another canvas) does not touch its rect; it only sets its own sorting
// (overrideSorting) and whether it receives taps.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

enum class RenderMode { Overlay, Camera };
enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
enum class MatchMode { Auto, Weight };

class Canvas : public Component {
    PD_COMPONENT(Canvas)
public:
    Canvas() = default;

    // --- scaling ---------------------------------------------------------------
    Vec2 referenceResolution() const { return reference_; }
    void setReferenceResolution(Vec2 r);
    ScaleMode scaleMode() const { return scaleMode_; }
    void setScaleMode(ScaleMode m) { scaleMode_ = m; }
    MatchMode matchMode() const { return matchMode_; }
    void setMatchMode(MatchMode m) { matchMode_ = m; }
    float matchWidthOrHeight() const { return match_; }
    void setMatchWidthOrHeight(float m);  // also switches to MatchMode::Weight
    // ConstantPixelSize only.
    float constantScale() const { return constantScale_; }
    void setConstantScale(float s) { constantScale_ = s; }
    // Screen pixels per canvas unit (root canvas; nested canvases report their root's).
    float scaleFactor() const;
    // Size of the canvas in canvas units (its screen area divided by the scale factor).
    Vec2 canvasSize() const;

    // --- placement -----------------------------------------------------------------
    RenderMode renderMode() const { return renderMode_; }
    void setRenderMode(RenderMode m) { renderMode_ = m; }
    // Viewport for RenderMode::Camera as fractions of the screen, y-down. Default: all of it.
    Rect cameraRect() const { return cameraRect_; }
    void setCameraRect(Rect r) { cameraRect_ = r; }
    // The screen pixels (y-down) this canvas covers: its screen area without the reserved strips
    // (Screen::setReservedStrips, an ad banner), unless it covers them (the platform's own views).
    Rect pixelRect() const;
    bool coversReservedStrips() const { return coversReservedStrips_; }
    void setCoversReservedStrips(bool on) { coversReservedStrips_ = on; }

    // --- order and taps ------------------------------------------------------------
    // Root canvases draw in increasing sortingOrder (equal: scene order). A nested canvas with
    // overrideSorting draws as its own layer in that order; otherwise inline with its parent.
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int o) { sortingOrder_ = o; }
    bool overrideSorting() const { return overrideSorting_; }
    void setOverrideSorting(bool on) { overrideSorting_ = on; }
    // Taps reach the graphics of this canvas only while on (a tutorial overlay turns it off).
    bool receivesTaps() const { return receivesTaps_; }
    void setReceivesTaps(bool on) { receivesTaps_ = on; }

    bool isRootCanvas() const;
    Canvas* rootCanvas();
    const Canvas* rootCanvas() const;

    // --- conversions (root canvas space: canvas units, y-up, origin bottom-left) ---------
    Vec2 screenToCanvas(Vec2 screenPxYDown) const;
    Vec2 canvasToScreen(Vec2 canvasPoint) const;
    // Canvas world space -> screen pixels, y-down (for the renderer and raycasts).
    Affine2 canvasToScreenMatrix() const;

    // Re-applies the screen size to the rect (root canvases). Runs on enable, every lateUpdate
    // and before each render, so layout always sees the current size.
    void refresh();

    void awake() override { refresh(); }
    void onEnable() override { refresh(); }
    void lateUpdate() override { refresh(); }

private:
    Vec2 reference_{1080, 1920};
    ScaleMode scaleMode_ = ScaleMode::ScaleWithScreenSize;
    MatchMode matchMode_ = MatchMode::Auto;
    float match_ = 0;
    float constantScale_ = 1;
    RenderMode renderMode_ = RenderMode::Overlay;
    Rect cameraRect_{0, 0, 1, 1};
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    bool receivesTaps_ = true;
    bool coversReservedStrips_ = false;
};

}  // namespace engine
