/*
 * Registers the controller with the LayoutRebuilder while enabled, zeroing lastFingerprint first
 * to forget the value from an earlier run.
 */
#include "engine/layout/LayoutController.h"

#include "engine/Engine.h"
#include "engine/layout/LayoutRebuilder.h"

namespace engine {

void LayoutController::onEnable() {
    lastFingerprint = 0;
    if (auto* r = engine().system<LayoutRebuilder>()) r->add(this);
}

void LayoutController::onDisable() {
    if (auto* r = engine().system<LayoutRebuilder>()) r->remove(this);
}

}  // namespace engine
