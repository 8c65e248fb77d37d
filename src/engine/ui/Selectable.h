// Selectable: the base of the pressable widgets (button, toggle, slider, text field).
// Interactable only while `interactable` is on, the component is active and enabled and every
// CanvasGroup above is interactable. The state (normal / pressed / disabled) tints the target
// graphic: its colour becomes the colour it was given times the state colour, so code that
// recolours the graphic (a selected tab) keeps its colour under the tint.
#pragma once

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/EventHandlers.h"
#include "engine/Component.h"

namespace engine {

class Graphic;

enum class SelectionState { Normal, Pressed, Disabled };

struct ColorBlock {
    Color normal = Color::white();
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

class Selectable : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    enum class Transition { None, ColorTint };

    bool interactable() const { return interactable_; }
    void setInteractable(bool on);
    // interactable, active and enabled, and no CanvasGroup above says otherwise.
    bool isInteractable() const;

    Handle<Graphic> targetGraphic;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;

    SelectionState state() const { return state_; }
    bool isPressed() const { return pressed_; }

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;  // follows CanvasGroup changes
    void onPointerDown(PointerEventData& e) override;
    void onPointerUp(PointerEventData& e) override;
    void remapHandles(const std::function<HandleTable::Id(HandleTable::Id)>& map) override;

protected:
    Selectable() = default;
    Selectable(const Selectable& o);
    void refreshState();

private:
    SelectionState computeState() const;
    void applyTint(SelectionState s);

    bool interactable_ = true;
    bool pressed_ = false;
    SelectionState state_ = SelectionState::Normal;
    bool tinted_ = false;
    Color baseColor_;
    Color lastApplied_;
};

}  // namespace engine
