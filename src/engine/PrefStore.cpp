/*
 * Builds the typed getters on the virtual get(), returning def for a missing key or another type,
 * with no conversion between int and float.
 */
#include "engine/PrefStore.h"

namespace engine {

PrefStore::~PrefStore() = default;

int32_t PrefStore::getInt(std::string_view key, int32_t def) const {
    const auto v = get(key);
    if (v)
        if (const auto* i = std::get_if<int32_t>(&*v)) return *i;
    return def;
}

float PrefStore::getFloat(std::string_view key, float def) const {
    const auto v = get(key);
    if (v)
        if (const auto* f = std::get_if<float>(&*v)) return *f;
    return def;
}

std::string PrefStore::getString(std::string_view key, std::string_view def) const {
    auto v = get(key);
    // v is a local copy, so its string can be moved out.
    if (v)
        if (auto* s = std::get_if<std::string>(&*v)) return std::move(*s);
    return std::string(def);
}

}  // namespace engine
