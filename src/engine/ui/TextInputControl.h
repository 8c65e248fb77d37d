// TextInputControl: the OS text input (on-screen keyboard, IME) that a text field opens while
// it is being edited. The platform implements it and sets it as an engine service
// (engine.setService<TextInputControl>(...)); without one, editing works from key events alone.
#pragma once

#include "engine/Math.h"

namespace engine {

class TextInputControl {
public:
    virtual ~TextInputControl() = default;
    // fieldScreenRect: where the field is, in screen pixels (y-down), so the IME window sits near it.
    virtual void start(Rect fieldScreenRect) = 0;
    virtual void stop() = 0;
};

}  // namespace engine
