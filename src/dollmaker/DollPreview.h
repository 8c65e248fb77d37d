// DollPreview: the doll maker's preview: the tools, the catalogue and the top bar slide away,
// the doll grows into the freed screen, and a tap anywhere (or the back key) brings it all back.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

class DollPreview : public engine::Component {
    PD_COMPONENT_NOCLONE(DollPreview)
public:
    static constexpr float kDuration = 0.25f;
    static constexpr float kScale = 1.25f;

    std::vector<engine::Handle<engine::GameObject>> hideWhilePreview;
    engine::Handle<engine::GameObject> dollHolder;
    engine::Handle<engine::GameObject> exitButton;  // full screen, "tap to go back"
    float lowerBy = 520;                             // how far the doll moves down into the freed room

    bool isPreviewing() const { return previewing_; }
    void Enter();
    void Exit();

private:
    bool previewing_ = false;
    engine::Vec2 holderPos_{};
};
