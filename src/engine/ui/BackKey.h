// BackKey: the engine service a game sets to answer the back key (Escape on a keyboard, the
// back button of a phone). The event system calls it for every back key press that no text
// field took (a field being edited ends its editing on Escape instead).
#pragma once

#include <functional>

namespace engine {

struct BackKey {
    std::function<void()> onBack;
};

}  // namespace engine
