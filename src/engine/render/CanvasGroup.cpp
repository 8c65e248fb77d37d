/*
 * Answers what the groups on an object and its ancestors add up to, walking the parent chain
 * afresh on each call; with no enabled group found, alpha is 1 and both switches are true.
 */
#include "engine/render/CanvasGroup.h"

#include "engine/GameObject.h"

namespace engine {

namespace {
// Calls fn for every enabled group from obj upwards until one ignores its parents.
template <class F>
void forGroups(const GameObject& obj, F&& fn) {
    for (const GameObject* o = &obj; o; o = o->parent()) {
        const auto* g = o->getComponent<CanvasGroup>();
        if (!g || !g->enabled()) continue;
        fn(*g);
        // Tested after fn, so a group that ignores its parents still counts itself. A disabled one
        // was skipped above and cannot end the walk.
        if (g->ignoreParentGroups()) break;
    }
}
}  // namespace

float CanvasGroup::effectiveAlpha(const GameObject& obj) {
    float a = 1;
    forGroups(obj, [&](const CanvasGroup& g) { a *= g.alpha(); });
    return a;
}

bool CanvasGroup::isInteractable(const GameObject& obj) {
    bool on = true;
    forGroups(obj, [&](const CanvasGroup& g) { on = on && g.interactable(); });
    return on;
}

bool CanvasGroup::blocksRaycasts(const GameObject& obj) {
    bool on = true;
    forGroups(obj, [&](const CanvasGroup& g) { on = on && g.blocksRaycasts(); });
    return on;
}

}  // namespace engine
