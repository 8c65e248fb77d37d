// Fillable: anything with a fill amount a tween can drive (filled images: progress bars, timers).
// Fill is 0 (empty) .. 1 (full). Implemented by UI components, like Fadeable.
#pragma once

namespace engine {

class Fillable {
public:
    virtual ~Fillable() = default;
    virtual float fillAmount() const = 0;
    virtual void setFillAmount(float amount) = 0;
};

}  // namespace engine
