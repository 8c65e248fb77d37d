// The game binary against its environment: a second copy on the same data folder, a closed
// answer channel, headless shares, broken assets at start-up.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "support/DriverClient.h"

using nlohmann::json;
using testing_support::DriverClient;
using testing_support::TempDir;
namespace fs = std::filesystem;

namespace {

struct GameRun {
    int exitCode = -1;  // -1: ended by a signal
    int signal = 0;
    std::string output;  // stdout and stderr
};

// Runs the game to the end with the given arguments (after the binary's name).
GameRun runGame(const std::string& args) {
    GameRun r;
    const std::string command = std::string("'") + PD_GAME_BINARY + "' " + args + " 2>&1 < /dev/null";
    FILE* p = popen(command.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.output.append(buf, n);
    const int status = pclose(p);
    if (WIFEXITED(status)) r.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) r.signal = WTERMSIG(status);
    return r;
}

}  // namespace

// Two copies on one folder each made a doll with id 2 and one doll was lost.
TEST(Robustness, ASecondCopyOnTheSameDataFolderSaysSoAndLeavesTheFilesAlone) {
    TempDir data;
    DriverClient first(data.path());
    first.send({{"cmd", "advance"}, {"seconds", 2}});
    first.send({{"cmd", "prefs-set"}, {"key", "keyCurrentCharacterIdCount"}, {"int", 1}});
    const auto logBefore = fs::file_size(data.path() / "logs" / "game.log");

    const GameRun second = runGame("--headless --frames 30 --data '" + data.path().string() + "'");
    EXPECT_EQ(second.exitCode, 3) << second.output;
    EXPECT_NE(second.output.find("already running"), std::string::npos) << second.output;
    EXPECT_NE(second.output.find(data.path().string()), std::string::npos) << second.output;
    EXPECT_EQ(first.send({{"cmd", "prefs-get"}, {"key", "keyCurrentCharacterIdCount"}})["value"], 1);
    first.send({{"cmd", "advance"}, {"frames", 1}});
    EXPECT_EQ(fs::file_size(data.path() / "logs" / "game.log"), logBefore) << "the second copy wrote in the first's log";
    EXPECT_EQ(first.quit(), 0);

    // Once the first copy has ended, the folder is free again.
    const GameRun later = runGame("--headless --frames 5 --data '" + data.path().string() + "'");
    EXPECT_EQ(later.exitCode, 0) << later.output;
}

// Missing or garbled layouts gave a black window forever and exit code 0.
TEST(Robustness, MissingOrBrokenStartUpFilesEndAHeadlessRunWithTheFileNamed) {
    TempDir data, assets;
    fs::create_directories(assets.path() / "empty");
    // A copy of the layouts with one scene cut short, beside the real catalogue and texts.
    const fs::path broken = assets.path() / "broken";
    fs::create_directories(broken);
    fs::copy(fs::path(PD_SOURCE_ASSETS) / "layouts", broken / "layouts", fs::copy_options::recursive);
    for (const char* sub : {"catalogue", "text", "art", "anim", "audio"})
        if (fs::exists(fs::path(PD_SOURCE_ASSETS) / sub)) fs::create_directory_symlink(fs::path(PD_SOURCE_ASSETS) / sub, broken / sub);
    {
        const fs::path menu = broken / "layouts" / "Scenes" / "Main.json";
        const auto size = fs::file_size(menu);
        fs::resize_file(menu, size / 2);
    }
    struct Case {
        fs::path assets;
        std::string named;
    };
    const Case cases[] = {
        {assets.path() / "nowhere", "Scenes/Main.json is missing"},
        {assets.path() / "empty", "catalogue/DollConfig.json is missing"},
        {broken, "Main.json is not valid JSON"},
    };
    for (const auto& c : cases) {
        const GameRun run = runGame("--headless --frames 60 --data '" + data.path().string() + "' --assets '" +
                                    c.assets.string() + "'");
        EXPECT_EQ(run.exitCode, 4) << c.assets << "\n" << run.output;
        EXPECT_NE(run.output.find("cannot start"), std::string::npos) << run.output;
        EXPECT_NE(run.output.find(c.named), std::string::npos) << run.output;
    }
}

// A reader that closed its end of the answer pipe killed the game with SIGPIPE.
TEST(Robustness, AClosedAnswerChannelEndsTheRunInOrder) {
    TempDir data;
    int toGame[2], fromGame[2];
    ASSERT_EQ(pipe(toGame), 0);
    ASSERT_EQ(pipe(fromGame), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        dup2(toGame[0], 0);
        dup2(fromGame[1], 1);
        close(toGame[1]);
        close(fromGame[0]);
        const std::string dataArg = data.path().string();
        execl(PD_GAME_BINARY, PD_GAME_BINARY, "--headless", "--driver", "--data", dataArg.c_str(), nullptr);
        _exit(127);
    }
    close(toGame[0]);
    close(fromGame[1]);
    close(fromGame[0]);  // nobody reads the answers
    const std::string requests = "{\"cmd\":\"advance\",\"frames\":5}\n{\"cmd\":\"ping\"}\n{\"cmd\":\"ping\"}\n";
    ASSERT_EQ(write(toGame[1], requests.data(), requests.size()), static_cast<ssize_t>(requests.size()));
    int status = 0;
    waitpid(pid, &status, 0);
    close(toGame[1]);
    EXPECT_FALSE(WIFSIGNALED(status)) << "ended by signal " << WTERMSIG(status);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    std::ifstream log(data.path() / "logs" / "game.log");
    const std::string text((std::istreambuf_iterator<char>(log)), {});
    EXPECT_NE(text.find("stdout) is closed"), std::string::npos);
    EXPECT_NE(text.find("stopped after"), std::string::npos) << "the run did not end in order";
}

// Every share in a headless run started xdg-open.
TEST(Robustness, HeadlessSharesStartNoOutsideProgram) {
    TempDir data, bin;
    const fs::path marker = bin.path() / "opened";
    {
        std::ofstream script(bin.path() / "xdg-open");
        script << "#!/bin/sh\necho \"$@\" >> '" << marker.string() << "'\n";
    }
    fs::permissions(bin.path() / "xdg-open", fs::perms::owner_all);
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (bin.path().string() + ":" + oldPath).c_str(), 1);
    {
        DriverClient game(data.path(), {"--assets", PD_SOURCE_ASSETS});
        game.send({{"cmd", "advance"}, {"seconds", 8}});
        game.send({{"cmd", "tap"}, {"handler", "HomeController.OnDollMakerTapped"}});
        game.send({{"cmd", "advance"}, {"seconds", 3}});
        EXPECT_EQ(game.send({{"cmd", "scene"}})["index"], 2);
        for (int i = 0; i < 3; ++i) {
            game.send({{"cmd", "tap"}, {"handler", "DecoreSceneController.OnShareScreenshotTapped"}});
            game.send({{"cmd", "advance"}, {"seconds", 3}});
        }
        EXPECT_EQ(game.quit(), 0);
    }
    setenv("PATH", oldPath.c_str(), 1);
    EXPECT_FALSE(fs::exists(marker)) << "an outside program was started";
}
