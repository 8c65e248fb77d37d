#include "platform/SqlitePrefStore.h"

#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "engine/Log.h"

namespace platform {

using engine::Log;
using engine::PrefValue;

namespace {

// Stored in the type column; the value column holds INTEGER, REAL or TEXT to match.
enum StoredType : int { kInt = 0, kFloat = 1, kString = 2 };

constexpr int kBusyTimeoutMs = 1000;

std::string stampNow() {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

// Moves path (and its -wal/-shm) to "<path>.corrupt-<timestamp>"; returns the new main name or
// empty if the main file could not be moved.
std::string moveAside(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::string target = path + ".corrupt-" + stampNow();
    for (int n = 2; fs::exists(target, ec) || fs::exists(target + "-wal", ec); ++n)
        target = path + ".corrupt-" + stampNow() + "-" + std::to_string(n);
    bool movedMain = false;
    if (fs::exists(path, ec)) {
        fs::rename(path, target, ec);
        movedMain = !ec;
        if (ec) Log::errorf("prefs: could not move ", path, " aside: ", ec.message());
    }
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        const std::string side = path + suffix;
        if (fs::exists(side, ec)) {
            fs::rename(side, target + suffix, ec);
            if (ec) fs::remove(side, ec);  // a stray -shm alone is harmless to lose
        }
    }
    return movedMain ? target : std::string();
}

bool exec(sqlite3* db, const char* sql, std::string& error) {
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        error = std::string(sql) + ": " + (message ? message : sqlite3_errstr(rc));
        sqlite3_free(message);
        return false;
    }
    return true;
}

// Runs a one-row text pragma ("PRAGMA journal_mode=WAL") and returns its answer.
bool pragmaText(sqlite3* db, const char* sql, std::string& answer, std::string& error) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
        const auto* text = sqlite3_column_text(stmt, 0);
        answer = text ? reinterpret_cast<const char*>(text) : "";
        rc = SQLITE_OK;
    }
    if (rc != SQLITE_OK && rc != SQLITE_DONE) error = std::string(sql) + ": " + sqlite3_errmsg(db);
    sqlite3_finalize(stmt);
    return rc == SQLITE_OK || rc == SQLITE_DONE;
}

bool bindKey(sqlite3_stmt* stmt, int index, std::string_view key) {
    return sqlite3_bind_text(stmt, index, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT) == SQLITE_OK;
}

}  // namespace

std::unique_ptr<SqlitePrefStore> SqlitePrefStore::open(const std::string& path) {
    std::unique_ptr<SqlitePrefStore> store(new SqlitePrefStore());
    std::string error;
    if (store->attach(path, error)) return store;
    // Held by another copy of the game: the file is fine, so leave it alone (moving it would
    // pull it from under its owner) and keep this session's preferences in memory.
    if (store->lastOpenBusy_) {
        store->detach();
        Log::errorf("prefs: database ", path, " is held by another program (", error,
                    "); left it untouched, preferences this session are kept in memory only");
        std::string memError;
        if (!store->attach(":memory:", memError)) store->detach();
        store->path_.clear();
        return store;
    }
    // Move the files while the connection is still open: closing it first would let SQLite
    // delete the -wal we want to keep with the broken file.
    const std::string aside = moveAside(path);
    store->detach();

    if (!aside.empty())
        Log::errorf("prefs: database ", path, " could not be used (", error, "); kept it as ", aside,
                    " and started with empty preferences");
    else
        Log::errorf("prefs: database ", path, " could not be used (", error, "); starting with empty preferences");

    std::string retryError;
    if (store->attach(path, retryError)) return store;
    store->detach();
    Log::errorf("prefs: cannot create ", path, " (", retryError, "); preferences this session are kept in memory only");
    if (!store->attach(":memory:", retryError)) store->detach();  // then the cache alone carries the session
    store->path_.clear();
    return store;
}

bool SqlitePrefStore::attach(const std::string& path, std::string& error) {
    lastOpenBusy_ = false;
    const bool ok = attachImpl(path, error);
    if (!ok && db_) {
        const int code = sqlite3_extended_errcode(db_) & 0xff;
        lastOpenBusy_ = lastOpenBusy_ || code == SQLITE_BUSY || code == SQLITE_LOCKED;
    }
    return ok;
}

bool SqlitePrefStore::attachImpl(const std::string& path, std::string& error) {
    cache_.clear();
    if (path != ":memory:") {
        std::error_code ec;
        const auto parent = std::filesystem::path(path).parent_path();
        if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    }
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
    if (const int rc = sqlite3_open_v2(path.c_str(), &db_, flags, nullptr); rc != SQLITE_OK) {
        error = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        return false;
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);

    std::string mode;
    if (!pragmaText(db_, "PRAGMA journal_mode=WAL", mode, error)) return false;
    if (path != ":memory:" && mode != "wal") {
        error = "journal_mode is " + mode + ", not wal";
        return false;
    }
    // NORMAL: in WAL mode a commit is safe from a process crash or kill; only a power cut can
    // lose the latest commits. FULL would sync on every write and cost milliseconds on phones.
    if (!exec(db_, "PRAGMA synchronous=NORMAL", error)) return false;
    std::string check;
    if (!pragmaText(db_, "PRAGMA quick_check", check, error)) return false;
    if (check != "ok") {
        error = "integrity check: " + check;
        return false;
    }
    if (!exec(db_, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, type INTEGER NOT NULL, value)", error))
        return false;
    // Proves we can write: another process holding the database fails here after the timeout.
    if (!exec(db_, "BEGIN IMMEDIATE; COMMIT", error)) {
        const int code = sqlite3_extended_errcode(db_) & 0xff;
        lastOpenBusy_ = code == SQLITE_BUSY || code == SQLITE_LOCKED;
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }

    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, type, value FROM prefs", -1, &select, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db_);
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        std::string key(keyText ? keyText : "", static_cast<size_t>(sqlite3_column_bytes(select, 0)));
        switch (sqlite3_column_int(select, 1)) {
            case kInt:
                cache_.insert_or_assign(std::move(key), static_cast<int32_t>(sqlite3_column_int(select, 2)));
                break;
            case kFloat:
                cache_.insert_or_assign(std::move(key), static_cast<float>(sqlite3_column_double(select, 2)));
                break;
            case kString: {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 2));
                cache_.insert_or_assign(std::move(key),
                                        std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(select, 2))));
                break;
            }
            default: Log::warningf("prefs: ignoring key '", key, "' with unknown type in ", path); break;
        }
    }
    sqlite3_finalize(select);
    if (rc != SQLITE_DONE) {
        error = std::string("reading prefs: ") + sqlite3_errmsg(db_);
        return false;
    }

    const auto prepare = [&](const char* sql, sqlite3_stmt** stmt) {
        if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr) == SQLITE_OK) return true;
        error = std::string(sql) + ": " + sqlite3_errmsg(db_);
        return false;
    };
    if (!prepare("INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
                 "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                 &upsert_) ||
        !prepare("DELETE FROM prefs WHERE key = ?1", &remove_) || !prepare("DELETE FROM prefs", &removeAll_))
        return false;
    path_ = path;
    return true;
}

void SqlitePrefStore::detach() {
    for (sqlite3_stmt** stmt : {&upsert_, &remove_, &removeAll_}) {
        sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
    cache_.clear();
}

SqlitePrefStore::~SqlitePrefStore() { detach(); }

void SqlitePrefStore::reportFailure(const char* what, std::string_view key) const {
    Log::errorf("prefs: ", what, " '", key, "' failed in ", path_.empty() ? std::string("memory") : path_, ": ",
                db_ ? sqlite3_errmsg(db_) : "no database");
}

bool SqlitePrefStore::hasKey(std::string_view key) const { return cache_.find(key) != cache_.end(); }

std::optional<PrefValue> SqlitePrefStore::get(std::string_view key) const {
    const auto it = cache_.find(key);
    if (it == cache_.end()) return std::nullopt;
    return it->second;
}

std::vector<std::string> SqlitePrefStore::keys() const {
    std::vector<std::string> out;
    out.reserve(cache_.size());
    for (const auto& entry : cache_) out.push_back(entry.first);
    return out;
}

void SqlitePrefStore::write(std::string_view key, const PrefValue& value) {
    // The game keeps the value for this session even if the disk refuses it.
    if (auto it = cache_.find(key); it != cache_.end())
        it->second = value;
    else
        cache_.emplace(std::string(key), value);
    if (!upsert_) return;

    bool ok = bindKey(upsert_, 1, key);
    if (const auto* i = std::get_if<int32_t>(&value)) {
        ok = ok && sqlite3_bind_int(upsert_, 2, kInt) == SQLITE_OK && sqlite3_bind_int(upsert_, 3, *i) == SQLITE_OK;
    } else if (const auto* f = std::get_if<float>(&value)) {
        ok = ok && sqlite3_bind_int(upsert_, 2, kFloat) == SQLITE_OK &&
             sqlite3_bind_double(upsert_, 3, static_cast<double>(*f)) == SQLITE_OK;
    } else {
        const auto& s = std::get<std::string>(value);
        ok = ok && sqlite3_bind_int(upsert_, 2, kString) == SQLITE_OK &&
             sqlite3_bind_text(upsert_, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC) == SQLITE_OK;
    }
    if (!ok || sqlite3_step(upsert_) != SQLITE_DONE) reportFailure("writing", key);
    sqlite3_reset(upsert_);
    sqlite3_clear_bindings(upsert_);
}

void SqlitePrefStore::setInt(std::string_view key, int32_t value) { write(key, PrefValue(value)); }
void SqlitePrefStore::setFloat(std::string_view key, float value) { write(key, PrefValue(value)); }
void SqlitePrefStore::setString(std::string_view key, std::string_view value) {
    write(key, PrefValue(std::string(value)));
}

void SqlitePrefStore::deleteKey(std::string_view key) {
    const auto it = cache_.find(key);
    if (it == cache_.end()) return;
    cache_.erase(it);
    if (!remove_) return;
    if (!bindKey(remove_, 1, key) || sqlite3_step(remove_) != SQLITE_DONE) reportFailure("deleting", key);
    sqlite3_reset(remove_);
    sqlite3_clear_bindings(remove_);
}

void SqlitePrefStore::deleteAll() {
    cache_.clear();
    if (!removeAll_) return;
    if (sqlite3_step(removeAll_) != SQLITE_DONE) reportFailure("deleting", "*");
    sqlite3_reset(removeAll_);
}

void SqlitePrefStore::flush() {
    if (!db_) return;
    if (sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) != SQLITE_OK)
        Log::warningf("prefs: checkpoint of ", path_, " failed: ", sqlite3_errmsg(db_));
}

}  // namespace platform
