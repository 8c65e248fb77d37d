/*
 * Keeps lock flags per doll in one in-memory map shared by all callers.
 */
#include "dollmaker/RandomLocks.h"

#include <map>

namespace RandomLocks {

namespace {
std::map<int, Locks>& table() {
    static std::map<int, Locks> t;
    return t;
}
}  // namespace

Locks ForDoll(int characterId) {
    // An unknown doll gets all-false locks, and asking adds no entry.
    auto it = table().find(characterId);
    return it == table().end() ? Locks{} : it->second;
}

void Remember(int characterId, const Locks& locks) { table()[characterId] = locks; }

void ForgetAll() { table().clear(); }

}  // namespace RandomLocks
