/*
 * Answers reads from a map in memory and writes each change through to a SQLite table. When the
 * disk refuses, the store turns to Retrying: changed keys gather in unsaved_, a delete-all in
 * unsavedClear_, and flush(), maintain() or the destructor calls retry() to write them in one
 * transaction. Off means read-only and is not left again. A database found damaged on opening is
 * moved aside and replaced by a new one; damage found by the later full check is repaired by
 * rebuilding the table from its rows and the map.
 */
#include "platform/SqlitePrefStore.h"

#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <thread>

#include "engine/Log.h"

namespace platform {

using engine::Log;
using engine::PrefStoreStatus;
using engine::PrefValue;
using Rows = std::map<std::string, PrefValue, std::less<>>;

namespace {

// Stored in the type column; the value column holds INTEGER, REAL or TEXT to match.
enum StoredType : int { kInt = 0, kFloat = 1, kString = 2 };

// How long a connection waits for another one's lock before SQLite gives up with SQLITE_BUSY; a
// write may block its caller for that second.
constexpr int kBusyTimeoutMs = 1000;
// The value column has no declared type, so SQLite converts nothing: the string "12" stays TEXT
// and is not turned into a number.
constexpr const char* kCreateTable = "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, type INTEGER NOT NULL, value)";

// Local time in a form fit for file names: 4 March 2026, 09:15:00 gives "20260304-091500".
std::string stampNow() {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

// Finds a name not yet taken, adding "-2", "-3" and so on when two files are put aside within one
// second. A leftover "-wal" also counts as taken, since SQLite would pair it with a main file of
// that name.
std::string asideName(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::string target = path + ".corrupt-" + stampNow();
    for (int n = 2; fs::exists(target, ec) || fs::exists(target + "-wal", ec); ++n)
        target = path + ".corrupt-" + stampNow() + "-" + std::to_string(n);
    return target;
}

// Moves path (and its -wal/-shm) to "<path>.corrupt-<timestamp>"; returns the new main name or
// empty if the main file could not be moved.
std::string moveAside(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const std::string target = asideName(path);
    bool movedMain = false;
    if (fs::exists(path, ec)) {
        fs::rename(path, target, ec);
        movedMain = !ec;
        if (ec) Log::errorf("prefs: could not move ", path, " aside: ", ec.message());
    }
    // The side files take the new main name plus their suffix, because SQLite finds a write-ahead
    // log by name. They must also be gone before a fresh database is made under the old name.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        const std::string side = path + suffix;
        if (fs::exists(side, ec)) {
            fs::rename(side, target + suffix, ec);
            if (ec) fs::remove(side, ec);  // a stray -shm alone is harmless to lose
        }
    }
    return movedMain ? target : std::string();
}

// Copies path and its -wal to "<path>.corrupt-<timestamp>", leaving the originals in use.
std::string copyAside(const std::string& path) {
    namespace fs = std::filesystem;
    // The newest commits may be only in the "-wal" until a checkpoint, so the main file alone
    // could be an older state. Returns an empty name when the main file could not be copied.
    std::error_code ec;
    const std::string target = asideName(path);
    fs::copy_file(path, target, ec);
    if (ec) return {};
    if (fs::exists(path + "-wal", ec)) fs::copy_file(path + "-wal", target + "-wal", ec);
    return target;
}

// Runs one or more statements separated by semicolons and stops at the first that fails. SQLite
// allocates the message, so it is released with sqlite3_free, which accepts null.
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

// Runs a pragma and joins its answer rows with line feeds ("ok" for a passing check).
bool pragmaText(sqlite3* db, const char* sql, std::string& answer, std::string& error) {
    sqlite3_stmt* stmt = nullptr;
    answer.clear();
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    // The first pass enters on the SQLITE_OK of the prepare, later ones on SQLITE_ROW; SQLITE_DONE
    // or an error ends the loop. After an error the answer may hold some rows already, so callers
    // must look at the return value first.
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
        rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW) {
            const auto* text = sqlite3_column_text(stmt, 0);
            if (!answer.empty()) answer += '\n';
            answer += text ? reinterpret_cast<const char*>(text) : "";
        }
    }
    if (rc != SQLITE_DONE) error = std::string(sql) + ": " + sqlite3_errmsg(db);
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE;
}

// The length is passed because a string_view need not end in a zero byte. SQLITE_TRANSIENT makes
// SQLite copy the key, so it may go away after the call.
bool bindKey(sqlite3_stmt* stmt, int index, std::string_view key) {
    return sqlite3_bind_text(stmt, index, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT) == SQLITE_OK;
}

// Fills parameters 2 and 3, so a statement used with it must number type and value that way. Text
// is bound as SQLITE_STATIC, without a copy: the value has to stay unchanged until the statement
// has run and its bindings are cleared. A float survives the trip through double exactly.
bool bindValue(sqlite3_stmt* stmt, const PrefValue& value) {
    if (const auto* i = std::get_if<int32_t>(&value))
        return sqlite3_bind_int(stmt, 2, kInt) == SQLITE_OK && sqlite3_bind_int(stmt, 3, *i) == SQLITE_OK;
    if (const auto* f = std::get_if<float>(&value))
        return sqlite3_bind_int(stmt, 2, kFloat) == SQLITE_OK &&
               sqlite3_bind_double(stmt, 3, static_cast<double>(*f)) == SQLITE_OK;
    const auto& s = std::get<std::string>(value);
    return sqlite3_bind_int(stmt, 2, kString) == SQLITE_OK &&
           sqlite3_bind_text(stmt, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC) == SQLITE_OK;
}

// Every row of the prefs table, in row order so that of two rows with one key (a damaged
// index) the newer one wins.
int readRows(sqlite3* db, Rows& rows, const std::string& file) {
    // NOT INDEXED makes SQLite read the table itself instead of an index that may be wrong. With
    // "volume" = 5 in row 3 and "volume" = 7 in row 9, row 9 is read later and overwrites the
    // first, leaving 7. After an error rows may be partly filled.
    sqlite3_stmt* select = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs NOT INDEXED ORDER BY rowid", -1, &select, nullptr);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        // The byte count is asked for after the text, as SQLite wants it, and keeps keys that
        // contain zero bytes whole. A NULL key gives a length of 0 and so an empty string.
        std::string key(keyText ? keyText : "", static_cast<size_t>(sqlite3_column_bytes(select, 0)));
        switch (sqlite3_column_int(select, 1)) {
            case kInt:
                rows.insert_or_assign(std::move(key), static_cast<int32_t>(sqlite3_column_int(select, 2)));
                break;
            case kFloat:
                rows.insert_or_assign(std::move(key), static_cast<float>(sqlite3_column_double(select, 2)));
                break;
            case kString: {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 2));
                rows.insert_or_assign(std::move(key),
                                      std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(select, 2))));
                break;
            }
            default: Log::warningf("prefs: ignoring key '", key, "' with unknown type in ", file); break;
        }
    }
    sqlite3_finalize(select);
    // Turns the normal end of the rows into SQLITE_OK, so callers have one code for success.
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Null selects SQLite's default file layer. The pointer belongs to the options, which must outlive
// its use.
const char* vfsName(const SqlitePrefStore::Options& o) { return o.vfs.empty() ? nullptr : o.vfs.c_str(); }

}  // namespace

// The full check runs on a thread of its own with its own read-only connection.
struct SqlitePrefStore::IntegrityCheck {
    std::thread thread;
    // Set last by the thread, so the store can poll it without waiting; answer and error are read
    // under the mutex after that.
    std::atomic<bool> done{false};
    std::mutex mutex;
    std::string answer;  // "ok", the check's findings, or "" when the check could not run
    std::string error;
    // Joins, so the thread cannot outlive the object it writes to. Destroying a check that is
    // still running therefore waits for it to end.
    ~IntegrityCheck() {
        if (thread.joinable()) thread.join();
    }
};

std::unique_ptr<SqlitePrefStore> SqlitePrefStore::open(const std::string& path) { return open(path, Options{}); }

// Hands back a store on each path, whatever the state of the file; what went wrong shows in
// status(). Damage leads to a fresh database, other failures to a store that runs in memory and
// tries again later.
std::unique_ptr<SqlitePrefStore> SqlitePrefStore::open(const std::string& path, const Options& options) {
    std::unique_ptr<SqlitePrefStore> store(new SqlitePrefStore());
    store->path_ = path;
    store->options_ = options;
    std::string error;

    if (options.readOnly) {
        bool damaged = false;
        if (!store->loadReadOnly(error, damaged))
            Log::errorf("prefs: could not read ", path, " (", error, "); this session starts empty");
        // With Off set and no connection opened, changes live in memory only: retry() and
        // startWaiting() both leave this state as it is.
        store->state_ = PrefStoreStatus::State::Off;
        store->reason_ = options.readOnlyWhy.empty() ? "the preferences are open read-only" : options.readOnlyWhy;
        Log::errorf("prefs: ", path, " is read-only this session: ", store->reason_);
        return store;
    }

    Rows rows;
    Attach outcome = store->attach(path, rows, error);
    if (outcome == Attach::Ok) {
        store->cache_ = std::move(rows);
        return store;
    }
    if (outcome == Attach::Damaged) {
        // Move the files while the connection is still open: closing it first would let SQLite
        // delete the -wal we want to keep with the broken file.
        const std::string aside = moveAside(path);
        store->detach();
        if (!aside.empty())
            Log::errorf("prefs: database ", path, " is damaged (", error, "); kept it as ", aside,
                        " and started with empty preferences");
        else
            Log::errorf("prefs: database ", path, " is damaged (", error, "); starting with empty preferences");
        // Stays unused after success: the new file has no rows, and the cache is still empty.
        Rows fresh;
        std::string retryError;
        outcome = store->attach(path, fresh, retryError);
        if (outcome == Attach::Ok) return store;
        error = retryError;
    } else {
        // Healthy as far as we know, but not usable now: run on its contents, write later.
        store->detach();
        // The plain read may succeed where attach() failed, for instance on a full disk, because
        // attach() also demands a write.
        bool damaged = false;
        std::string readError;
        if (store->loadReadOnly(readError, damaged)) {
            Log::errorf("prefs: database ", path, " cannot be written now (", error, "); playing on its ",
                        store->cache_.size(), " saved values, changes are kept in memory and written when it can");
        } else if (damaged) {
            // Here the read, not attach(), found the damage. The file is moved now, so that the
            // next retry() creates a new one in its place.
            const std::string aside = moveAside(path);
            Log::errorf("prefs: database ", path, " is damaged (", readError, "); kept it as ",
                        aside.empty() ? std::string("is") : aside, ", starting with empty preferences");
        } else {
            Log::errorf("prefs: cannot use ", path, " (", error, "); preferences this session are kept in memory "
                        "and written when it can");
        }
    }
    store->startWaiting(error, false);  // said above
    return store;
}

SqlitePrefStore::Attach SqlitePrefStore::classify(int code) const {
    // The low byte of an extended code is the primary one: SQLITE_CORRUPT_INDEX is 779, and 779 &
    // 0xff is 11, SQLITE_CORRUPT. The callers here treat Busy and Unusable alike; only Damaged
    // makes them move the file.
    switch (code & 0xff) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: return Attach::Damaged;
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return Attach::Busy;
        default: return Attach::Unusable;
    }
}

// Opens the connection, proves that it is intact and writable, reads the rows and prepares the
// three statements, in that order. db_ must be null on entry. After a failure the connection may
// still be open: the caller has to call detach(), but for Damaged only after moving the files.
// rows is meaningful only with Ok.
SqlitePrefStore::Attach SqlitePrefStore::attach(const std::string& file, Rows& rows, std::string& error) {
    {
        std::error_code ec;
        const auto parent = std::filesystem::path(file).parent_path();
        // A failure here is not reported, since the open below then fails with its own message. A
        // bare file name has no parent to create.
        if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    }
    // Reads the code of the last failed call on the connection, so it must run before another call
    // replaces that code.
    const auto failed = [&] { return db_ ? classify(sqlite3_extended_errcode(db_)) : Attach::Unusable; };
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
    if (const int rc = sqlite3_open_v2(file.c_str(), &db_, flags, vfsName(options_)); rc != SQLITE_OK) {
        // SQLite usually returns a connection even when opening fails, and it holds the message;
        // it is null when there was no memory for one.
        error = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        return failed();
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);

    std::string mode;
    if (!pragmaText(db_, "PRAGMA journal_mode=WAL", mode, error)) return failed();
    if (mode != "wal") {
        error = "journal_mode is " + mode + ", not wal";
        return Attach::Unusable;
    }
    // NORMAL: in WAL mode a commit is safe from a process crash or kill; only a power cut can
    // lose the latest commits. FULL would sync on every write and cost milliseconds on phones.
    if (!exec(db_, "PRAGMA synchronous=NORMAL", error)) return failed();
    // The quick check reads every page but does not compare indexes with their tables; the
    // full check runs later in the background (maintain()).
    std::string check;
    if (!pragmaText(db_, "PRAGMA quick_check", check, error)) return failed();
    // A sound file answers with the single row "ok". Otherwise each row is a finding, and the
    // first is enough for the message.
    if (check != "ok") {
        error = "integrity check: " + check.substr(0, check.find('\n'));
        return Attach::Damaged;
    }
    if (!exec(db_, kCreateTable, error)) return failed();
    // Proves we can write: another process holding the database fails here after the timeout.
    if (!exec(db_, "BEGIN IMMEDIATE; COMMIT", error)) {
        const Attach why = failed();
        // BEGIN may have worked and COMMIT failed, which would leave a transaction open. The cause
        // is taken before this, because the rollback changes the connection's last error.
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return why;
    }
    if (const int rc = readRows(db_, rows, file); rc != SQLITE_OK) {
        error = std::string("reading prefs: ") + sqlite3_errmsg(db_);
        return failed();
    }

    const auto prepare = [&](const char* sql, sqlite3_stmt** stmt) {
        if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr) == SQLITE_OK) return true;
        error = std::string(sql) + ": " + sqlite3_errmsg(db_);
        return false;
    };
    // The upsert changes an existing row in place, so a key keeps its one row. The parameter
    // numbers match bindKey() with index 1 and bindValue().
    if (!prepare("INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
                 "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                 &upsert_) ||
        !prepare("DELETE FROM prefs WHERE key = ?1", &remove_) || !prepare("DELETE FROM prefs", &removeAll_))
        return failed();
    return Attach::Ok;
}

// Fills the cache through a connection of its own and leaves db_ alone. False with damaged unset
// means that there was no file or that it could not be read now; false with damaged set means its
// contents are broken. The cache is emptied first and filled only by a complete read.
bool SqlitePrefStore::loadReadOnly(std::string& error, bool& damaged) {
    damaged = false;
    cache_.clear();
    if (!std::filesystem::exists(path_)) {
        error = "no file yet";
        return false;
    }
    // First as a normal reader (sees the -wal); a disk too full for the shared-memory file
    // still lets the main file be read as it is.
    for (const char* query : {"?mode=ro", "?mode=ro&immutable=1"}) {
        sqlite3* db = nullptr;
        // Percent signs, '?' and '#' in a folder name must not be read as URI syntax.
        std::string escaped;
        for (char c : path_) {
            // Escapes the three characters as a percent sign and two hex digits: "a?b" becomes
            // "a%3Fb" and "50%" becomes "50%25". The buffer holds exactly those three characters
            // and the closing zero.
            if (c == '%' || c == '?' || c == '#') {
                char buf[4];
                std::snprintf(buf, sizeof buf, "%%%02X", static_cast<unsigned char>(c));
                escaped += buf;
            } else {
                escaped += c;
            }
        }
        // mode=ro still takes part in locking and needs the shared-memory file. immutable=1 makes
        // SQLite skip locks and the write-ahead log, hence the warning further down.
        const std::string name = "file:" + escaped + query;
        int rc = sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, vfsName(options_));
        Rows rows;
        std::string check;
        if (rc == SQLITE_OK) {
            sqlite3_extended_result_codes(db, 1);
            sqlite3_busy_timeout(db, kBusyTimeoutMs);
            if (!pragmaText(db, "PRAGMA quick_check", check, error)) {
                rc = sqlite3_extended_errcode(db);
            } else if (check != "ok") {
                damaged = true;
                error = "integrity check: " + check.substr(0, check.find('\n'));
            } else {
                rc = readRows(db, rows, path_);
                // A file without the table yet holds no values: nothing to load.
                if ((rc & 0xff) == SQLITE_ERROR) rc = SQLITE_OK;
            }
        }
        if (rc != SQLITE_OK && !damaged) {
            error = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
            damaged = classify(rc) == Attach::Damaged;
        }
        sqlite3_close_v2(db);
        // Damage ends the search at once, while other errors go on to the second query. If that
        // fails too, error holds its message.
        if (damaged) return false;
        if (rc == SQLITE_OK) {
            if (std::string(query).find("immutable") != std::string::npos)
                Log::warningf("prefs: read ", path_, " without its write-ahead log; changes of an interrupted "
                              "last run stay in that log until the file can be opened again");
            cache_ = std::move(rows);
            return true;
        }
    }
    return false;
}

// Finalizes the statements before closing their connection. SQLite accepts null in both calls, so
// this also cleans up after an attach() that stopped halfway. The null db_ it leaves tells retry()
// to open the file anew.
void SqlitePrefStore::detach() {
    for (sqlite3_stmt** stmt : {&upsert_, &remove_, &removeAll_}) {
        sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

SqlitePrefStore::~SqlitePrefStore() {
    // The last chance to save. If it succeeds, the count below is 0 and nothing is logged; a
    // read-only store stays silent, as its changes were not meant for the disk.
    if (state_ == PrefStoreStatus::State::Retrying) retry();
    const size_t lost = unsaved_.size() + (unsavedClear_ ? 1 : 0);
    if (lost > 0 && state_ != PrefStoreStatus::State::Off)
        Log::errorf("prefs: ", lost, " changes of this session could not be written to ", path_, " (", reason_, ")");
    // Waits for a running background check, which can take as long as reading the whole file.
    integrity_.reset();
    detach();
}

// Enters the waiting state. The pause is logged only on the way in, so repeated failures do not
// fill the log, while the reason is replaced each time.
void SqlitePrefStore::startWaiting(std::string reason, bool announce) {
    if (state_ == PrefStoreStatus::State::Off) return;
    if (announce && state_ != PrefStoreStatus::State::Retrying)
        Log::errorf("prefs: saving is paused: ", reason, "; changes are kept in memory and written when it can");
    state_ = PrefStoreStatus::State::Retrying;
    reason_ = std::move(reason);
}

PrefStoreStatus SqlitePrefStore::status() const {
    PrefStoreStatus s;
    s.state = state_;
    s.reason = reason_;
    // Counts waiting keys, with a delete-all as one more: a delete-all followed by two new keys
    // gives 3.
    s.unsaved = unsaved_.size() + (unsavedClear_ ? 1 : 0);
    return s;
}

bool SqlitePrefStore::hasKey(std::string_view key) const { return cache_.find(key) != cache_.end(); }

std::optional<PrefValue> SqlitePrefStore::get(std::string_view key) const {
    // The map's transparent comparison lets it search by string_view without building a string.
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

// Writes one key, or deletes it when value is null. Deleting a key that has no row also succeeds.
// The reset makes the statement ready for its next use, and clearing the bindings drops the
// uncopied pointer into the value's text, so both run after a failure too.
bool SqlitePrefStore::writeOne(std::string_view key, const PrefValue* value) {
    sqlite3_stmt* stmt = value ? upsert_ : remove_;
    if (!stmt) return false;
    const bool ok = bindKey(stmt, 1, key) && (!value || bindValue(stmt, *value)) && sqlite3_step(stmt) == SQLITE_DONE;
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return ok;
}

void SqlitePrefStore::write(std::string_view key, const PrefValue& value) {
    // The game keeps the value for this session even if the disk refuses it.
    auto it = cache_.find(key);
    if (it != cache_.end())
        it->second = value;
    else
        it = cache_.emplace(std::string(key), value).first;
    // While waiting, a change goes to memory only and does not touch the disk, so a blocked file
    // does not delay each write. Just the key is noted; its value is taken from the cache when it
    // is finally written.
    if (state_ != PrefStoreStatus::State::Saved || !db_) {
        unsaved_.insert(it->first);
        return;
    }
    // Outside a transaction SQLite commits the statement by itself, so a change that succeeds here
    // is already in the database.
    if (!writeOne(key, &it->second)) {
        unsaved_.insert(it->first);
        startWaiting(std::string("writing '") + std::string(key) + "': " + sqlite3_errmsg(db_));
    }
}

void SqlitePrefStore::setInt(std::string_view key, int32_t value) { write(key, PrefValue(value)); }
void SqlitePrefStore::setFloat(std::string_view key, float value) { write(key, PrefValue(value)); }
void SqlitePrefStore::setString(std::string_view key, std::string_view value) {
    write(key, PrefValue(std::string(value)));
}

// A key that is not in the cache is ignored. For one that is, a name in unsaved_ without a cache
// entry stands for a deletion still to be written.
void SqlitePrefStore::deleteKey(std::string_view key) {
    const auto it = cache_.find(key);
    if (it == cache_.end()) return;
    // Copied because erasing the entry destroys its key.
    std::string name = it->first;
    cache_.erase(it);
    if (state_ != PrefStoreStatus::State::Saved || !db_) {
        unsaved_.insert(std::move(name));
        return;
    }
    if (!writeOne(name, nullptr)) {
        // Uses the name for the reason before the next line moves it away.
        startWaiting("deleting '" + name + "': " + sqlite3_errmsg(db_));
        unsaved_.insert(std::move(name));
    }
}

void SqlitePrefStore::deleteAll() {
    cache_.clear();
    // Earlier waiting changes are pointless once everything goes. Keys set after this gather anew
    // and are written on top of the clear.
    unsaved_.clear();
    if (state_ != PrefStoreStatus::State::Saved || !db_) {
        unsavedClear_ = true;
        return;
    }
    const bool ok = sqlite3_step(removeAll_) == SQLITE_DONE;
    sqlite3_reset(removeAll_);
    if (!ok) {
        unsavedClear_ = true;
        startWaiting(std::string("deleting all: ") + sqlite3_errmsg(db_));
    }
}

// One transaction for everything that waits: all of it reaches the disk, or none.
bool SqlitePrefStore::writeWaiting() {
    std::string error;
    // IMMEDIATE takes the write lock at the start, so a busy database fails here before anything
    // has changed.
    if (!exec(db_, "BEGIN IMMEDIATE", error)) {
        reason_ = error;
        return false;
    }
    bool ok = true;
    // The clear must come before the keys. After deleteAll() and setInt("a", 1), the table is
    // emptied and then "a" is added; the other way round "a" would be lost.
    if (unsavedClear_) {
        ok = sqlite3_step(removeAll_) == SQLITE_DONE;
        sqlite3_reset(removeAll_);
    }
    for (auto it = unsaved_.begin(); ok && it != unsaved_.end(); ++it) {
        const auto cached = cache_.find(*it);
        ok = writeOne(*it, cached == cache_.end() ? nullptr : &cached->second);
    }
    if (ok) ok = exec(db_, "COMMIT", error);
    if (!ok) {
        // Read before the rollback, which would replace the message. unsaved_ is not touched here,
        // so a failed attempt can be repeated in full.
        reason_ = std::string("writing the waiting changes: ") + sqlite3_errmsg(db_);
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    return true;
}

// Tries to leave the waiting state: reconnects if needed, merges the file with this session's
// changes and writes what waits. True means that nothing is waiting any more; after false the
// changes are still noted for the next attempt.
bool SqlitePrefStore::retry() {
    if (state_ == PrefStoreStatus::State::Off) return false;
    if (state_ == PrefStoreStatus::State::Saved) return true;
    // After a single failed write the connection is still open, and the waiting changes are tried
    // on it first. Only when that fails is it closed, so the following attempt starts here.
    if (!db_) {
        Rows rows;
        std::string error;
        const Attach outcome = attach(path_, rows, error);
        if (outcome == Attach::Damaged) {
            // The file broke while we could not write it: keep it aside and write what this
            // session holds (everything loaded plus every change) into a fresh one.
            const std::string aside = moveAside(path_);
            detach();
            Log::errorf("prefs: database ", path_, " is damaged (", error, "); kept it as ", aside,
                        " and writing this session's values into a new one");
            // The new file is empty, so each cached key has to be written, not just the changed
            // ones, and there is nothing left to clear.
            for (const auto& entry : cache_) unsaved_.insert(entry.first);
            unsavedClear_ = false;
            rows.clear();
            if (attach(path_, rows, error) != Attach::Ok) {
                detach();
                reason_ = error;
                return false;
            }
        } else if (outcome != Attach::Ok) {
            detach();
            reason_ = error;
            return false;
        }
        // What the file holds, with this session's changes on top.
        if (!unsavedClear_) {
            // Needed when the file could not be read at the start. If it holds volume = 3 and lang
            // = 2 and the session has set volume to 5, the cache ends with 5 and 2. A key deleted
            // in the meantime is also in unsaved_ and so does not return.
            for (auto& [key, value] : rows)
                if (!unsaved_.count(key)) cache_.insert_or_assign(key, std::move(value));
        }
    }
    if (!writeWaiting()) {
        // Close and reopen on the next try: a disk that came back may need a fresh connection.
        detach();
        return false;
    }
    // Logged before the sets are cleared, as the count comes from them.
    Log::infof("prefs: saving resumed; ", unsaved_.size() + (unsavedClear_ ? 1 : 0), " waiting changes written to ",
               path_);
    unsaved_.clear();
    unsavedClear_ = false;
    state_ = PrefStoreStatus::State::Saved;
    reason_.clear();
    return true;
}

void SqlitePrefStore::flush() {
    if (state_ == PrefStoreStatus::State::Retrying) retry();
    if (!db_ || state_ != PrefStoreStatus::State::Saved) return;
    // Saved changes are already committed to the write-ahead log; this moves them into the main
    // file. PASSIVE does not wait for other connections and may leave part of the log for later. A
    // failure loses nothing, so it is only a warning.
    if (sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) != SQLITE_OK)
        Log::warningf("prefs: checkpoint of ", path_, " failed: ", sqlite3_errmsg(db_));
}

// --- the full integrity check -------------------------------------------------------

void SqlitePrefStore::maintain() {
    // Meant to be called again and again: the first call with a working connection starts the
    // check, later ones return at once until it is done, and one then deals with the result.
    // integrityHandled_ keeps it from running twice for one store.
    if (state_ == PrefStoreStatus::State::Retrying) retry();
    if (!options_.checkInBackground || integrityHandled_ || !db_ || state_ != PrefStoreStatus::State::Saved) return;
    if (!integrity_) {
        integrity_ = std::make_unique<IntegrityCheck>();
        IntegrityCheck* check = integrity_.get();
        const std::string file = path_;
        const std::string vfs = options_.vfs;
        // The thread gets copies of the path and file layer name and does not touch the store. The
        // raw pointer stays valid because integrity_ owns the object and joins the thread before
        // freeing it.
        check->thread = std::thread([check, file, vfs] {
            sqlite3* db = nullptr;
            std::string answer, error;
            if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, vfs.empty() ? nullptr : vfs.c_str()) ==
                SQLITE_OK) {
                sqlite3_busy_timeout(db, kBusyTimeoutMs);
                // A check that broke off may have left some rows; clearing them keeps the rule
                // that an empty answer means it could not run.
                if (!pragmaText(db, "PRAGMA integrity_check", answer, error)) answer.clear();
            } else {
                error = db ? sqlite3_errmsg(db) : "cannot open";
            }
            sqlite3_close_v2(db);
            std::lock_guard<std::mutex> lock(check->mutex);
            check->answer = answer;
            check->error = error;
            check->done = true;
        });
        return;
    }
    if (!integrity_->done) return;
    std::string answer, error;
    {
        // Copied out because the reset below destroys the object that holds them.
        std::lock_guard<std::mutex> lock(integrity_->mutex);
        answer = integrity_->answer;
        error = integrity_->error;
    }
    integrity_.reset();  // joins the finished thread
    integrityHandled_ = true;
    if (answer.empty()) {
        Log::warningf("prefs: the full integrity check of ", path_, " could not run: ", error);
        return;
    }
    // Runs on the caller's thread, since the repair uses the store's own connection and cache.
    finishIntegrityCheck(answer);
}

void SqlitePrefStore::checkIntegrityNow() {
    // Waits for a background check that is still running and drops its answer; the check is then
    // made here, on the store's connection, and blocks until it has finished.
    integrity_.reset();
    integrityHandled_ = true;
    if (!db_) return;
    std::string answer, error;
    if (!pragmaText(db_, "PRAGMA integrity_check", answer, error)) {
        Log::warningf("prefs: the full integrity check of ", path_, " could not run: ", error);
        return;
    }
    finishIntegrityCheck(answer);
}

// True also after a check that could not run, so it says nothing about the result.
bool SqlitePrefStore::integrityChecked() const { return integrityHandled_; }

void SqlitePrefStore::finishIntegrityCheck(const std::string& answer) {
    if (answer == "ok") return;
    const std::string first = answer.substr(0, answer.find('\n'));
    // Copied before the repair, so the kept file still shows the damage. A failed copy does not
    // stop the repair; the log just says so.
    const std::string aside = copyAside(path_);
    std::string error;
    if (rebuildTable(error)) {
        Log::errorf("prefs: the full check of ", path_, " found damage (", first, "); rebuilt the table keeping one "
                    "row per key, the newest (", cache_.size(), " keys); the damaged file is kept as ",
                    aside.empty() ? std::string("(could not be copied)") : aside);
    } else {
        Log::errorf("prefs: the full check of ", path_, " found damage (", first, ") and the repair failed: ", error,
                    "; the damaged file is kept as ", aside.empty() ? std::string("(could not be copied)") : aside);
    }
}

// A damaged index lets a key exist twice; the rebuilt table holds one row per key: the newest
// row, then what this session holds (which was read in row order, so it agrees).
bool SqlitePrefStore::rebuildTable(std::string& error) {
    // Fills a second table and then swaps it in under the old name, all in one transaction, so a
    // failure leaves the old table in place. The copy goes in row order and REPLACE lets a later
    // row win, the same rule as in readRows().
    if (!exec(db_, "BEGIN IMMEDIATE", error)) return false;
    bool ok = exec(db_, "DROP TABLE IF EXISTS prefs_rebuilt", error) &&
              exec(db_, "CREATE TABLE prefs_rebuilt(key TEXT PRIMARY KEY, type INTEGER NOT NULL, value)", error) &&
              exec(db_, "INSERT OR REPLACE INTO prefs_rebuilt(key, type, value) "
                        "SELECT key, type, value FROM prefs NOT INDEXED ORDER BY rowid", error);
    if (ok) {
        // Keys this session deleted or changed: the session's view is the newest.
        sqlite3_stmt* put = nullptr;
        ok = sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO prefs_rebuilt(key, type, value) VALUES(?1, ?2, ?3)", -1,
                                &put, nullptr) == SQLITE_OK;
        // The whole cache is written over the copied rows, because the table may differ from it in
        // any key.
        for (auto it = cache_.begin(); ok && it != cache_.end(); ++it) {
            ok = bindKey(put, 1, it->first) && bindValue(put, it->second) && sqlite3_step(put) == SQLITE_DONE;
            sqlite3_reset(put);
            sqlite3_clear_bindings(put);
        }
        sqlite3_finalize(put);
        if (!ok) error = sqlite3_errmsg(db_);
    }
    if (ok) {
        // Keys in the table but not in the cache were deleted by this session, or had an unknown
        // type and were skipped on reading. They are collected first, so the table is not changed
        // while the query is still walking it.
        std::vector<std::string> gone;
        sqlite3_stmt* all = nullptr;
        if (sqlite3_prepare_v2(db_, "SELECT key FROM prefs_rebuilt", -1, &all, nullptr) == SQLITE_OK) {
            while (sqlite3_step(all) == SQLITE_ROW) {
                const auto* k = reinterpret_cast<const char*>(sqlite3_column_text(all, 0));
                std::string key(k ? k : "", static_cast<size_t>(sqlite3_column_bytes(all, 0)));
                if (!cache_.count(key)) gone.push_back(std::move(key));
            }
        }
        sqlite3_finalize(all);
        sqlite3_stmt* del = nullptr;
        ok = sqlite3_prepare_v2(db_, "DELETE FROM prefs_rebuilt WHERE key = ?1", -1, &del, nullptr) == SQLITE_OK;
        for (size_t i = 0; ok && i < gone.size(); ++i) {
            ok = bindKey(del, 1, gone[i]) && sqlite3_step(del) == SQLITE_DONE;
            sqlite3_reset(del);
        }
        sqlite3_finalize(del);
        if (!ok) error = sqlite3_errmsg(db_);
    }
    // The old statements name the old table: let them go before it does.
    for (sqlite3_stmt** stmt : {&upsert_, &remove_, &removeAll_}) {
        sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
    ok = ok && exec(db_, "DROP TABLE prefs", error) && exec(db_, "ALTER TABLE prefs_rebuilt RENAME TO prefs", error) &&
         exec(db_, "COMMIT", error);
    // Undoes the new table and the swap together, so the old prefs table remains usable.
    if (!ok) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    // The statements were dropped whether or not the swap worked, so they are prepared again in
    // both cases, for whichever table is now called prefs.
    const auto prepare = [&](const char* sql, sqlite3_stmt** stmt) {
        return sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr) == SQLITE_OK;
    };
    if (!prepare("INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
                 "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                 &upsert_) ||
        !prepare("DELETE FROM prefs WHERE key = ?1", &remove_) || !prepare("DELETE FROM prefs", &removeAll_)) {
        error = sqlite3_errmsg(db_);
        // Without its statements the store cannot write. It goes back to waiting with the whole
        // cache marked unsaved and the connection closed, so the next retry() opens the file
        // afresh and writes everything.
        startWaiting("preparing the rebuilt table: " + error);
        for (const auto& entry : cache_) unsaved_.insert(entry.first);
        detach();
        return false;
    }
    return ok;
}

}  // namespace platform
