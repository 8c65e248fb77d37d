// LayoutLoader: builds an object tree ("prefab") from a layout file found by resource name
// (assets/layouts/<name>.json through engine.resources()). The format is in docs/layouts.md.
// The tree is built detached, every field is bound (paths resolved inside the layout), and only
// then adopted under the parent, so awake() already sees its bound fields. Each load gives a new,
// independent tree. Errors never throw: they come back in the result, each naming the file and
// the object path, and whatever could be built is still returned.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/layout/LayoutError.h"

namespace engine {

class ComponentRegistry;
class Engine;
class GameObject;

class LayoutLoader {
public:
    static constexpr int kVersion = 1;

    // registry nullptr: the engine's ComponentRegistry service.
    explicit LayoutLoader(Engine& engine, const ComponentRegistry* registry = nullptr);

    // Loads and adopts under parent (nullptr: a root of the active scene).
    LayoutResult load(std::string_view name, GameObject* parent = nullptr);
    LayoutResult loadJson(const nlohmann::json& doc, std::string_view name, GameObject* parent = nullptr);
    // Loads and adopts under parent, inactive (the caller activates it when it wants awake() to run).
    LayoutResult loadInactive(std::string_view name, GameObject* parent);

    // Builds without adopting; the caller adopts it (Engine::adopt / GameObject::adoptChild).
    std::unique_ptr<GameObject> build(std::string_view name, std::vector<LayoutError>& errors);
    std::unique_ptr<GameObject> buildJson(const nlohmann::json& doc, std::string_view name,
                                          std::vector<LayoutError>& errors);

private:
    Engine& engine_;
    const ComponentRegistry* registry_;
};

// Shorthand: LayoutLoader(engine).load(name, parent); errors are also logged, one line each.
LayoutResult loadLayout(Engine& engine, std::string_view name, GameObject* parent = nullptr);

// The layout JSON of a live tree (registered components and their fields; references as paths
// inside the tree). Loading the result builds an equivalent tree.
nlohmann::json saveLayout(const GameObject& root, const ComponentRegistry& registry);

}  // namespace engine
