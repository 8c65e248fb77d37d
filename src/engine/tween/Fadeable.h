// Fadeable: anything whose opacity a fade tween can drive (images, labels, canvas groups).
// Alpha is 0 (invisible) .. 1 (opaque). Implemented by the UI elements next to Component, so the
// tween can watch the element's lifetime through its Object handle.
#pragma once

namespace engine {

class Fadeable {
public:
    virtual ~Fadeable() = default;
    virtual float alpha() const = 0;
    virtual void setAlpha(float a) = 0;
};

}  // namespace engine
