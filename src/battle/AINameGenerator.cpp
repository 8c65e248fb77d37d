/*
 * Supplies random opponent names from one process-wide list that is filled on first use. Both draw
 * methods go through namesList(), which loads, parses and, if nothing usable came out, substitutes
 * the built-in names; the draws can therefore count on a non-empty list. The list and its loaded
 * flag are function-local statics that change together, and no lock guards them after they are
 * built.
 */
#include "battle/AINameGenerator.h"

#include <nlohmann/json.hpp>

#include "core/DollUtilities.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"

namespace {
std::string trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r\n");
    // Blank text must leave here, since substr() throws when its start is npos.
    if (b == std::string::npos) return {};
    const auto e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}
}  // namespace

AINameGenerator::NamesList& AINameGenerator::list() {
    static NamesList l;
    return l;
}

bool& AINameGenerator::loaded() {
    static bool b = false;
    return b;
}

void AINameGenerator::Reset() {
    list().names.clear();
    loaded() = false;
}

const std::vector<std::string>& AINameGenerator::BuiltInNames() {
    static const std::vector<std::string> names{"Rosie", "Lily", "Mia", "Ava", "Zoe", "Luna", "Ella", "Nora"};
    return names;
}

AINameGenerator::NamesList AINameGenerator::Parse(const std::string& text) {
    NamesList out;
    // With exceptions switched off, malformed text yields a discarded value, which the next line
    // tests.
    const auto doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return out;
    const auto it = doc.find("names");
    if (it == doc.end() || !it->is_array()) return out;
    for (const auto& n : *it) {
        if (!n.is_string()) continue;
        std::string name = trim(n.get<std::string>());
        if (!name.empty()) out.names.push_back(std::move(name));
    }
    return out;
}

const AINameGenerator::NamesList& AINameGenerator::namesList(engine::Engine& engine) {
    if (!loaded()) {
        // Set before the attempt, so a failed load is not repeated on each call.
        loaded() = true;
        std::optional<std::string> text;
        text = engine.resources().loadText("AIName");
        list() = text ? Parse(*text) : NamesList{};
        if (list().names.empty()) {
            engine::Log::warning("AIName: no usable opponent names; using the built-in list");
            list().names = BuiltInNames();
        }
    }
    return list();
}

std::string AINameGenerator::GetRandomName(engine::Engine& engine) {
    const auto& names = namesList(engine).names;
    // Relies on range() excluding its upper bound: index size() would be past the end.
    return names[size_t(engine.random().range(0, int(names.size())))];
}

std::vector<std::string> AINameGenerator::GetRandomNames(engine::Engine& engine, int nbNames) {
    std::vector<std::string> pool = namesList(engine).names;
    if (nbNames > int(pool.size())) {
        engine::Log::error("Asking for more random names than there actually are!");
        nbNames = int(pool.size());
    }
    std::vector<std::string> out;
    for (int i = 0; i < nbNames; ++i) {
        const int k = engine.random().range(0, int(pool.size()));
        out.push_back(pool[size_t(k)]);
        // Works on a copy of the list. Erasing the drawn entry keeps the draws distinct by
        // position: with 8 names, three draws pick from 8, 7 and 6.
        pool.erase(pool.begin() + k);
    }
    return out;
}
