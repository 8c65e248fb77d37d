// OrderToLastLayer: runs its start event, then half a second later moves itself under
// targetTransform as the last child, so it draws above its new siblings.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/PersistentCall.h"

class OrderToLastLayer : public engine::Component {
    PD_COMPONENT(OrderToLastLayer)
public:
    static constexpr float kDelay = 0.5f;
    std::vector<engine::PersistentCall> actionStart;
    engine::Handle<engine::GameObject> targetTransform;

    void start() override;
};
