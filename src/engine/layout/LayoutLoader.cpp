/*
 * Turns layout JSON into a detached object tree, and a live tree back into JSON. A Builder walks
 * the document depth first: each node creates its object, or builds an included file in its place,
 * then takes its transform, components and children. Component fields are only queued on the way,
 * so an including file can still change them through "set"; bindAll reads them once the whole tree
 * exists. LayoutLoader then hands the tree to a parent or to the engine. Problems go into one
 * error list shared by the files of a load, and building goes on where it can.
 */
#include "engine/layout/LayoutLoader.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SpriteAtlas.h"
#include "engine/layout/ComponentRegistry.h"

namespace engine {

namespace {

using nlohmann::json;

// A component already attached to its object, whose JSON values wait for bindAll. Both pointers
// are borrowed: the object tree owns the component, and the registry must keep the type in place
// until binding is done.
struct PendingBind {
    Component* component;
    const ComponentRegistry::Type* type;
    json fields;
    BindContext ctx;
};

// One instance serves every file of a load, so pending_ gathers components across includes and a
// single bindAll covers them. A node is never dropped once its components are queued: the nullptr
// returns in buildNode come before addComponents, which keeps the raw pointers in pending_ valid.
class Builder {
public:
    Builder(Engine& e, const ComponentRegistry* r, std::vector<LayoutError>& errors)
        : engine_(e), registry_(r), errors_(errors), atlas_(e.service<SpriteAtlas>()) {}

    // Parses and builds one file. nullptr when the file is unusable.
    std::unique_ptr<GameObject> buildFile(std::string_view name, bool parentIsRect) {
        // stack_ holds the files being built right now, not those already finished, so one layout
        // can be included twice side by side; only a file inside itself is refused.
        if (std::find(stack_.begin(), stack_.end(), name) != stack_.end()) {
            fail(std::string(name), "", "includes itself (through " + stack_.back() + ")");
            return nullptr;
        }
        // Checked before this file is pushed: with 16 files open a 17th still builds, and an
        // include inside that one is refused.
        if (stack_.size() > 16) {
            fail(std::string(name), "", "includes nested too deep");
            return nullptr;
        }
        const auto path = engine_.resources().resolve(name, {".json"});
        if (!path) {
            fail(std::string(name), "", "no layout file (looked for " + std::string(name) + ".json in the resource roots)");
            return nullptr;
        }
        auto text = engine_.resources().loadText(std::string(name) + ".json");
        if (!text) {
            fail(std::string(name), "", "cannot read " + path->string());
            return nullptr;
        }
        json doc = json::parse(*text, nullptr, false);
        if (doc.is_discarded()) {
            // Parse again with exceptions on, only for the message.
            std::string why = "not valid JSON";
            try {
                const json strict = json::parse(*text);
                (void)strict;
            } catch (const json::parse_error& e) {
                why = e.what();
            }
            fail(std::string(name), "", why);
            return nullptr;
        }
        return buildDoc(doc, name, parentIsRect);
    }

    std::unique_ptr<GameObject> buildDoc(const json& doc, std::string_view name, bool parentIsRect) {
        const std::string file(name);
        if (!doc.is_object()) {
            fail(file, "", "the file must hold a JSON object");
            return nullptr;
        }
        // A missing or non-integer version is reported and the build goes on; a different integer,
        // such as 2 when kVersion is 1, ends it with nullptr.
        auto v = doc.find("version");
        if (v == doc.end() || !v->is_number_integer()) {
            fail(file, "", "missing \"version\" (expected " + std::to_string(LayoutLoader::kVersion) + ")");
        } else if (v->get<int>() != LayoutLoader::kVersion) {
            fail(file, "", "unsupported version " + std::to_string(v->get<int>()) + " (this game reads " +
                               std::to_string(LayoutLoader::kVersion) + ")");
            return nullptr;
        }
        auto r = doc.find("root");
        if (r == doc.end() || !r->is_object()) {
            fail(file, "", "missing \"root\" object");
            return nullptr;
        }
        // Pushed here rather than in buildFile, so a document passed in as JSON is guarded too.
        // The pop must match, or a later sibling that includes this file would be reported as a
        // cycle.
        stack_.push_back(file);
        const size_t slash = file.rfind('/');
        // The null fileRoot marks this node as the file's root. Its default name is the last part
        // of the file name: "Popups/PopupSetting" gives "PopupSetting", and a name without a slash
        // is used whole.
        auto root = buildNode(*r, file, nullptr, "", parentIsRect,
                              slash == std::string::npos ? file : file.substr(slash + 1));
        stack_.pop_back();
        return root;
    }

    // Fields are bound in the order the type registered them (a sprite before its native size),
    // then any key the type does not know is reported.
    void bindAll() {
        // The tree is complete by now, so a field may refer to an object that comes later in the
        // file. A registered field absent from the JSON is skipped and keeps the value the
        // component was created with.
        for (auto& b : pending_) {
            for (const auto& f : b.type->fields) {
                auto it = b.fields.find(f.name);
                if (it == b.fields.end()) continue;
                BindContext ctx = b.ctx;
                ctx.field = f.name;
                f.read(*b.component, *it, ctx);
            }
            // Works on the merged fields, so a misspelt name from an include's "set" is reported
            // too, with the path inside the included file.
            for (auto it = b.fields.begin(); it != b.fields.end(); ++it)
                if (!b.type->field(it.key())) b.ctx.error("unknown field '" + it.key() + "' on " + b.type->name);
        }
        pending_.clear();
    }

private:
    void fail(const std::string& file, const std::string& path, std::string message) {
        errors_.push_back({file, path, std::move(message)});
    }

    static std::string childPath(const std::string& parentPath, const std::string& name) {
        return parentPath.empty() ? name : parentPath + "/" + name;
    }

    // False means "leave the transform alone", both for an absent key (no error) and for a
    // malformed one (reported). out is written only on success, so callers can reuse one variable.
    // Numbers past the second are ignored: [1, 2, 3] reads as (1, 2).
    bool readVec2(const json& node, const char* key, Vec2& out, const std::string& file, const std::string& path) {
        auto it = node.find(key);
        if (it == node.end()) return false;
        if (!it->is_array() || it->size() < 2 || !(*it)[0].is_number() || !(*it)[1].is_number()) {
            fail(file, path, std::string("\"") + key + "\" must be [x, y]");
            return false;
        }
        out = {(*it)[0].get<float>(), (*it)[1].get<float>()};
        return true;
    }

    void applyRect(const json& rect, Transform& t, const std::string& file, const std::string& path) {
        if (!rect.is_object()) {
            fail(file, path, "\"rect\" must be an object");
            return;
        }
        static const char* known[] = {"anchorMin", "anchorMax", "pivot", "pos", "size", "scale", "rotation", "fill"};
        for (auto it = rect.begin(); it != rect.end(); ++it)
            if (std::none_of(std::begin(known), std::end(known), [&](const char* k) { return it.key() == k; }))
                fail(file, path, "unknown rect key '" + it.key() + "'");
        t.setRect(true);
        // Goes before the other keys so that they can refine it: {"fill": true, "pos": [0, 8]}
        // stretches the rect over its parent, then sets its anchored position to (0, 8).
        if (auto f = rect.find("fill"); f != rect.end() && f->is_boolean() && f->get<bool>()) {
            t.setAnchors({0, 0}, {1, 1});
            t.setSizeDelta({0, 0});
            t.setAnchoredPosition({0, 0});
        }
        Vec2 v;
        if (readVec2(rect, "anchorMin", v, file, path)) t.setAnchorMin(v);
        if (readVec2(rect, "anchorMax", v, file, path)) t.setAnchorMax(v);
        if (readVec2(rect, "pivot", v, file, path)) t.setPivot(v);
        if (readVec2(rect, "pos", v, file, path)) t.setAnchoredPosition(v);
        if (readVec2(rect, "size", v, file, path)) t.setSizeDelta(v);
        if (readVec2(rect, "scale", v, file, path)) t.setLocalScale({v.x, v.y, 1});
        if (auto r = rect.find("rotation"); r != rect.end()) {
            if (r->is_number()) t.setLocalRotation(r->get<float>());
            else fail(file, path, "\"rotation\" must be a number (degrees)");
        }
    }

    void applyTransform(const json& tr, Transform& t, const std::string& file, const std::string& path) {
        if (!tr.is_object()) {
            fail(file, path, "\"transform\" must be an object");
            return;
        }
        Vec2 v;
        if (auto p = tr.find("pos"); p != tr.end()) {
            if (p->is_array() && p->size() >= 2 && (*p)[0].is_number() && (*p)[1].is_number())
                t.setLocalPosition({(*p)[0].get<float>(), (*p)[1].get<float>(),
                                    p->size() > 2 && (*p)[2].is_number() ? (*p)[2].get<float>() : 0.0f});
            else fail(file, path, "\"pos\" must be [x, y(, z)]");
        }
        if (readVec2(tr, "scale", v, file, path)) t.setLocalScale({v.x, v.y, 1});
        if (auto r = tr.find("rotation"); r != tr.end() && r->is_number()) t.setLocalRotation(r->get<float>());
    }

    void addComponents(const json& list, GameObject& obj, const std::string& file, const std::string& path,
                       GameObject* fileRoot) {
        if (!list.is_array()) {
            fail(file, path, "\"components\" must be a list");
            return;
        }
        for (const json& c : list) {
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
                fail(file, path, "a component needs a \"type\" name");
                continue;
            }
            const std::string typeName = c["type"].get<std::string>();
            const ComponentRegistry::Type* type = registry_ ? registry_->find(typeName) : nullptr;
            if (!type || !type->create) {
                fail(file, path, type ? "component type '" + typeName + "' cannot be created from a layout"
                                      : "unknown component type '" + typeName + "'");
                continue;
            }
            std::unique_ptr<Component> made = type->create();
            if (auto en = c.find("enabled"); en != c.end() && en->is_boolean()) made->setEnabled(en->get<bool>());
            Component* raw = obj.addComponent(std::move(made));
            PendingBind b{raw, type, json::object(), {}};
            // Fields may stand beside "type" or inside a "fields" object; both forms end up in
            // b.fields under their plain names. "type" and "enabled" were used above and are kept
            // out of the unknown-field check.
            for (auto it = c.begin(); it != c.end(); ++it) {
                if (it.key() == "type" || it.key() == "enabled") continue;
                if (it.key() == "fields") {
                    if (!it->is_object()) {
                        fail(file, path, typeName + ": \"fields\" must be an object");
                        continue;
                    }
                    for (auto f = it->begin(); f != it->end(); ++f) b.fields[f.key()] = f.value();
                    continue;
                }
                b.fields[it.key()] = it.value();
            }
            b.ctx.engine = &engine_;
            b.ctx.registry = registry_;
            b.ctx.atlas = atlas_;
            // The root of the file that wrote this component, not of the whole tree, so an
            // included file's paths do not depend on where it is included.
            b.ctx.layoutRoot = fileRoot;
            b.ctx.object = &obj;
            b.ctx.file = file;
            b.ctx.objectPath = path.empty() ? obj.name() + " (root)" : path;
            // The caller's list, which must outlive bindAll.
            b.ctx.errors = &errors_;
            pending_.push_back(std::move(b));
        }
    }

    // "set" of an include node: {"Path/In/Included": {"active": false, "rect": {...},
    // "Label": {"text": "Dress"}}, "": {...}}. Object keys change the object at that path ("" or
    // "." is the included root); a component type name changes that component's fields as if the
    // included file had written them (bound later with the rest, paths inside the included file).
    void applySet(const json& set, GameObject& included, const std::string& file, const std::string& where) {
        if (!set.is_object()) {
            fail(file, where, "\"set\" must be an object of paths");
            return;
        }
        for (auto entry = set.begin(); entry != set.end(); ++entry) {
            const std::string& at = entry.key();
            const std::string here = where + " set '" + at + "'";
            // Includes nested inside this one have applied their own "set" by now, so when several
            // levels change the same value the outermost wins.
            GameObject* target = at.empty() || at == "." ? &included : included.find(at);
            if (!target) {
                fail(file, here, "no object at path '" + at + "' in the included layout");
                continue;
            }
            if (!entry->is_object()) {
                fail(file, here, "the values of a path must be an object");
                continue;
            }
            for (auto it = entry->begin(); it != entry->end(); ++it) {
                const std::string& k = it.key();
                if (k == "active") {
                    if (it->is_boolean()) target->setActive(it->get<bool>());
                    else fail(file, here, "\"active\" must be true or false");
                } else if (k == "rect") {
                    applyRect(*it, target->transform(), file, here);
                } else if (k == "transform") {
                    applyTransform(*it, target->transform(), file, here);
                } else if (k == "tag" && it->is_string()) {
                    target->tag = it->get<std::string>();
                } else if (k == "layer" && it->is_number_integer()) {
                    target->layer = it->get<int>();
                } else {
                    setComponentFields(k, *it, *target, file, here);
                }
            }
        }
    }

    // Edits the queued entry rather than the component, because its fields have not been read yet:
    // a new value replaces the included file's, and only the final one is bound. If the object has
    // two components of the type, the one queued first is changed.
    void setComponentFields(const std::string& typeName, const json& values, GameObject& target,
                            const std::string& file, const std::string& here) {
        auto pending = std::find_if(pending_.begin(), pending_.end(), [&](const PendingBind& b) {
            return b.component->gameObject() == &target && b.type->name == typeName;
        });
        if (pending == pending_.end()) {
            fail(file, here,
                 registry_ && registry_->find(typeName) ? "no " + typeName + " component on that object"
                                                        : "unknown key or component type '" + typeName + "'");
            return;
        }
        if (!values.is_object()) {
            fail(file, here, typeName + ": the fields must be an object");
            return;
        }
        for (auto f = values.begin(); f != values.end(); ++f) {
            if (f.key() == "enabled" && f->is_boolean()) {
                pending->component->setEnabled(f->get<bool>());
            } else if (f.key() == "fields" && f->is_object()) {
                for (auto g = f->begin(); g != f->end(); ++g) pending->fields[g.key()] = g.value();
            } else {
                pending->fields[f.key()] = f.value();
            }
        }
    }

    // fileRoot is null only for a file's root node, whose path is ""; its descendants get paths
    // such as "Panel" and "Panel/Close". Returns nullptr only for an include that is malformed or
    // cannot be built, which leaves out this node and its children while its siblings are still
    // built.
    std::unique_ptr<GameObject> buildNode(const json& node, const std::string& file, GameObject* fileRoot,
                                          const std::string& parentPath, bool parentIsRect,
                                          const std::string& defaultName) {
        std::string name = defaultName;
        if (auto n = node.find("name"); n != node.end()) {
            if (n->is_string()) name = n->get<std::string>();
            else fail(file, parentPath, "\"name\" must be a string");
        }
        const bool isRoot = fileRoot == nullptr;
        const std::string path = isRoot ? std::string() : childPath(parentPath, name);
        const std::string where = isRoot ? name + " (root)" : path;

        std::unique_ptr<GameObject> obj;
        if (auto inc = node.find("include"); inc != node.end()) {
            if (!inc->is_string()) {
                fail(file, where, "\"include\" must be a layout name");
                return nullptr;
            }
            // parentIsRect is passed on, so the included root becomes a rect under a rect parent
            // just as an inline node does.
            obj = buildFile(inc->get<std::string>(), parentIsRect);
            if (!obj) {
                fail(file, where, "include '" + inc->get<std::string>() + "' could not be built");
                return nullptr;
            }
            if (node.contains("name")) obj->setName(name);
        } else {
            obj = engine_.createDetached(name);
            if (parentIsRect) obj->transform().setRect(true);
        }
        GameObject* self = obj.get();
        GameObject* rootHere = isRoot ? self : fileRoot;

        // On an include node these keys act on the included root after its own file has, so the
        // node's values win. The skipped keys are handled below in a fixed order.
        for (auto it = node.begin(); it != node.end(); ++it) {
            const std::string& k = it.key();
            if (k == "name" || k == "include" || k == "set" || k == "children" || k == "components") continue;
            if (k == "active") {
                if (it->is_boolean()) self->setActive(it->get<bool>());
                else fail(file, where, "\"active\" must be true or false");
            } else if (k == "rect") {
                applyRect(*it, self->transform(), file, where);
            } else if (k == "transform") {
                applyTransform(*it, self->transform(), file, where);
            } else if (k == "tag") {
                if (it->is_string()) self->tag = it->get<std::string>();
            } else if (k == "layer") {
                if (it->is_number_integer()) self->layer = it->get<int>();
            } else {
                fail(file, where, "unknown key '" + k + "'");
            }
        }
        // Runs after the node's own keys and before its components: a "set" on "" overrides the
        // node's "active" or "rect", and reaches the components the included file queued but not
        // those this node adds.
        if (auto set = node.find("set"); set != node.end()) {
            if (node.contains("include")) applySet(*set, *self, file, where);
            else fail(file, where, "\"set\" belongs on an include node");
        }
        if (auto c = node.find("components"); c != node.end()) addComponents(*c, *self, file, path, rootHere);
        if (auto ch = node.find("children"); ch != node.end()) {
            if (!ch->is_array()) {
                fail(file, where, "\"children\" must be a list");
            } else {
                int index = 0;
                // index counts bad entries as well, so default names follow the list position: in
                // [5, {}] the second entry becomes "Child1". isRect() is read after the node's own
                // "rect" was applied, so children of a rect start as rects.
                for (const json& childNode : *ch) {
                    if (!childNode.is_object()) {
                        fail(file, where, "child " + std::to_string(index) + " is not an object");
                    } else if (auto child = buildNode(childNode, file, rootHere, path, self->transform().isRect(),
                                                      "Child" + std::to_string(index))) {
                        self->adoptChild(std::move(child));
                    }
                    ++index;
                }
            }
        }
        return obj;
    }

    Engine& engine_;
    const ComponentRegistry* registry_;
    std::vector<LayoutError>& errors_;
    const SpriteAtlas* atlas_;
    std::vector<std::string> stack_;
    std::vector<PendingBind> pending_;
};

void logErrors(const LayoutResult& r) {
    for (auto& e : r.errors) Log::error("layout " + e.text());
}

}  // namespace

// registry_ can still be null when the engine has no such service; build and buildJson report that
// and carry on, and each component in the layout is then reported as an unknown type.
LayoutLoader::LayoutLoader(Engine& engine, const ComponentRegistry* registry)
    : engine_(engine), registry_(registry ? registry : engine.service<ComponentRegistry>()) {}

// The outermost root starts with parentIsRect false, so it becomes a rect only through a "rect"
// key. bindAll has to run before the tree is returned, as the Builder and its queue end here.
std::unique_ptr<GameObject> LayoutLoader::build(std::string_view name, std::vector<LayoutError>& errors) {
    if (!registry_) errors.push_back({std::string(name), "", "no component registry (call registerEngineTypes)"});
    Builder b(engine_, registry_, errors);
    auto root = b.buildFile(name, false);
    b.bindAll();
    return root;
}

// name is not looked up here: it labels the errors, gives the root its default name and counts as
// the open file when includes are checked for cycles.
std::unique_ptr<GameObject> LayoutLoader::buildJson(const nlohmann::json& doc, std::string_view name,
                                                    std::vector<LayoutError>& errors) {
    if (!registry_) errors.push_back({std::string(name), "", "no component registry (call registerEngineTypes)"});
    Builder b(engine_, registry_, errors);
    auto root = b.buildDoc(doc, name, false);
    b.bindAll();
    return root;
}

// A tree with errors is still adopted, so a non-null root does not mean a complete load; ok()
// tells the two apart. Ownership moves to the parent or the engine, and root is only a borrowed
// pointer.
LayoutResult LayoutLoader::load(std::string_view name, GameObject* parent) {
    LayoutResult r;
    auto tree = build(name, r.errors);
    if (tree) r.root = parent ? parent->adoptChild(std::move(tree)) : engine_.adopt(std::move(tree));
    return r;
}

LayoutResult LayoutLoader::loadJson(const nlohmann::json& doc, std::string_view name, GameObject* parent) {
    LayoutResult r;
    auto tree = buildJson(doc, name, r.errors);
    if (tree) r.root = parent ? parent->adoptChild(std::move(tree)) : engine_.adopt(std::move(tree));
    return r;
}

LayoutResult LayoutLoader::loadInactive(std::string_view name, GameObject* parent) {
    LayoutResult r;
    auto tree = build(name, r.errors);
    if (tree) {
        // Has to come before adoption, which could otherwise run awake(). It also overrides an
        // "active": true on the file's root.
        tree->setActive(false);
        r.root = parent ? parent->adoptChild(std::move(tree)) : engine_.adopt(std::move(tree));
    }
    return r;
}

LayoutResult loadLayout(Engine& engine, std::string_view name, GameObject* parent) {
    LayoutResult r = LayoutLoader(engine).load(name, parent);
    logErrors(r);
    return r;
}

namespace {

// Writes the keys buildNode reads, leaving out an active flag of true, an empty tag and layer 0.
// No "include" is written, so a subtree that came from another file is saved in full.
nlohmann::json saveNode(const GameObject& obj, const ComponentRegistry& registry, const SaveContext& ctx) {
    nlohmann::json n = nlohmann::json::object();
    n["name"] = obj.name();
    if (!obj.activeSelf()) n["active"] = false;
    if (!obj.tag.empty()) n["tag"] = obj.tag;
    if (obj.layer != 0) n["layer"] = obj.layer;
    const Transform& t = obj.transform();
    auto v2 = [](Vec2 v) { return nlohmann::json::array({v.x, v.y}); };
    if (t.isRect()) {
        nlohmann::json r;
        r["anchorMin"] = v2(t.anchorMin());
        r["anchorMax"] = v2(t.anchorMax());
        r["pivot"] = v2(t.pivot());
        r["pos"] = v2(t.anchoredPosition());
        r["size"] = v2(t.sizeDelta());
        if (t.localScale().x != 1 || t.localScale().y != 1) r["scale"] = v2(t.localScale().xy());
        if (t.localRotation() != 0) r["rotation"] = t.localRotation();
        n["rect"] = r;
    } else {
        nlohmann::json tr;
        const Vec3 p = t.localPosition();
        tr["pos"] = {p.x, p.y, p.z};
        tr["scale"] = v2(t.localScale().xy());
        tr["rotation"] = t.localRotation();
        n["transform"] = tr;
    }
    nlohmann::json comps = nlohmann::json::array();
    for (auto& c : obj.components()) {
        const ComponentRegistry::Type* type = registry.typeOf(*c);
        // Skips what addComponents would refuse on loading: components with no registered type, or
        // whose type has no create function.
        if (!type || !type->create) continue;
        nlohmann::json cj;
        cj["type"] = type->name;
        if (!c->enabled()) cj["enabled"] = false;
        // Values go beside "type", one of the two forms addComponents accepts; a field without a
        // writer is left out.
        for (auto& f : type->fields)
            if (f.write) cj[f.name] = f.write(*c, ctx);
        comps.push_back(std::move(cj));
    }
    if (!comps.empty()) n["components"] = std::move(comps);
    if (obj.childCount() > 0) {
        nlohmann::json kids = nlohmann::json::array();
        for (auto& ch : obj.children()) kids.push_back(saveNode(*ch, registry, ctx));
        n["children"] = std::move(kids);
    }
    return n;
}

}  // namespace

nlohmann::json saveLayout(const GameObject& root, const ComponentRegistry& registry) {
    // The same context goes down the whole recursion, so references are written relative to the
    // saved root and not to the node at hand.
    SaveContext ctx{&root};
    return {{"version", LayoutLoader::kVersion}, {"root", saveNode(root, registry, ctx)}};
}

}  // namespace engine
