// DriverClient: starts the game binary headless under the automation driver and talks to it
// over pipes, one JSON line each way. Scene-level tests play the game through it.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace testing_support {

class DriverClient {
public:
    // The ad network settings a test gets unless its data folder already has test_ad_network.json.
    static constexpr const char* kQuietAdSettings =
        R"({"latency":0.5,"formats":{"interstitial":{"fill":0},"app_open":{"fill":0},"banner":{"fill":0},)"
        R"("native":{"fill":0}}})";

    // Extra arguments go to the game after "--headless --driver --data <dataDir>". A fresh
    // profile starts with the guided tutorial finished (--skip-tutorial) unless withTutorial.
    explicit DriverClient(std::filesystem::path dataDir, std::vector<std::string> extraArgs = {},
                          bool withTutorial = false);
    ~DriverClient();
    DriverClient(const DriverClient&) = delete;
    DriverClient& operator=(const DriverClient&) = delete;

    bool running() const { return pid_ > 0; }
    // Sends a request and waits for its answer (a JSON null when the game went away).
    nlohmann::json send(const nlohmann::json& request);
    nlohmann::json sendRaw(const std::string& line);
    // Sends quit and waits for the process; returns its exit status.
    int quit();
    // Kills the game at once (crash simulation).
    void kill();

private:
    std::string readLine();
    pid_t pid_ = -1;
    int toChild_ = -1, fromChild_ = -1;
    std::string buffer_;
};

// A fresh empty folder under the system temp dir, removed by the destructor.
class TempDir {
public:
    explicit TempDir(const std::string& prefix = "pdtest");
    ~TempDir();
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace testing_support
