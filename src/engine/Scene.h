// Scene: a set of root objects known by a build index. Loading another scene destroys every
// object of the old one except those marked to survive scene changes (they live in the engine's
// persistent scene).
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    Scene(int buildIndex, std::string name) : buildIndex_(buildIndex), name_(std::move(name)) {}
    int buildIndex() const { return buildIndex_; }
    const std::string& name() const { return name_; }
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    // First root with this name, or the object at "root/child/..." path.
    GameObject* find(std::string_view path) const;

private:
    friend class Engine;
    friend class GameObject;
    int buildIndex_;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
