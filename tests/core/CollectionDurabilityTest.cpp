// A collection save killed in the middle of a save stream: after reopening the store, the dolls
// document is one complete document (old or new), never a torn one.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "core/CollectionJson.h"
#include "core/CollectionStore.h"
#include "engine/Log.h"
#include "platform/SqlitePrefStore.h"

namespace fs = std::filesystem;

namespace {

// Forks a child that saves ever newer generations of the dolls document, kills it at different
// moments, then reopens the database and checks what survived. Each document holds 200 dolls that
// all carry their generation in the name, so a mixture of two saves would show.
UserDollData dollsOfGeneration(int generation) {
    UserDollData d;
    for (int i = 0; i < 200; ++i) {
        auto doll = std::make_shared<DollDecoreData>(i + 1, "doll " + std::to_string(generation));
        doll->hairR = 0.5f;
        d.listCharacters.push_back(doll);
    }
    return d;
}

}  // namespace

TEST(CollectionDurability, AKilledSaveStreamLeavesAWholeDocument) {
    const fs::path dir = fs::temp_directory_path() / ("pd_core_durable_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string path = (dir / "prefs.db").string();
    {
        // Generation 0 gives even an early kill a document to find. The scope closes the store
        // before the fork, because an SQLite connection must not be carried into a child process.
        auto store = platform::SqlitePrefStore::open(path);
        CollectionStore::save(*store, "keyUserData", dollsOfGeneration(0));
    }
    for (int round = 0; round < 3; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            engine::Log::clearSinks();
            auto store = platform::SqlitePrefStore::open(path);
            // Endless on purpose: the child must never return into the test runner, and ends only
            // by the signal.
            for (int g = 1;; ++g) CollectionStore::save(*store, "keyUserData", dollsOfGeneration(g));
        }
        // Waits 150, 220 and 290 ms, so the kills fall at different points of the stream.
        std::this_thread::sleep_for(std::chrono::milliseconds(150 + 70 * round));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // Confirms that the child was still running when killed and did not exit by itself.
        ASSERT_TRUE(WIFSIGNALED(status));

        auto store = platform::SqlitePrefStore::open(path);
        // A store held in memory would say nothing about the file.
        ASSERT_FALSE(store->inMemory());
        const std::string text = store->getString("keyUserData");
        auto dolls = collectionFromJson<UserDollData>(text);
        ASSERT_TRUE(dolls.has_value()) << "torn document of " << text.size() << " bytes";
        ASSERT_EQ(dolls->listCharacters.size(), 200u);
        const std::string name = dolls->listCharacters.front()->characterName;
        EXPECT_EQ(dolls->listCharacters.back()->characterName, name) << "one generation throughout";
        EXPECT_EQ(text, toJson(*dolls)) << "byte for byte the form it was written in";
    }
    fs::remove_all(dir);
}
