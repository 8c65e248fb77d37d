/*
 * Once per Layout phase, the stored fingerprint of each enabled controller is compared with a
 * fresh one. Changed controllers, and objects marked dirty, are traced up to the root of their
 * chain, and the tree below that root is run again. Up to four rounds follow one another, stopping
 * as soon as no root is found. forceRebuild takes the same climb and rebuild immediately, leaving
 * the controller list and the counter alone.
 */
#include "engine/layout/LayoutRebuilder.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/layout/ContentSizeFitter.h"
#include "engine/layout/LayoutGroup.h"
#include "engine/ui/ComponentRoles.h"

namespace engine {

namespace {

bool hasController(const GameObject& obj) {
    for (auto& c : obj.components())
        if ((roles::of(*c) & roles::kLayoutController) && c->isActiveAndEnabled()) return true;
    return false;
}

template <class T>
T* enabledWithRole(const GameObject& obj, roles::Role role) {
    // The cast is static and relies on the role bit alone, so T must be the type that the role
    // stands for.
    for (auto& c : obj.components())
        if ((roles::of(*c) & role) && c->isActiveAndEnabled()) return static_cast<T*>(c.get());
    return nullptr;
}

// The topmost object of the chain of layout controllers that obj's size depends on.
GameObject* chainRoot(GameObject* obj) {
    while (GameObject* p = obj->parent()) {
        if (!enabledWithRole<LayoutGroup>(*p, roles::kLayoutGroup)) break;
        obj = p;
    }
    return obj;
}

// Counts obj itself: 1 for an object without a parent, 0 for null.
int depthOf(const GameObject* obj) {
    int d = 0;
    for (; obj; obj = obj->parent()) ++d;
    return d;
}

void applyTree(GameObject& obj, int axis, size_t& count) {
    // The fitter sizes the object first, then its group places the children in that size.
    if (auto* f = enabledWithRole<ContentSizeFitter>(obj, roles::kSizeFitter)) {
        f->applyLayout(axis);
        ++count;
    }
    if (auto* g = enabledWithRole<LayoutGroup>(obj, roles::kLayoutGroup)) {
        g->applyLayout(axis);
        ++count;
    }
    // A child without an enabled controller ends the descent; controllers further down have a
    // chain root of their own.
    for (auto& ch : obj.children())
        if (ch->activeInHierarchy() && hasController(*ch)) applyTree(*ch, axis, count);
}

void recordFingerprints(GameObject& obj) {
    for (auto& c : obj.components())
        if ((roles::of(*c) & roles::kLayoutController) && c->isActiveAndEnabled()) {
            auto* lc = static_cast<LayoutController*>(c.get());
            // Taken after both passes, so what they changed in the fingerprint does not by itself
            // start another round.
            lc->lastFingerprint = lc->fingerprint();
        }
    for (auto& ch : obj.children())
        if (ch->activeInHierarchy() && hasController(*ch)) recordFingerprints(*ch);
}

size_t rebuild(GameObject& root) {
    size_t count = 0;
    // The horizontal pass covers the whole tree before the vertical one starts, so heights can
    // rely on final widths.
    applyTree(root, 0, count);
    applyTree(root, 1, count);
    recordFingerprints(root);
    // Both passes counted each controller: a fitter and a group on one object give 4, reported as
    // 2.
    return count / 2;
}

}  // namespace

void LayoutRebuilder::onPhase(FramePhase phase) {
    if (phase == FramePhase::Layout) settle();
}

void LayoutRebuilder::onComponentDestroyed(Component& c) {
    if (roles::of(c) & roles::kLayoutController) remove(static_cast<LayoutController*>(&c));
    roles::forget(c);
}

void LayoutRebuilder::add(LayoutController* c) {
    for (auto& h : controllers_)
        if (h.get() == c) return;
    controllers_.emplace_back(c);
}

void LayoutRebuilder::remove(LayoutController* c) {
    // Handles whose controller is already gone are dropped along the way.
    std::erase_if(controllers_, [c](const Handle<LayoutController>& h) { return !h || h.get() == c; });
}

void LayoutRebuilder::markDirty(GameObject& obj) { forced_.emplace_back(&obj); }

void LayoutRebuilder::forceRebuild(GameObject& obj) {
    GameObject* root = chainRoot(&obj);
    if (!root->activeInHierarchy()) return;
    rebuild(*root);
}

void LayoutRebuilder::settle() {
    lastRebuilt_ = 0;
    if (!scanned_ && engine_) {
        scanned_ = true;
        for (LayoutController* c : engine_->findObjectsOfType<LayoutController>()) add(c);
    }
    std::vector<GameObject*> roots;
    // A parent's pass can change a deeper, separately rooted chain's inputs: a few rounds settle it.
    for (int round = 0; round < 4; ++round) {
        roots.clear();
        // A request lasts one round, and one for an inactive object is dropped rather than kept.
        for (auto& f : forced_)
            if (f && f->activeInHierarchy()) roots.push_back(chainRoot(f.get()));
        forced_.clear();
        // Expired handles must go first, because the loop below uses h.get() without a null check.
        std::erase_if(controllers_, [](const Handle<LayoutController>& h) { return !h; });
        for (auto& h : controllers_) {
            LayoutController* c = h.get();
            if (!c->isActiveAndEnabled()) continue;
            if (c->fingerprint() != c->lastFingerprint) roots.push_back(chainRoot(c->gameObject()));
        }
        if (roots.empty()) return;
        // Shallow roots run first, since they can change what deeper ones depend on. The id breaks
        // ties, which also puts equal pointers side by side for unique: B (depth 3), A (depth 2),
        // B becomes A, B.
        std::sort(roots.begin(), roots.end(),
                  [](GameObject* a, GameObject* b) {
                      const int da = depthOf(a), db = depthOf(b);
                      return da != db ? da < db : a->instanceId() < b->instanceId();
                  });
        roots.erase(std::unique(roots.begin(), roots.end()), roots.end());
        for (GameObject* r : roots) lastRebuilt_ += rebuild(*r);
    }
}

}  // namespace engine
