// GameObject: a named node of the scene tree with a transform and components.
//
// Ownership: a parent owns its children, an object owns its components (unique_ptr); a scene
// owns its root objects. Everyone else holds Handle<GameObject> / Handle<T>.
// Sibling order is drawing order (later siblings draw on top).
// Create objects through Engine::createObject(); destroy with Engine::destroy() (deferred to the
// end of the frame).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Transform.h"

namespace engine {

class Engine;
class Scene;

class GameObject final : public Object {
public:
    GameObject(Engine* engine, std::string name);
    ~GameObject() override;

    Engine& engine() const { return *engine_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene* scene() const;

    // --- hierarchy -------------------------------------------------------
    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    size_t childCount() const { return children_.size(); }
    GameObject* child(size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsLastSibling();
    void setAsFirstSibling();
    // Moves this object under newParent (nullptr: a root of its scene). With worldPositionStays
    // the world position, rotation and scale are kept; otherwise the local values are.
    void setParent(GameObject* newParent, bool worldPositionStays = true);
    // Takes ownership of a detached object as the last child.
    GameObject* adoptChild(std::unique_ptr<GameObject> child);
    // "a/b/c" below this object (direct children first); nullptr when absent. Inactive included.
    GameObject* find(std::string_view path) const;
    // Full path from the scene root, "Canvas/Panel/Button".
    std::string path() const;
    bool isChildOf(const GameObject* ancestor) const;

    // --- activity --------------------------------------------------------
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);
    bool isPendingDestroy() const { return pendingDestroy_; }

    // Survives scene loads (only meaningful on roots; a child follows its root).
    void setDontDestroyOnLoad(bool on) { dontDestroyOnLoad_ = on; }
    bool dontDestroyOnLoad() const;

    std::string tag;
    int layer = 0;

    // --- components ------------------------------------------------------
    template <class T, class... Args>
    T* addComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        attach(std::move(c));
        return raw;
    }
    Component* addComponent(std::unique_ptr<Component> c) { return attach(std::move(c)); }

    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = getComponent<T>()) return t;
        for (auto& ch : children_)
            if (auto* t = ch->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    T* getComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (auto* t = o->getComponent<T>()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collect<T>(out, includeInactive);
        return out;
    }
    Component* getComponentByTypeName(std::string_view typeName) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Removes one component (deferred like object destruction).
    void destroyComponent(Component* c);

private:
    friend class Engine;
    friend class Scene;
    friend class Component;

    template <class T>
    void collect(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto& ch : children_) ch->template collect<T>(out, includeInactive);
    }
    Component* attach(std::unique_ptr<Component> c);
    std::unique_ptr<GameObject> detachChild(GameObject* child);
    void updateActiveInHierarchy(bool parentActive);
    void enableComponent(Component* c);
    void disableComponent(Component* c);

    Engine* engine_;
    Scene* scene_ = nullptr;  // for roots; children ask their root
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Transform transform_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;  // true once placed under an active parent or as an active root
    bool pendingDestroy_ = false;
    bool dontDestroyOnLoad_ = false;
};

}  // namespace engine
