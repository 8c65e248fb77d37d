// SdlTextInput: starts and stops the system's text input (and its IME candidate window) while a
// text field has focus.
#pragma once

#include "engine/ui/TextInputControl.h"

namespace platform {

class SdlTextInput : public engine::TextInputControl {
public:
    void start(engine::Rect fieldScreenRect) override;
    void stop() override;
};

}  // namespace platform
