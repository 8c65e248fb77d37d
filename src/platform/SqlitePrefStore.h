// SqlitePrefStore: the player's preferences in an SQLite file (WAL mode). Every write is its own
// committed transaction before the call returns, so a crash or kill never loses or tears a value
// (a power cut may lose the last writes: the journal is not synced on every commit).
// Reads come from an in-memory copy. Main thread only (the background integrity check uses a
// connection of its own and hands its answer to the main thread).
//
// A damaged file and a file that cannot be used right now are different things:
// - damaged (not a database, a failed check): the file is moved aside as
//   "<name>.corrupt-<timestamp>" (with its -wal) and the store starts empty at the same path;
// - not usable now (disk full, no permission, held by another program): the file stays where it
//   is, its contents are loaded read-only, the game runs on them and every change waits in
//   memory (status() says Retrying); maintain() tries again and writes all waiting changes at
//   once when the disk takes them.
// A write that fails later (disk full while playing) is kept in memory the same way. Nothing is
// reported as saved that is not on disk.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/PrefStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class SqlitePrefStore : public engine::PrefStore {
public:
    struct Options {
        std::string vfs;           // SQLite VFS to open the file with; empty: the system's
        bool readOnly = false;     // load the contents and never write (status Off)
        std::string readOnlyWhy;   // the reason shown for a read-only store
        bool checkInBackground = true;  // maintain() runs the full integrity check once
    };

    // Never fails; see above. Every fallback is logged as an error.
    static std::unique_ptr<SqlitePrefStore> open(const std::string& path);
    static std::unique_ptr<SqlitePrefStore> open(const std::string& path, const Options& options);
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
    // Writes waiting changes, then folds the write-ahead log back into the main file (for app
    // pause/quit). Committed writes are safe without it.
    void flush() override;

    engine::PrefStoreStatus status() const override;
    // Attaches the file again if needed and writes every waiting change in one transaction.
    bool retry() override;
    // The slow chores, every few seconds on the main thread: retry() while changes wait, and
    // the full integrity check (started in the background on the first call; when it finds
    // damage the table is rebuilt keeping one row per key, the newest, and the damaged file
    // is kept aside).
    void maintain() override;
    // Runs the full integrity check now, on this thread, and repairs (tests).
    void checkIntegrityNow();
    // True once the background check has answered and its answer was handled.
    bool integrityChecked() const;

    // The file this store belongs to (also while its changes wait in memory).
    const std::string& path() const { return path_; }
    // True while no database is attached for writing: the session's changes live in memory.
    bool inMemory() const { return db_ == nullptr; }

private:
    enum class Attach { Ok, Damaged, Busy, Unusable };
    struct IntegrityCheck;

    SqlitePrefStore() = default;
    // Opens and sets up the file and reads its rows into `rows`; the outcome says whether a
    // failure means damage. error holds the reason.
    Attach attach(const std::string& file, std::map<std::string, engine::PrefValue, std::less<>>& rows,
                  std::string& error);
    Attach classify(int code) const;
    void detach();
    // Reads the rows of a file that cannot be opened for writing; false when damaged.
    bool loadReadOnly(std::string& error, bool& damaged);
    void write(std::string_view key, const engine::PrefValue& value);
    bool writeOne(std::string_view key, const engine::PrefValue* value);  // null: delete
    bool writeWaiting();
    void startWaiting(std::string reason, bool announce = true);
    void finishIntegrityCheck(const std::string& answer);
    bool rebuildTable(std::string& error);

    std::string path_;
    Options options_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    sqlite3_stmt* removeAll_ = nullptr;
    std::map<std::string, engine::PrefValue, std::less<>> cache_;

    engine::PrefStoreStatus::State state_ = engine::PrefStoreStatus::State::Saved;
    std::string reason_;
    std::set<std::string, std::less<>> unsaved_;  // keys changed (or deleted) but not on disk
    bool unsavedClear_ = false;                   // a deleteAll() that is not on disk yet
    std::unique_ptr<IntegrityCheck> integrity_;
    bool integrityHandled_ = false;
};

}  // namespace platform
