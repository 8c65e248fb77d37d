/*
 * Fires the bound start calls at once and puts off the change of parent by kDelay through a named
 * invoke.
 */
#include "ui/adapt/OrderToLastLayer.h"

#include "engine/GameObject.h"
#include "engine/layout/PersistentCallBinding.h"
#include "engine/layout/RegisterComponent.h"

void OrderToLastLayer::start() {
    engine::invokeAll(actionStart, *gameObject());
    invoke("MoveToLast", kDelay, [this] {
        // Looked up when the delay ends, as the target may be gone by then.
        engine::GameObject* target = targetTransform.get();
        if (!target) return;
        gameObject()->setParent(target, true);
        // After setParent the count already includes this object, so the last index is count - 1.
        gameObject()->setSiblingIndex(int(target->childCount()) - 1);
    });
}

PD_REGISTER_COMPONENT(OrderToLastLayer) {
    bind.custom("actionStart",
                [](OrderToLastLayer& c, const nlohmann::json& v, const engine::BindContext& ctx) {
                    return engine::readPersistentCalls(v, c.actionStart, ctx);
                })
        .field("targetTransform", &OrderToLastLayer::targetTransform);
}
