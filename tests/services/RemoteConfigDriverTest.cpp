// The remote configuration played through the driver: the game started against
// scripts/config-server shows the spin price the server sends, and started again with the
// server stopped shows the same price from what the first run kept. The shipped template
// (assets/remote/template.json) is the server's document with one value changed.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "support/DriverClient.h"

using nlohmann::json;
using testing_support::DriverClient;
using testing_support::TempDir;

namespace {

// scripts/config-server on a free loopback port, serving `folder`; stopped by the destructor.
class ConfigServer {
public:
    explicit ConfigServer(const std::filesystem::path& folder) {
        int out[2];
        if (pipe(out) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            close(out[1]);
            const std::string script = std::string(PD_SOURCE_DIR) + "/scripts/config-server";
            const std::string dir = folder.string();
            execlp("python3", "python3", script.c_str(), "--folder", dir.c_str(), "--port", "0", nullptr);
            _exit(127);
        }
        close(out[1]);
        // The first line is the address.
        char c;
        while (read(out[0], &c, 1) == 1 && c != '\n') url_ += c;
        close(out[0]);
    }
    ~ConfigServer() { stop(); }
    void stop() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
    }
    const std::string& url() const { return url_; }

private:
    pid_t pid_ = -1;
    std::string url_;
};

class RemoteConfigDriver : public ::testing::Test {
protected:
    json ok(const json& request) {
        auto a = game->send(request);
        EXPECT_TRUE(a.value("ok", false)) << request.dump() << " -> " << a.dump();
        return a;
    }
    void advance(double seconds) { ok({{"cmd", "advance"}, {"seconds", seconds}}); }
    size_t eventCount(const std::string& name) {
        std::ifstream in(data.path() / "analytics.jsonl");
        std::string line;
        size_t n = 0;
        while (std::getline(in, line)) {
            const json e = json::parse(line, nullptr, false);
            if (e.is_object() && e.value("name", "") == name) ++n;
        }
        return n;
    }
    // Plays frames until the fetch was answered (real time passes for the HTTP worker).
    bool untilAnswered(const char* event) {
        for (int i = 0; i < 200; ++i) {
            if (eventCount(event) > 0) return true;
            advance(0.1);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
    // Opens the spin wheel from the main menu and reads the price on its paid spin button
    // (hidden while the day's free ticket is there).
    std::string spinPriceShown() {
        auto a = ok({{"cmd", "tap"}, {"handler", "MainButtonBridge.OnSpinTapped"}});
        EXPECT_EQ(a["reached"], true);
        advance(1);
        const json paths = ok({{"cmd", "find"}, {"handler", "SpinPopup.StartSpin"}, {"all", true}})["paths"];
        if (paths.empty()) return "";
        const json price = game->send({{"cmd", "get"}, {"path", paths[0].get<std::string>() + "/Price"}});
        return price.value("text", "");
    }
    void start(const std::string& url) {
        game = std::make_unique<DriverClient>(data.path(), std::vector<std::string>{"--remote-config", url});
        ASSERT_TRUE(game->running());
    }

    TempDir data, served;
    std::unique_ptr<DriverClient> game;
};

TEST_F(RemoteConfigDriver, TheServedSpinPriceIsShownAndKeptForARunWithoutTheServer) {
    std::ifstream shipped(std::string(PD_SOURCE_ASSETS) + "/remote/template.json");
    json doc = json::parse(shipped, nullptr, false);
    ASSERT_TRUE(doc.is_object());
    doc["parameters"]["config_values"]["defaultValue"]["value"] = R"({"spin_price":300})";
    std::ofstream(served.path() / "template.json") << doc.dump();
    ConfigServer server(served.path());
    ASSERT_EQ(server.url().rfind("http://127.0.0.1:", 0), 0u) << server.url();

    start(server.url());
    ASSERT_TRUE(untilAnswered("remote_config_load_success"));
    advance(9);
    ASSERT_EQ(ok({{"cmd", "scene"}})["index"], 3);
    EXPECT_EQ(spinPriceShown(), "300");
    EXPECT_EQ(game->quit(), 0);

    // The server is gone: the next launch's fetch fails and the kept values still apply.
    server.stop();
    start(server.url());
    ASSERT_TRUE(untilAnswered("remote_config_load_failed"));
    advance(9);
    ASSERT_EQ(ok({{"cmd", "scene"}})["index"], 3);
    EXPECT_EQ(spinPriceShown(), "300");
    EXPECT_EQ(game->quit(), 0);
}

}  // namespace
