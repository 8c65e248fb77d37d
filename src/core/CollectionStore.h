// CollectionStore: loads and stores the saved collections as JSON documents in the preference
// store. A document that cannot be read leaves the default collection in use, but its text is
// first kept under "<key>_unreadable_backup" (then "_2", "_3"... so an earlier backup is never
// overwritten; the same text is not kept twice) and logged with the key, so the next save
// cannot destroy the player's dolls or photos for good.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/CollectionJson.h"

namespace engine {
class PrefStore;
}

enum class LoadOutcome { Empty, Loaded, Unreadable };

struct CollectionLoad {
    LoadOutcome outcome = LoadOutcome::Empty;
    std::string key;        // the document's key
    std::string backupKey;  // where unreadable text was kept (empty otherwise)
};

namespace CollectionStore {

// The backup key under which unreadable text of `key` was (or would be) kept.
std::string backupKeyFor(const engine::PrefStore& store, std::string_view key, std::string_view text);
// Keeps unreadable text under a backup key; returns that key.
std::string preserveUnreadable(engine::PrefStore& store, std::string_view key, std::string_view text);

template <class T>
CollectionLoad load(engine::PrefStore& store, std::string_view key, std::string_view defaultText, T& into);

// Serializes and stores the collection at once.
template <class T>
void save(engine::PrefStore& store, std::string_view key, const T& data);

}  // namespace CollectionStore
