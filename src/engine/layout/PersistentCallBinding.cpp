/*
 * Converts between a widget's JSON handler list and calls that are ready to run. While reading,
 * the registry supplies the function and the type test for each entry, and a target path is
 * narrowed to the first component that passes the test. A bad entry is left out and the rest are
 * still read, so a false result can come with a partly filled list. Writing uses just the name,
 * path and arguments.
 */
#include "engine/layout/PersistentCallBinding.h"

#include "engine/layout/ComponentRegistry.h"

namespace engine {

namespace {
bool readOne(const nlohmann::json& e, PersistentCall& pc, const BindContext& ctx) {
    if (e.is_string()) {
        pc.handler = e.get<std::string>();
    } else if (e.is_object() && e.contains("handler") && e["handler"].is_string()) {
        pc.handler = e["handler"].get<std::string>();
        if (auto t = e.find("target"); t != e.end()) {
            // The comma operator reports the error first and then yields false as the return
            // value.
            if (!t->is_string()) return ctx.error("handler target must be a path"), false;
            pc.targetPath = t->get<std::string>();
        }
        if (auto a = e.find("args"); a != e.end()) pc.args = *a;
    } else {
        ctx.error("a handler is \"Type.Method\" or {\"handler\": \"Type.Method\", ...}");
        return false;
    }
    if (!ctx.registry) return ctx.error("no component registry for handler '" + pc.handler + "'"), false;
    const ComponentRegistry::Type* type = nullptr;
    const ComponentRegistry::Handler* h = ctx.registry->findHandler(pc.handler, &type);
    if (!h) {
        // type tells the last two cases apart: it stays null for an unknown type, but is set when
        // only the method is missing.
        if (pc.handler.find('.') == std::string::npos) ctx.error("handler '" + pc.handler + "' is not \"Type.Method\"");
        else if (!type) ctx.error("unknown handler type in '" + pc.handler + "'");
        else ctx.error("unknown handler '" + pc.handler + "' (" + type->name + " has no such method registered)");
        return false;
    }
    pc.accepts = type->isInstance;
    pc.call = h->call;
    // Without a path, target stays unset and only the type test is kept.
    if (!pc.targetPath.empty()) {
        GameObject* g = ctx.resolve(pc.targetPath);
        if (!g) return false;
        Component* target = nullptr;
        for (auto& c : g->components())
            if (pc.accepts(*c)) {
                target = c.get();
                break;
            }
        if (!target) return ctx.error("'" + pc.targetPath + "' has no " + type->name + " for " + pc.handler), false;
        pc.target = target;
    }
    return true;
}
}  // namespace

bool readPersistentCalls(const nlohmann::json& v, std::vector<PersistentCall>& out, const BindContext& ctx) {
    // A lone handler is wrapped in a list, so both spellings take the same route.
    if (v.is_string() || v.is_object()) return readPersistentCalls(nlohmann::json::array({v}), out, ctx);
    if (!v.is_array()) return ctx.error("expected a list of handlers"), false;
    bool ok = true;
    // Cleared only once the value is known to be a list; a value of the wrong kind leaves out
    // untouched.
    out.clear();
    for (const auto& e : v) {
        PersistentCall pc;
        if (readOne(e, pc, ctx)) out.push_back(std::move(pc));
        else ok = false;
    }
    return ok;
}

nlohmann::json writePersistentCalls(const std::vector<PersistentCall>& calls, const SaveContext&) {
    nlohmann::json out = nlohmann::json::array();
    for (auto& c : calls) {
        // The short form loses nothing: {"handler": "A.B"} is written back as "A.B", which reads
        // the same.
        if (c.targetPath.empty() && c.args.is_null()) {
            out.push_back(c.handler);
            continue;
        }
        nlohmann::json e{{"handler", c.handler}};
        if (!c.targetPath.empty()) e["target"] = c.targetPath;
        if (!c.args.is_null()) e["args"] = c.args;
        out.push_back(std::move(e));
    }
    return out;
}

}  // namespace engine
