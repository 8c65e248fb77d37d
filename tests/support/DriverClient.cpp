/*
 * Runs the game as a forked child and talks to it over two pipes, one request and then one answer:
 * sendRaw writes a line and blocks in readLine until a full line comes back. The methods share
 * pid_, which is positive while a child is owned and returns to -1 once quit or kill has reaped
 * it; requests then give null without touching the pipes.
 */
#include "support/DriverClient.h"

#include <fstream>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <random>

namespace testing_support {

#ifndef PD_GAME_BINARY
#define PD_GAME_BINARY "paperdoll"
#endif

DriverClient::DriverClient(std::filesystem::path dataDir, std::vector<std::string> extraArgs, bool withTutorial) {
    // Scene tests play without interstitial, app-open, banner and native ads unless the test wrote
    // its own ad network settings: only rewarded videos fill (they are what rewards are paid by).
    const std::filesystem::path adSettings = dataDir / "test_ad_network.json";
    if (!std::filesystem::exists(adSettings)) {
        std::ofstream f(adSettings);
        f << kQuietAdSettings;
    }
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) return;
    std::vector<std::string> args{PD_GAME_BINARY, "--headless", "--driver", "--data", dataDir.string()};
    if (!withTutorial) args.push_back("--skip-tutorial");
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    pid_ = fork();
    if (pid_ == 0) {
        dup2(in[0], STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        close(in[0]);
        close(in[1]);
        close(out[0]);
        close(out[1]);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        // Reached only when execv fails. _exit skips the exit handlers and stream buffers copied
        // from the test process, and quit then returns 127.
        _exit(127);
    }
    // With the child's write end still open here, read would not report end of file after the game
    // exits, and readLine would block.
    close(in[0]);
    close(out[1]);
    toChild_ = in[1];
    fromChild_ = out[0];
    // A write to a game that has exited then fails with an error, which sendRaw turns into null,
    // instead of ending the test process.
    signal(SIGPIPE, SIG_IGN);
}

DriverClient::~DriverClient() {
    if (pid_ > 0) quit();
    if (toChild_ >= 0) close(toChild_);
    if (fromChild_ >= 0) close(fromChild_);
}

std::string DriverClient::readLine() {
    // Only the bytes read since the last look are searched: a big answer (the tree of a photo
    // with thousands of items) arrives in many chunks.
    size_t searched = 0;
    for (;;) {
        const auto nl = buffer_.find('\n', searched);
        // With "ab" buffered the next search starts at 2; once "c", a newline and "d" arrive, it
        // finds the newline at 3, returns "abc" and keeps "d" for the next call.
        searched = buffer_.size();
        if (nl != std::string::npos) {
            std::string line = buffer_.substr(0, nl);
            buffer_.erase(0, nl + 1);
            return line;
        }
        char chunk[65536];
        const ssize_t n = read(fromChild_, chunk, sizeof chunk);
        if (n <= 0) return {};
        buffer_.append(chunk, static_cast<size_t>(n));
    }
}

nlohmann::json DriverClient::sendRaw(const std::string& line) {
    if (pid_ <= 0) return nullptr;
    const std::string data = line + "\n";
    if (write(toChild_, data.data(), data.size()) != static_cast<ssize_t>(data.size())) return nullptr;
    const std::string answer = readLine();
    if (answer.empty()) return nullptr;
    return nlohmann::json::parse(answer, nullptr, false);
}

nlohmann::json DriverClient::send(const nlohmann::json& request) { return sendRaw(request.dump()); }

int DriverClient::quit() {
    if (pid_ <= 0) return -1;
    send({{"cmd", "quit"}});
    close(toChild_);
    toChild_ = -1;
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void DriverClient::kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
}

TempDir::TempDir(const std::string& prefix) {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() / (prefix + "-" + std::to_string(getpid()) + "-" + std::to_string(rd()));
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace testing_support
