/*
 * Builds the text of layout errors and converts between objects and their paths below the layout
 * root; errors are appended to a list instead of being thrown, so one pass can report several.
 */
#include "engine/layout/BindContext.h"

#include "engine/GameObject.h"
#include "engine/SpriteAtlas.h"

namespace engine {

std::string LayoutError::text() const {
    std::string s = file;
    if (!objectPath.empty()) s += ": " + objectPath;
    return s + ": " + message;
}

std::string LayoutResult::message() const {
    std::string s;
    for (auto& e : errors) {
        if (!s.empty()) s += '\n';
        s += e.text();
    }
    return s;
}

void BindContext::error(std::string_view message) const {
    if (!errors) return;
    std::string m = field.empty() ? std::string(message) : "field '" + field + "': " + std::string(message);
    errors->push_back({file, objectPath, std::move(m)});
}

GameObject* BindContext::resolve(std::string_view path) const {
    if (!layoutRoot) return nullptr;
    if (path.empty() || path == ".") return layoutRoot;
    GameObject* g = layoutRoot->find(path);
    if (!g) error("no object at path '" + std::string(path) + "'");
    return g;
}

bool BindContext::checkSprite(std::string_view name) const {
    if (!atlas || atlas->empty() || atlas->find(name)) return true;
    error("unknown sprite '" + std::string(name) + "'");
    return false;
}

std::string relativePath(const GameObject* root, const GameObject* obj) {
    if (obj == root) return ".";
    std::string p;
    // Walks up from obj and puts each parent's name in front, so "Title" becomes "Panel/Title". If
    // root is not above obj, the walk goes on past the topmost object.
    for (const GameObject* o = obj; o && o != root; o = o->parent()) p = p.empty() ? o->name() : o->name() + "/" + p;
    return p;
}

std::string SaveContext::pathOf(const GameObject* obj) const {
    if (!obj || !layoutRoot) return "";
    // Checked first because relativePath would return a path for an object outside the layout too.
    if (obj != layoutRoot && !obj->isChildOf(layoutRoot)) return "";
    return relativePath(layoutRoot, obj);
}

}  // namespace engine
