/*
 * Passes preference calls to the SQLite store and, after a change, marks the browser's copy of the
 * folder as outdated. BrowserStorage copies it on a later tick(), or straight from flush() when no
 * copy is already running. status() and retry() combine the state of both layers.
 */
#include "platform/web/SyncedPrefStore.h"

#include "platform/SqlitePrefStore.h"
#include "platform/web/BrowserStorage.h"

namespace platform {

SyncedPrefStore::SyncedPrefStore(std::unique_ptr<SqlitePrefStore> store) : store_(std::move(store)) {}
// Defined here because the header only forward-declares SqlitePrefStore, and unique_ptr needs the
// complete type to delete it.
SyncedPrefStore::~SyncedPrefStore() = default;

void SyncedPrefStore::changed() { BrowserStorage::instance().markDirty(); }

bool SyncedPrefStore::hasKey(std::string_view key) const { return store_->hasKey(key); }
void SyncedPrefStore::deleteKey(std::string_view key) {
    store_->deleteKey(key);
    changed();
}
void SyncedPrefStore::deleteAll() {
    store_->deleteAll();
    changed();
}
void SyncedPrefStore::setInt(std::string_view key, int32_t value) {
    store_->setInt(key, value);
    changed();
}
void SyncedPrefStore::setFloat(std::string_view key, float value) {
    store_->setFloat(key, value);
    changed();
}
void SyncedPrefStore::setString(std::string_view key, std::string_view value) {
    store_->setString(key, value);
    changed();
}
std::optional<engine::PrefValue> SyncedPrefStore::get(std::string_view key) const { return store_->get(key); }
std::vector<std::string> SyncedPrefStore::keys() const { return store_->keys(); }

void SyncedPrefStore::flush() {
    store_->flush();
    // Marked first because flushNow() does nothing while the folder counts as clean.
    changed();
    BrowserStorage::instance().flushNow("a flush");
}

engine::PrefStoreStatus SyncedPrefStore::status() const {
    engine::PrefStoreStatus s = store_->status();
    const BrowserStorage& storage = BrowserStorage::instance();
    // A problem of the SQLite store keeps its own state and reason; only a saved state is lowered
    // to Retrying.
    if (s.saved() && storage.failing()) {
        s.state = engine::PrefStoreStatus::State::Retrying;
        s.reason = "the browser does not store the save right now (" + storage.lastError() + ")";
    }
    return s;
}

bool SyncedPrefStore::retry() {
    const bool inner = store_->retry();
    if (inner) changed();
    // failing() clears only when a copy succeeds, so this can return false although the SQLite
    // store has recovered.
    return inner && !BrowserStorage::instance().failing();
}

void SyncedPrefStore::maintain() { store_->maintain(); }

}  // namespace platform
