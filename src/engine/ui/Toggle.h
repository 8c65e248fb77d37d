// Toggle: an on/off switch. A tap flips isOn (inside a ToggleGroup that forbids "all off",
// tapping the one that is on does nothing). The checkmark graphic is drawn only while on.
// onValueChanged gets the new value; layout-bound calls get it as their argument.
#pragma once

#include <functional>
#include <vector>

#include "engine/ui/PersistentCall.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public PointerClickHandler {
    PD_COMPONENT(Toggle)
public:
    Toggle() = default;

    bool isOn() const { return isOn_; }
    // notify false: no onValueChanged (restoring saved state).
    void setIsOn(bool on, bool notify = true);
    ToggleGroup* group() const { return group_.get(); }
    void setGroup(ToggleGroup* g);

    Handle<Graphic> graphic;  // the checkmark
    UiEvent<bool> onValueChanged;
    std::vector<PersistentCall> persistentCalls;
    std::function<void()> clickSound;

    void onPointerClick(PointerEventData& e) override;
    void awake() override;
    void onEnable() override;
    void onDestroy() override;
    void remapHandles(const std::function<HandleTable::Id(HandleTable::Id)>& map) override;

protected:
    Toggle(const Toggle& o);

private:
    void showCheckmark();
    bool isOn_ = false;
    Handle<ToggleGroup> group_;
};

class ToggleGroup : public Component {
    PD_COMPONENT(ToggleGroup)
public:
    ToggleGroup() = default;
    bool allowSwitchOff = false;

    bool anyTogglesOn() const;
    std::vector<Toggle*> activeToggles() const;
    void setAllTogglesOff(bool notify = true);

    // Internal (Toggle): membership and "this one turned on".
    void registerToggle(Toggle* t);
    void unregisterToggle(Toggle* t);
    void notifyToggleOn(Toggle* t, bool notify);

protected:
    ToggleGroup(const ToggleGroup& o) : Component(o), allowSwitchOff(o.allowSwitchOff) {}

private:
    std::vector<Handle<Toggle>> toggles_;
};

}  // namespace engine
