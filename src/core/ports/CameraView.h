// ICameraView: the camera calls the shared utilities need (point conversions for dragging and
// a one-off render into a picture for captures). The renderer's camera component implements it.
#pragma once

#include "engine/Math.h"
#include "platform_api/Gallery.h"

class ICameraView {
public:
    virtual ~ICameraView() = default;
    virtual engine::Vec3 ScreenToWorldPoint(engine::Vec3 screen) const = 0;
    virtual engine::Vec3 WorldToScreenPoint(engine::Vec3 world) const = 0;
    // Renders the camera once into a width x height picture (no depth buffer).
    virtual engine::Bitmap RenderToImage(int width, int height) = 0;
};
