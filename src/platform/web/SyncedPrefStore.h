// SyncedPrefStore: the preference store of the browser build: SQLite in the player's folder
// (committed in memory before each call returns) whose every change also asks BrowserStorage to
// copy the folder into the browser's persistent storage. While that copy fails, the status says
// so: nothing is reported as saved that the browser has not stored.
#pragma once

#include <memory>

#include "engine/PrefStore.h"

namespace platform {

class SqlitePrefStore;

class SyncedPrefStore final : public engine::PrefStore {
public:
    explicit SyncedPrefStore(std::unique_ptr<SqlitePrefStore> store);
    ~SyncedPrefStore() override;

    bool hasKey(std::string_view key) const override;
    void deleteKey(std::string_view key) override;
    void deleteAll() override;
    void setInt(std::string_view key, int32_t value) override;
    void setFloat(std::string_view key, float value) override;
    void setString(std::string_view key, std::string_view value) override;
    std::optional<engine::PrefValue> get(std::string_view key) const override;
    std::vector<std::string> keys() const override;
    // Folds the journal into the file and copies the folder to the browser at once.
    void flush() override;
    engine::PrefStoreStatus status() const override;
    bool retry() override;
    void maintain() override;

    SqlitePrefStore& inner() { return *store_; }

private:
    void changed();
    std::unique_ptr<SqlitePrefStore> store_;
};

}  // namespace platform
