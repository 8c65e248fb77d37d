/*
 * Keeps the scene tree consistent while objects move, switch on and off, or gain components. Only
 * a root stores scene_, so questions about scene and load survival climb parent_ to the root.
 * setActive, setParent and adoptChild all end in updateActiveInHierarchy, which recomputes the
 * cached activeInHierarchy_ and passes the change down the subtree, firing awake, onEnable and
 * onDisable on the way. Hooks may call back into these methods, so state flags are written before
 * a hook runs and the loops around hooks go by index.
 */
#include "engine/GameObject.h"

#include <algorithm>
#include <exception>

#include "engine/Engine.h"
#include "engine/HookGuard.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace engine {

// Activation hooks run inside other work (a build, a frame end, a destroy): a throwing one is
// logged and the rest of that work goes on (detail::runHook).

GameObject::GameObject(Engine* engine, std::string name) : engine_(engine), transform_(this) {
    name_ = std::move(name);
}

GameObject::~GameObject() {
    // Children before components, so a child never sees its parent half gone.
    children_.clear();
    // Without the explicit clears, members would be destroyed in reverse order of declaration,
    // which puts components_ before children_.
    components_.clear();
}

Scene* GameObject::scene() const {
    const GameObject* root = this;
    while (root->parent_) root = root->parent_;
    return root->scene_;
}

// Only the root's flag counts; one set on a child has no effect while it has a parent.
bool GameObject::dontDestroyOnLoad() const {
    const GameObject* root = this;
    while (root->parent_) root = root->parent_;
    return root->dontDestroyOnLoad_;
}

// An object in neither a parent nor a scene reports 0, the same as a first sibling.
int GameObject::siblingIndex() const {
    const auto* list = parent_ ? &parent_->children_ : (scene_ ? &scene_->roots_ : nullptr);
    if (!list) return 0;
    for (size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].get() == this) return static_cast<int>(i);
    return 0;
}

// The index is the final position. With A,B,C,D, moving A to 2 first leaves B,C,D, then inserts at
// 2 and gives B,C,A,D. Out-of-range values are clamped.
void GameObject::setSiblingIndex(int index) {
    auto* list = parent_ ? &parent_->children_ : (scene_ ? &scene_->roots_ : nullptr);
    if (!list || list->empty()) return;
    const int from = siblingIndex();
    const int to = std::clamp(index, 0, static_cast<int>(list->size()) - 1);
    if (from == to) return;
    auto self = std::move((*list)[from]);
    list->erase(list->begin() + from);
    list->insert(list->begin() + to, std::move(self));
}

// The huge index relies on the clamp in setSiblingIndex to become the last position.
void GameObject::setAsLastSibling() { setSiblingIndex(1 << 30); }
void GameObject::setAsFirstSibling() { setSiblingIndex(0); }

// Strict: an object is not its own child, so setParent tests that case separately.
bool GameObject::isChildOf(const GameObject* ancestor) const {
    for (const GameObject* p = parent_; p; p = p->parent_)
        if (p == ancestor) return true;
    return false;
}

// Leaves activeInHierarchy_ as it was, so a move between two active parents fires no hooks; the
// caller must refresh it after placing the object.
std::unique_ptr<GameObject> GameObject::detachChild(GameObject* child) {
    for (auto it = children_.begin(); it != children_.end(); ++it) {
        if (it->get() == child) {
            auto owned = std::move(*it);
            children_.erase(it);
            owned->parent_ = nullptr;
            return owned;
        }
    }
    return nullptr;
}

void GameObject::setParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent == this || (newParent && newParent->isChildOf(this))) {
        Log::error("setParent: '" + path() + "' cannot become a child of its own descendant");
        return;
    }
    // World values and the home scene must be read before detaching, since they depend on the old
    // ancestors.
    const Vec3 worldPos = transform_.position();
    const float worldRot = transform_.rotation();
    const Vec2 worldScale = transform_.lossyScale();

    Scene* homeScene = scene();
    std::unique_ptr<GameObject> self;
    if (parent_) {
        self = parent_->detachChild(this);
    } else if (scene_) {
        auto& roots = scene_->roots_;
        for (auto it = roots.begin(); it != roots.end(); ++it) {
            if (it->get() == this) {
                self = std::move(*it);
                roots.erase(it);
                break;
            }
        }
        scene_ = nullptr;
    }
    // Reached by an object with no parent and no scene, such as a detached tree still held by its
    // creator.
    if (!self) {
        Log::error("setParent: '" + name_ + "' is not in the tree");
        return;
    }
    if (newParent) {
        parent_ = newParent;
        newParent->children_.push_back(std::move(self));
    } else {
        scene_ = homeScene ? homeScene : engine_->activeScene();
        scene_->roots_.push_back(std::move(self));
    }
    if (worldPositionStays) {
        transform_.setPosition(worldPos);
        transform_.setRotation(worldRot);
        const Vec2 ps = newParent ? newParent->transform().lossyScale() : Vec2{1, 1};
        const Vec3 ls = transform_.localScale();
        // Divides out the new parent's scale: world scale 2 under a parent of scale 4 gives local
        // 0.5. An axis where the parent's scale is 0 keeps its local value.
        transform_.setLocalScale({ps.x != 0 ? worldScale.x / ps.x : ls.x, ps.y != 0 ? worldScale.y / ps.y : ls.y, ls.z});
    }
    updateActiveInHierarchy(newParent ? newParent->activeInHierarchy_ : true);
}

GameObject* GameObject::adoptChild(std::unique_ptr<GameObject> child) {
    GameObject* raw = child.get();
    raw->parent_ = this;
    raw->scene_ = nullptr;
    children_.push_back(std::move(child));
    raw->updateActiveInHierarchy(activeInHierarchy_);
    return raw;
}

// Takes the first live match at each level and never backtracks: with two children "a", "a/b"
// searches only the first. An empty path or a trailing slash gives nullptr.
GameObject* GameObject::find(std::string_view path) const {
    const GameObject* cur = this;
    size_t start = 0;
    while (cur && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string_view part = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (part.empty()) return nullptr;
        const GameObject* next = nullptr;
        for (auto& ch : cur->children_)
            if (ch->name_ == part && !ch->pendingDestroy_) {
                next = ch.get();
                break;
            }
        cur = next;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return const_cast<GameObject*>(cur);
}

std::string GameObject::path() const {
    std::string p = name_;
    for (const GameObject* o = parent_; o; o = o->parent_) p = o->name_ + "/" + p;
    return p;
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // A root counts as having an active parent only once it is in a scene, so a detached tree
    // stays inactive and its awake() waits.
    updateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : (scene_ != nullptr));
}

void GameObject::updateActiveInHierarchy(bool parentActive) {
    const bool now = parentActive && activeSelf_;
    // Stopping here is sound because an unchanged state means the descendants already match it.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    if (now) {
        // A hook may add components and reallocate the vector, so the size is read again on each
        // pass.
        for (size_t i = 0; i < components_.size(); ++i) {
            Component* c = components_[i].get();
            if (c->destroyed_) continue;
            if (!c->awoken_) {
                c->awoken_ = true;
                detail::runHook(c, "awake", [c] { c->awake(); });
            }
            // Checked again because awake() may have deactivated this object.
            if (c->enabled_ && activeInHierarchy_) enableComponent(c);
        }
    } else {
        for (size_t i = 0; i < components_.size(); ++i) disableComponent(components_[i].get());
    }
    // Passes the current member, not now, since a hook may have changed it.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->updateActiveInHierarchy(activeInHierarchy_);
}

void GameObject::enableComponent(Component* c) {
    if (c->enabledCalled_ || c->destroyed_) return;
    // Set before the hook, so a nested activation cannot run onEnable twice and a nested
    // deactivation still gets its onDisable.
    c->enabledCalled_ = true;
    detail::runHook(c, "onEnable", [c] { c->onEnable(); });
    if (!c->started_) engine_->registerForStart(c);
}

void GameObject::disableComponent(Component* c) {
    if (!c->enabledCalled_) return;
    c->enabledCalled_ = false;
    detail::runHook(c, "onDisable", [c] { c->onDisable(); });
    engine_->notifyComponentDisabled(*c);
}

// On an active object awake() and onEnable() run before this returns, so values the caller sets
// afterwards come too late for them. On an inactive one they wait for activation.
Component* GameObject::attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->owner_ = this;
    components_.push_back(std::move(c));
    if (activeInHierarchy_) {
        raw->awoken_ = true;
        detail::runHook(raw, "awake", [raw] { raw->awake(); });
        if (raw->enabled_ && activeInHierarchy_) enableComponent(raw);
    }
    return raw;
}

// Matches the exact type name, whereas getComponent<T>() also accepts derived types.
Component* GameObject::getComponentByTypeName(std::string_view typeName) const {
    for (auto& c : components_)
        if (!c->destroyed_ && typeName == c->typeName()) return c.get();
    return nullptr;
}

void GameObject::destroyComponent(Component* c) { engine_->destroy(c); }

}  // namespace engine
