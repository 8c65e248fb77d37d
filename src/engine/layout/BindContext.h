// BindContext: what a field decoder sees while a layout is being bound: the layout's root (paths
// are relative to it), the object being bound, the sprite atlas to check sprite names against and
// where to report errors. SaveContext is the writer's counterpart (references back to paths).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/layout/LayoutError.h"

namespace engine {

class ComponentRegistry;
class Engine;
class GameObject;
class SpriteAtlas;

struct BindContext {
    Engine* engine = nullptr;
    const ComponentRegistry* registry = nullptr;
    const SpriteAtlas* atlas = nullptr;  // nullptr or empty: sprite names are not checked
    GameObject* layoutRoot = nullptr;
    GameObject* object = nullptr;
    std::string file;
    std::string objectPath;
    std::string field;
    std::vector<LayoutError>* errors = nullptr;

    void error(std::string_view message) const;
    // "" or "." is the layout root; otherwise "a/b" below it. Reports a missing path.
    GameObject* resolve(std::string_view path) const;
    // Reports a sprite name the atlas does not know.
    bool checkSprite(std::string_view name) const;
};

struct SaveContext {
    const GameObject* layoutRoot = nullptr;
    // Path of obj relative to the layout root ("." for the root, "" when outside the layout).
    std::string pathOf(const GameObject* obj) const;
};

// Path of obj from root, "Root/Panel/Title" style but starting below root ("Panel/Title").
std::string relativePath(const GameObject* root, const GameObject* obj);

}  // namespace engine
