// BackKeyButton: marks the button the back key presses. On a popup it is the button that
// dismisses it (when its close button has another name, or a "No" that only closes); on a
// screen it is the button that leaves it. A popup without a marked button is closed by the
// button named ButtonClose, Close, ButtonBack, ButtonCancel or ButtonNotNow (see BackKey.h).
#pragma once

#include "engine/Component.h"

class BackKeyButton : public engine::Component {
    PD_COMPONENT(BackKeyButton)
};
