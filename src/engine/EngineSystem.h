// EngineSystem: a per-frame service driven by the engine loop (scheduler, routines, tweens,
// input, layout, rendering). Systems are owned by the engine and run in the order of the phases
// below; within a phase, in the order they were added.
#pragma once

namespace engine {

class Component;
class GameObject;

enum class FramePhase {
    Input,       // before component updates: pointer and key events reach the UI
    Update,      // after every update(): delayed calls, routines, tweens
    LateUpdate,  // after every lateUpdate()
    Layout,      // layout groups and size fitters settle
    Render,      // draw the frame
    EndOfFrame,  // after rendering: end-of-frame waits, then destruction and scene loads
};

class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void onPhase(FramePhase /*phase*/) {}
    // A component stopped being enabled and active (deactivation or destruction).
    virtual void onComponentDisabled(Component& /*c*/) {}
    // The component is about to be deleted.
    virtual void onComponentDestroyed(Component& /*c*/) {}
};

}  // namespace engine
