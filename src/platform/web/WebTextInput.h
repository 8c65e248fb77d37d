// WebTextInput: text entry in the browser: while a field is edited, an invisible text box of
// the page sits over it and has the focus, so a phone shows its keyboard (and a computer's
// keys reach it); what is typed comes back as the game's text and key events.
#pragma once

#include "engine/ui/TextInputControl.h"

namespace platform {

class WebTextInput final : public engine::TextInputControl {
public:
    void start(engine::Rect fieldScreenRect) override;
    void stop() override;
};

}  // namespace platform
