// Button: fires onClick when tapped while interactable. Listeners come from code
// (onClick.addListener, a token to remove) and from the layout ("Type.Method" persistent calls,
// run first). The automation driver finds buttons by those handler names (hasHandler).
// clickSound, when set by the game's sound controller, plays on every accepted click; without it
// the engine's ClickSound service plays (ui/ClickSound.h).
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/ui/PersistentCall.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button : public Selectable, public PointerClickHandler {
    PD_COMPONENT(Button)
public:
    Button() = default;

    UiEvent<> onClick;
    std::vector<PersistentCall> persistentCalls;
    std::function<void()> clickSound;

    // True when a layout-bound call has this "Type.Method" name.
    bool hasHandler(std::string_view handler) const;
    // What a tap does: nothing unless interactable; else sound, persistent calls, listeners.
    void press();
    void onPointerClick(PointerEventData& e) override;
    void remapHandles(const std::function<HandleTable::Id(HandleTable::Id)>& map) override;

protected:
    Button(const Button& o) : Selectable(o), PointerClickHandler(o), persistentCalls(o.persistentCalls), clickSound(o.clickSound) {}
};

}  // namespace engine
