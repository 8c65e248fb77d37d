// SqlitePrefStore: the player's preferences in an SQLite file (WAL mode). Every write is its own
// committed transaction before the call returns, so a crash or kill never loses or tears a value
// (a power cut may lose the last writes: the journal is not synced on every commit).
// Reads come from an in-memory copy. Main thread only.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/PrefStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class SqlitePrefStore : public engine::PrefStore {
public:
    // Never fails: a database that is corrupt or locked (busy for more than about a second) is
    // moved aside as "<name>.corrupt-<timestamp>" (with its -wal/-shm) and the store starts
    // empty at path; if even that fails it runs in memory. Both cases are logged as errors.
    static std::unique_ptr<SqlitePrefStore> open(const std::string& path);
    ~SqlitePrefStore() override;
    SqlitePrefStore(const SqlitePrefStore&) = delete;
    SqlitePrefStore& operator=(const SqlitePrefStore&) = delete;

    bool hasKey(std::string_view key) const override;
    void deleteKey(std::string_view key) override;
    void deleteAll() override;
    void setInt(std::string_view key, int32_t value) override;
    void setFloat(std::string_view key, float value) override;
    void setString(std::string_view key, std::string_view value) override;
    std::optional<engine::PrefValue> get(std::string_view key) const override;
    std::vector<std::string> keys() const override;
    // Folds the write-ahead log back into the main file (for app pause/quit). Writes are already
    // committed without it.
    void flush() override;

    // The file in use; empty when running in memory after a failure.
    const std::string& path() const { return path_; }
    bool inMemory() const { return path_.empty(); }

private:
    SqlitePrefStore() = default;
    // Opens, sets up and loads the file; false (with the reason in error) if it cannot be used.
    bool attach(const std::string& path, std::string& error);
    bool attachImpl(const std::string& path, std::string& error);
    void detach();
    void write(std::string_view key, const engine::PrefValue& value);
    void reportFailure(const char* what, std::string_view key) const;

    std::string path_;
    sqlite3* db_ = nullptr;
    bool lastOpenBusy_ = false;  // the last attach() failed because another program holds the file
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    sqlite3_stmt* removeAll_ = nullptr;
    std::map<std::string, engine::PrefValue, std::less<>> cache_;
};

}  // namespace platform
