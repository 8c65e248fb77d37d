// The SQLite preference store: values survive a kill -9 in the middle of a write stream (never
// torn, never behind what was committed), a broken or locked file is set aside without stopping
// the game, types and odd keys round-trip.
#include "platform/SqlitePrefStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <iterator>
#include <thread>

#include "engine/Log.h"
#include "engine/MemoryPrefStore.h"
#include "support/FaultVfs.h"

using namespace engine;
using platform::SqlitePrefStore;
namespace fs = std::filesystem;

namespace {

class SqlitePrefStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("pd_prefs_" + std::to_string(getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = (dir / "prefs.db").string();
        Log::clearSinks();
        Log::addSink(sink);
    }
    void TearDown() override {
        Log::clearSinks();
        Log::addSink(std::make_shared<StderrSink>());
        fs::remove_all(dir);
    }
    // Database files set aside ("prefs.db.corrupt-<stamp>"), without their -wal/-shm companions.
    std::vector<fs::path> setAside() const {
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(dir)) {
            const auto name = e.path().filename().string();
            const bool companion = name.ends_with("-wal") || name.ends_with("-shm");
            if (name.rfind("prefs.db.corrupt-", 0) == 0 && !companion) out.push_back(e.path());
        }
        return out;
    }

    fs::path dir;
    std::string path;
    std::shared_ptr<MemorySink> sink = std::make_shared<MemorySink>();
};

// A value for write i whose every byte depends on i, 6..40 KB so one write spans many pages.
std::string payload(int i) {
    const size_t length = 6000 + static_cast<size_t>(i * 7919 % 34000);
    std::string s = "v" + std::to_string(i) + ":";
    uint32_t x = static_cast<uint32_t>(i) * 2654435761u + 1;
    while (s.size() < length) {
        x = x * 1664525u + 1013904223u;
        s += static_cast<char>('a' + (x >> 24) % 26);
    }
    return s;
}

// The write index a payload came from, or -1 if it is not exactly payload(i) for any i.
int payloadIndex(const std::string& s) {
    if (s.size() < 3 || s[0] != 'v') return -1;
    const int i = std::atoi(s.c_str() + 1);
    return payload(i) == s ? i : -1;
}

// Both store kinds must behave the same for the plain key/value contract.
void exerciseContract(PrefStore& store) {
    store.setInt("coins", 120);
    store.setInt("min", INT32_MIN);
    store.setFloat("volume", 0.35f);
    store.setFloat("tiny", 1.17549435e-38f);
    store.setString("name", "Mia");
    store.setString("empty", "");
    EXPECT_EQ(store.getInt("coins"), 120);
    EXPECT_EQ(store.getInt("min"), INT32_MIN);
    EXPECT_EQ(store.getFloat("volume"), 0.35f);
    EXPECT_EQ(store.getFloat("tiny"), 1.17549435e-38f);
    EXPECT_EQ(store.getString("name"), "Mia");
    EXPECT_TRUE(store.hasKey("empty"));
    EXPECT_EQ(store.getString("empty", "default"), "");
    // Another type reads as the default.
    EXPECT_EQ(store.getInt("name", -1), -1);
    EXPECT_EQ(store.getFloat("coins", 2.5f), 2.5f);
    EXPECT_EQ(store.getString("coins", "none"), "none");
    EXPECT_EQ(store.getInt("missing", 7), 7);
    // Retyping a key replaces it.
    store.setString("coins", "lots");
    EXPECT_EQ(store.getInt("coins", -1), -1);
    EXPECT_EQ(store.getString("coins"), "lots");
    store.deleteKey("coins");
    store.deleteKey("never there");
    EXPECT_FALSE(store.hasKey("coins"));
    EXPECT_EQ(store.keys(), (std::vector<std::string>{"empty", "min", "name", "tiny", "volume"}));
    store.deleteAll();
    EXPECT_TRUE(store.keys().empty());
}

}  // namespace

TEST_F(SqlitePrefStoreTest, SameContractAsTheMemoryStore) {
    MemoryPrefStore memory;
    exerciseContract(memory);
    auto store = SqlitePrefStore::open(path);
    exerciseContract(*store);
    EXPECT_FALSE(store->inMemory());
    EXPECT_TRUE(sink->lines.empty());
}

TEST_F(SqlitePrefStoreTest, ValuesAndTypesSurviveReopening) {
    const std::string nul("a\0b", 3);
    {
        auto store = SqlitePrefStore::open(path);
        store->setInt("coins", -2147483647 - 1);
        store->setInt("max", 2147483647);
        store->setFloat("volume", 0.1f);
        store->setFloat("neg", -123456.789f);
        store->setString("text", "42");  // digits stay a string
        store->setString("withNul", nul);
        store->setString("gone", "x");
        store->deleteKey("gone");
    }
    auto store = SqlitePrefStore::open(path);
    EXPECT_EQ(store->get("coins"), PrefValue(int32_t{-2147483647 - 1}));
    EXPECT_EQ(store->get("max"), PrefValue(int32_t{2147483647}));
    EXPECT_EQ(store->get("volume"), PrefValue(0.1f));
    EXPECT_EQ(store->get("neg"), PrefValue(-123456.789f));
    EXPECT_EQ(store->get("text"), PrefValue(std::string("42")));
    EXPECT_EQ(store->getString("withNul"), nul);
    EXPECT_FALSE(store->hasKey("gone"));
    store->deleteAll();
    store.reset();
    EXPECT_TRUE(SqlitePrefStore::open(path)->keys().empty());
}

TEST_F(SqlitePrefStoreTest, UnicodeAndSqlLookingKeysAreStoredLiterally) {
    const std::vector<std::pair<std::string, std::string>> pairs = {
        {"人形の名前", "さくら 🌸"},
        {"robe_été", "bleu «ciel»"},
        {"it's", "O'Brien"},
        {"\"quoted\"", "\"\""},
        {"k'); DROP TABLE prefs; --", "1'); DELETE FROM prefs; --"},
        {"% _ * ?", "%"},
        {"", "empty key"},
    };
    {
        auto store = SqlitePrefStore::open(path);
        for (const auto& [k, v] : pairs) store->setString(k, v);
        store->setInt("after", 1);
    }
    auto store = SqlitePrefStore::open(path);
    EXPECT_EQ(store->keys().size(), pairs.size() + 1);
    for (const auto& [k, v] : pairs) {
        EXPECT_EQ(store->getString(k, "<missing>"), v) << k;
    }
    store->deleteKey("k'); DROP TABLE prefs; --");
    EXPECT_EQ(store->getInt("after"), 1);
    store.reset();
    EXPECT_EQ(SqlitePrefStore::open(path)->keys().size(), pairs.size());
}

TEST_F(SqlitePrefStoreTest, GarbageFileIsKeptAsideAndTheGameStartsEmpty) {
    const std::string garbage(5000, '\x7f');
    { std::ofstream(path, std::ios::binary) << garbage; }
    { std::ofstream(path + "-wal", std::ios::binary) << "not a wal"; }
    auto store = SqlitePrefStore::open(path);
    ASSERT_NE(store, nullptr);
    EXPECT_FALSE(store->inMemory());
    EXPECT_EQ(store->path(), path);
    EXPECT_TRUE(store->keys().empty());
    store->setInt("fresh", 1);

    const auto aside = setAside();
    ASSERT_EQ(aside.size(), 1u);
    const auto contents = [](const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    EXPECT_EQ(contents(aside[0]), garbage);
    EXPECT_EQ(contents(aside[0].string() + "-wal"), "not a wal");  // its journal went with it
    ASSERT_EQ(sink->count("[error]"), 1u);
    EXPECT_TRUE(sink->contains(path));
    EXPECT_TRUE(sink->contains(aside[0].string()));

    store.reset();
    EXPECT_EQ(SqlitePrefStore::open(path)->getInt("fresh"), 1);
}

TEST_F(SqlitePrefStoreTest, DamagedPagesInsideAValidFileAreCaughtToo) {
    {
        auto store = SqlitePrefStore::open(path);
        for (int i = 0; i < 300; ++i) store->setString("key" + std::to_string(i), payload(i).substr(0, 500));
        store->flush();
    }
    fs::remove(path + "-wal");
    fs::remove(path + "-shm");
    {
        std::fstream f(path, std::ios::binary | std::ios::in | std::ios::out);
        f.seekp(4096);  // pages 2 to 4 (headers included); the file header stays valid
        const std::string noise(3 * 4096, '\x55');
        f.write(noise.data(), static_cast<std::streamsize>(noise.size()));
    }
    auto store = SqlitePrefStore::open(path);
    EXPECT_EQ(setAside().size(), 1u);
    EXPECT_TRUE(store->keys().empty());
    EXPECT_EQ(sink->count("[error]"), 1u);
}

TEST_F(SqlitePrefStoreTest, ADatabaseHeldByAnotherWriterIsLeftAloneAndTheSessionRunsInMemory) {
    { SqlitePrefStore::open(path)->setInt("old", 5); }
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &holder), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    auto store = SqlitePrefStore::open(path);
    EXPECT_TRUE(store->inMemory());
    EXPECT_EQ(store->getInt("old"), 5);  // played on the file's contents
    store->setInt("new", 1);
    EXPECT_EQ(store->getInt("new"), 1);
    EXPECT_EQ(store->status().state, PrefStoreStatus::State::Retrying);
    EXPECT_TRUE(setAside().empty());  // the other program's file stays where it is
    EXPECT_EQ(sink->count("[error]"), 1u);
    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    EXPECT_TRUE(store->retry());  // the other program let go: the waiting change is written
    store.reset();
    auto again = SqlitePrefStore::open(path);
    EXPECT_EQ(again->getInt("old"), 5);  // nothing of the file was lost
    EXPECT_EQ(again->getInt("new"), 1);
}

TEST_F(SqlitePrefStoreTest, AnUnwritablePlaceFallsBackToMemory) {
    // A regular file where the folder should be: nothing can be created under it.
    { std::ofstream(dir / "blocker") << "x"; }
    auto store = SqlitePrefStore::open((dir / "blocker" / "prefs.db").string());
    EXPECT_TRUE(store->inMemory());
    store->setString("still", "works");
    EXPECT_EQ(store->getString("still"), "works");
    EXPECT_TRUE(sink->contains("memory"));
}

TEST_F(SqlitePrefStoreTest, KilledMidStreamLeavesWholeValuesAndNothingCommittedIsLost) {
    // Each round a child streams writes (counter "k" = i, then "s" = payload(i)) and tells us
    // after each committed counter; we kill -9 it at an arbitrary point and check the file.
    int lastSeen = -1;
    for (int round = 0; round < 3; ++round) {
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            Log::clearSinks();
            auto store = SqlitePrefStore::open(path);
            const int start = store->getInt("k", -1) + 1;
            for (int i = start;; ++i) {
                if (i - start > 500000) _exit(4);  // never outlive a parent that stopped reading
                store->setInt("k", i);
                if (write(pipeFds[1], &i, sizeof i) != sizeof i) _exit(3);
                store->setString("s", payload(i));
                store->setString("tail" + std::to_string(i % 5), payload(i).substr(0, 100));
            }
        }
        close(pipeFds[1]);
        int committed = -1, value = 0;
        const int killAfter = lastSeen + 150 + round * 97;
        while (committed < killAfter && read(pipeFds[0], &value, sizeof value) == sizeof value) committed = value;
        kill(child, SIGKILL);
        while (read(pipeFds[0], &value, sizeof value) == sizeof value) committed = value;  // reported before death
        close(pipeFds[0]);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "child ended on its own, status " << status;

        auto store = SqlitePrefStore::open(path);
        EXPECT_EQ(setAside().size(), 0u) << "round " << round;
        const int k = store->getInt("k", -1);
        ASSERT_GE(k, committed) << "a committed counter was lost, round " << round;
        ASSERT_GT(k, lastSeen) << "round " << round;
        const int s = payloadIndex(store->getString("s"));
        ASSERT_GE(s, 0) << "torn string, round " << round;
        EXPECT_TRUE(s == k || s == k - 1) << "s from write " << s << " next to counter " << k;
        for (int t = 0; t < 5; ++t) {
            const auto tail = store->getString("tail" + std::to_string(t));
            if (!tail.empty()) {
                EXPECT_EQ(tail, payload(std::atoi(tail.c_str() + 1)).substr(0, 100));
            }
        }
        lastSeen = k;
    }
    // Still a working store afterwards.
    {
        auto store = SqlitePrefStore::open(path);
        store->setInt("k", -7);
    }
    EXPECT_EQ(SqlitePrefStore::open(path)->getInt("k"), -7);
    EXPECT_EQ(sink->count("[error]"), 0u);
}

// --- a disk that cannot take writes is not a damaged file -----------------------------

namespace {

using testing_support::DiskFull;
using testing_support::FaultVfs;

SqlitePrefStore::Options faulty() {
    FaultVfs::install();
    SqlitePrefStore::Options o;
    o.vfs = FaultVfs::kName;
    o.checkInBackground = false;
    return o;
}

std::string fileBytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

// A full disk at start-up used to fail the WAL set-up, which moved a healthy profile aside as
// "corrupt" and started the game empty for good.
TEST_F(SqlitePrefStoreTest, AFullDiskAtStartKeepsTheFilePlaysOnItsContentsAndWritesLater) {
    {
        auto store = SqlitePrefStore::open(path);
        store->setInt("keyCoin", 420);
        store->setString("keyUserData", "{\"listCharacters\":[]}");
    }
    const std::string before = fileBytes(path);
    std::unique_ptr<SqlitePrefStore> store;
    {
        DiskFull full;
        store = SqlitePrefStore::open(path, faulty());
        EXPECT_TRUE(setAside().empty());
        EXPECT_EQ(fileBytes(path), before);
        EXPECT_EQ(store->getInt("keyCoin"), 420);
        EXPECT_EQ(store->status().state, PrefStoreStatus::State::Retrying);
        EXPECT_FALSE(store->status().reason.empty());
        store->setInt("keyCoin", 500);
        store->setInt("keyCurrentCharacterIdCount", 1);
        EXPECT_EQ(store->status().unsaved, 2u);
        EXPECT_FALSE(store->retry());  // still full: nothing claims to be saved
        store->maintain();
        EXPECT_FALSE(store->status().saved());
        EXPECT_EQ(store->getInt("keyCoin"), 500);
    }
    store->maintain();  // space again
    EXPECT_TRUE(store->status().saved());
    EXPECT_EQ(store->status().unsaved, 0u);
    store.reset();
    auto reopened = SqlitePrefStore::open(path);
    EXPECT_EQ(reopened->getInt("keyCoin"), 500);
    EXPECT_EQ(reopened->getInt("keyCurrentCharacterIdCount"), 1);
    EXPECT_EQ(reopened->getString("keyUserData"), "{\"listCharacters\":[]}");
    EXPECT_TRUE(setAside().empty());
}

TEST_F(SqlitePrefStoreTest, AFreshFolderOnAFullDiskStartsEmptyAndSavesOnceItCan) {
    auto store = [&] {
        DiskFull full;
        auto s = SqlitePrefStore::open(path, faulty());
        s->setString("keyUsername", "Mia");
        EXPECT_FALSE(s->retry());
        return s;
    }();
    EXPECT_EQ(store->getString("keyUsername"), "Mia");
    EXPECT_TRUE(store->retry());
    store.reset();
    EXPECT_EQ(SqlitePrefStore::open(path)->getString("keyUsername"), "Mia");
    EXPECT_TRUE(setAside().empty());
}

// A save that failed while playing was only logged: the game went on as if saved and the doll
// was gone after a restart.
TEST_F(SqlitePrefStoreTest, AWriteThatFailsIsKeptInMemoryAndRetriedUntilItIsOnDisk) {
    auto store = SqlitePrefStore::open(path, faulty());
    store->setInt("kept", 1);
    store->setInt("gone", 2);
    {
        DiskFull full;
        store->setString("keyUserData", "doll 2");
        EXPECT_EQ(store->status().state, PrefStoreStatus::State::Retrying);
        store->deleteKey("gone");
        store->setInt("kept", 3);
        EXPECT_EQ(store->status().unsaved, 3u);
        EXPECT_EQ(store->getString("keyUserData"), "doll 2");
        EXPECT_FALSE(store->retry());
        EXPECT_EQ(sink->count("saving is paused"), 1u);  // said once, not per write
    }
    store->maintain();
    EXPECT_TRUE(store->status().saved());
    EXPECT_TRUE(sink->contains("saving resumed"));
    store.reset();
    auto reopened = SqlitePrefStore::open(path);
    EXPECT_EQ(reopened->getString("keyUserData"), "doll 2");
    EXPECT_EQ(reopened->getInt("kept"), 3);
    EXPECT_FALSE(reopened->hasKey("gone"));
}

TEST_F(SqlitePrefStoreTest, ChangesThatNeverReachedTheDiskAreReportedAtTheEnd) {
    auto store = SqlitePrefStore::open(path, faulty());
    DiskFull full;
    store->setInt("keyCoin", 9);
    store->flush();
    EXPECT_FALSE(store->status().saved());
    store.reset();
    EXPECT_TRUE(sink->contains("could not be written"));
}

TEST_F(SqlitePrefStoreTest, AReadOnlyStoreLoadsTheFileAndNeverWritesIt) {
    { SqlitePrefStore::open(path)->setInt("keyCoin", 7); }
    SqlitePrefStore::Options o;
    o.readOnly = true;
    o.readOnlyWhy = "another copy of the game is running";
    {
        auto store = SqlitePrefStore::open(path, o);
        EXPECT_EQ(store->getInt("keyCoin"), 7);
        store->setInt("keyCoin", 8);
        store->setInt("extra", 1);
        store->flush();
        EXPECT_EQ(store->status().state, PrefStoreStatus::State::Off);
        EXPECT_EQ(store->status().reason, "another copy of the game is running");
        EXPECT_FALSE(store->retry());
        EXPECT_EQ(store->getInt("keyCoin"), 8);
    }
    auto store = SqlitePrefStore::open(path);
    EXPECT_EQ(store->getInt("keyCoin"), 7);
    EXPECT_FALSE(store->hasKey("extra"));
}

// Damage in the key index alone passes the quick check at start-up; the game then wrote a
// second row for an existing key. The full check in the background finds it and the table is
// rebuilt with one row per key, the newest.
TEST_F(SqlitePrefStoreTest, IndexDamageIsFoundInTheBackgroundAndRepairedKeepingTheNewestRow) {
    {
        auto store = SqlitePrefStore::open(path);
        for (int i = 0; i < 30; i += 2) store->setInt("k" + std::string(i < 10 ? "0" : "") + std::to_string(i), i);
    }
    ASSERT_FALSE(fs::exists(path + "-wal"));
    int pageSize = 0, indexRoot = 0;
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_master WHERE type='index' AND tbl_name='prefs'", -1, &st,
                           nullptr);
        ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
        indexRoot = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
        sqlite3_prepare_v2(db, "PRAGMA page_size", -1, &st, nullptr);
        ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
        pageSize = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
        sqlite3_close(db);
    }
    {
        // "k10" becomes "k11" in the index only: still in order, so only the full check sees it.
        std::string bytes = fileBytes(path);
        const size_t page = static_cast<size_t>(indexRoot - 1) * static_cast<size_t>(pageSize);
        const size_t at = bytes.find("k10", page);
        ASSERT_TRUE(at != std::string::npos && at < page + static_cast<size_t>(pageSize));
        bytes[at + 2] = '1';
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
    auto store = SqlitePrefStore::open(path);
    ASSERT_TRUE(setAside().empty());  // the quick check passed
    ASSERT_EQ(store->getInt("k10"), 10);
    store->setInt("k10", 99);  // the damaged index misses the row: a second one is written
    for (int i = 0; i < 5000 && !store->integrityChecked(); ++i) {
        store->maintain();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(store->integrityChecked());
    EXPECT_EQ(setAside().size(), 1u);  // the damaged file kept as it was
    EXPECT_TRUE(sink->contains("rebuilt the table"));
    store->setInt("k12", 120);
    store.reset();

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    auto scalar = [&](const char* sql) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
        std::string out = sqlite3_step(st) == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(st, 0)) : "";
        sqlite3_finalize(st);
        return out;
    };
    EXPECT_EQ(scalar("PRAGMA integrity_check"), "ok");
    EXPECT_EQ(scalar("SELECT count(*) FROM prefs"), "15");
    EXPECT_EQ(scalar("SELECT count(*) FROM prefs WHERE key = 'k10'"), "1");
    EXPECT_EQ(scalar("SELECT value FROM prefs WHERE key = 'k10'"), "99");
    EXPECT_EQ(scalar("SELECT value FROM prefs WHERE key = 'k12'"), "120");
    sqlite3_close(db);
}
