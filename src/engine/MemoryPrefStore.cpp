/*
 * Keeps preferences in a sorted in-memory map that lives and dies with the object.
 */
#include "engine/MemoryPrefStore.h"

namespace engine {

bool MemoryPrefStore::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void MemoryPrefStore::deleteKey(std::string_view key) {
    if (const auto it = values_.find(key); it != values_.end()) values_.erase(it);
}

void MemoryPrefStore::deleteAll() { values_.clear(); }

// Overwriting also replaces the stored type: after setFloat on the same key, getInt returns its
// default.
void MemoryPrefStore::setInt(std::string_view key, int32_t value) { values_.insert_or_assign(std::string(key), value); }

void MemoryPrefStore::setFloat(std::string_view key, float value) { values_.insert_or_assign(std::string(key), value); }

void MemoryPrefStore::setString(std::string_view key, std::string_view value) {
    values_.insert_or_assign(std::string(key), std::string(value));
}

std::optional<PrefValue> MemoryPrefStore::get(std::string_view key) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

std::vector<std::string> MemoryPrefStore::keys() const {
    std::vector<std::string> out;
    out.reserve(values_.size());
    // The map iterates in key order, which gives the sorted result PrefStore promises.
    for (const auto& [k, v] : values_) out.push_back(k);
    return out;
}

PrefStoreStatus MemoryPrefStore::status() const {
    if (offReason_.empty()) return {};
    // Every entry counts as unsaved, so a store holding three keys reports 3. Without an off
    // reason the status is the default, Saved.
    return {PrefStoreStatus::State::Off, offReason_, values_.size()};
}

}  // namespace engine
