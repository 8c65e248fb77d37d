// TestAdNetwork: the desktop's mobile ads SDK. It behaves like the real network so every path of
// the game's ad code runs on a computer:
//   - a load completes after a latency (game-loop time, unscaled), its result delivered from a
//     worker thread; whether it fills is decided per unit id by the settings (fill rate, or a
//     fixed failure with the network's code: no fill, network error, invalid request, internal);
//   - a loaded ad is shown once; it may stop being showable between the check and the show;
//   - shown interstitial, rewarded and app-open ads are full-screen overlays drawn by the game,
//     labelled "Test Ad", with a close button; while one is up the game is paused as when the
//     player switches apps (pause and focus notifications, game clock stopped);
//   - a rewarded ad counts down and earns its reward only when watched to the end; the viewer's
//     choice (watch, close early, close at once, or tap yourself) is a setting;
//   - events arrive from the worker thread in the orders a real network produces: reward earned
//     before closed, closed first, both in one frame; closed without reward; show failed;
//   - paid events carry micros; banners are a strip at the top or bottom; native ads carry
//     generated pictures and texts, with optional parts missing.
// Settings: test_ad_network.json in the data folder (docs/driver.md), changed at run time by the
// driver's "ads-set"; every request is kept in a log ("ads-log").
//
// tick() runs once a frame on the main thread (TestAdNetwork::install adds the system): it hands
// the due deliveries to the worker and waits until they were made, so runs stay reproducible.
// Delivery::Inline makes them on the main thread instead (a fake for unit tests).
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Object.h"
#include "engine/Random.h"
#include "platform_api/MobileAds.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace platform {

class TestAdOverlay;

class TestAdNetwork : public ads::MobileAdsSdk, public std::enable_shared_from_this<TestAdNetwork> {
public:
    enum class Delivery { WorkerThread, Inline };
    // What the viewer does with a full-screen ad.
    enum class Viewer { Watch, CloseEarly, CloseAtOnce, Manual };
    // How a watched rewarded ad reports.
    enum class RewardOrder { EarnedThenClosed, ClosedThenEarned, SameFrame };

    struct UnitSettings {
        double fill = 1.0;
        std::optional<int> failure;       // a fixed failure code (ads::ErrorCode)
        std::optional<double> latency;    // seconds
    };
    struct Settings {
        double latency = 1.0;             // seconds from request to result
        double fill = 1.0;                // default fill rate
        std::map<std::string, UnitSettings> units;    // by unit id
        std::map<std::string, UnitSettings> formats;  // by format, for units without their own
        Viewer viewer = Viewer::Watch;
        RewardOrder rewardOrder = RewardOrder::EarnedThenClosed;
        double rewardedSeconds = 5, interstitialSeconds = 3, appOpenSeconds = 3;
        bool loseBeforeShow = false;      // a loaded ad can no longer be shown when asked to
        bool failShow = false;            // shows fail with an internal error
        int64_t paidMicros = 21500;       // paid value of one impression
        double nativeMissingParts = 0.3;  // chance for each optional native part to be missing
    };
    struct Request {
        double time = 0;
        std::string format;  // "banner", "interstitial", "rewarded", "app_open", "native"
        std::string unitId;
        std::map<std::string, std::string> extras;
        std::string result;  // "pending", "filled", or the error name
    };

    // Only rewarded videos fill (headless runs without a settings file, scene tests).
    static constexpr const char* kQuietSettings =
        R"({"latency":0.5,"formats":{"interstitial":{"fill":0},"app_open":{"fill":0},"banner":{"fill":0},)"
        R"("native":{"fill":0}}})";

    TestAdNetwork(engine::Engine& engine, Delivery delivery = Delivery::WorkerThread, uint32_t seed = 7);
    ~TestAdNetwork() override;

    // Registers the network as the engine's MobileAdsSdk and adds the per-frame tick; reads the
    // settings file when one is given and exists.
    static std::shared_ptr<TestAdNetwork> install(engine::Engine& engine, const std::string& settingsFile = {},
                                                  Delivery delivery = Delivery::WorkerThread);

    Settings& settings() { return settings_; }
    // Applies a settings document (the file's or a driver request's form); unknown values are errors.
    bool applySettings(const nlohmann::json& j, std::string& error);
    std::vector<Request> requests() const;
    nlohmann::json requestLog() const;
    bool isShowingFullScreen() const;
    void tick();
    // Main thread: what a shown ad does when it ends (the overlay calls these).
    void fullScreenEnded(uint64_t adId, bool watchedToEnd);

    // --- MobileAdsSdk -----------------------------------------------------------------------------
    void initialize(std::function<void(std::vector<ads::AdapterStatus>)> done) override;
    void setRequestConfiguration(const ads::RequestConfiguration& c) override { configuration_ = c; }
    void loadInterstitial(const std::string& unitId, const ads::AdRequest& request, LoadDone done) override;
    void loadRewarded(const std::string& unitId, const ads::AdRequest& request, LoadDone done) override;
    void loadAppOpen(const std::string& unitId, const ads::AdRequest& request, ads::Orientation orientation,
                     LoadDone done) override;
    std::shared_ptr<ads::BannerView> createBanner(const std::string& unitId, ads::BannerSize size, bool top) override;
    void loadNative(const std::string& unitId, const ads::AdRequest& request, ads::NativeEvents events) override;

    const ads::RequestConfiguration& requestConfiguration() const { return configuration_; }
    static ads::AdError errorFor(int code);
    static const char* errorName(int code);

    // Internal (the ad objects use them).
    struct FullScreenState;
    void deliver(double delaySeconds, std::function<void()> fn);
    // Work of the network's own on the main thread (drawing), before the deliveries of its frame.
    void onMain(double delaySeconds, std::function<void()> fn);
    double now() const;
    engine::Engine& engine() { return engine_; }
    void showFullScreen(const std::shared_ptr<FullScreenState>& ad, std::function<void()> rewardEarned);
    void presentBanner(uint64_t id, bool top, bool visible);
    void removeBanner(uint64_t id);
    // A shown banner reserves its strip of the screen (Screen::setReservedStrips) until removed.
    void releaseStrip(uint64_t id);
    ads::AdValue nextPaidValue();
    std::optional<int> decide(const std::string& format, const std::string& unitId, const ads::AdRequest& r,
                              size_t& logIndex, double& latency);
    void setResult(size_t logIndex, const std::string& result);
    engine::Random& random() { return random_; }

private:
    void loadFullScreen(const char* format, const std::string& unitId, const ads::AdRequest& request, LoadDone done);
    void runBatch(std::vector<std::function<void()>>& batch);
    void workerLoop();
    void pauseGame(bool paused);

    engine::Engine& engine_;
    Delivery delivery_;
    engine::Random random_;
    Settings settings_;
    ads::RequestConfiguration configuration_;

    struct Job {
        double due;
        uint64_t seq;
        std::function<void()> fn;
        bool main = false;
    };
    std::vector<Job> jobs_;  // main thread only
    uint64_t seq_ = 0;
    uint64_t nextAdId_ = 1;

    mutable std::mutex logMutex_;
    std::vector<Request> log_;

    // The worker: takes one batch at a time; tick() waits until it is done.
    std::thread worker_;
    std::mutex workMutex_;
    std::condition_variable workCv_, doneCv_;
    std::vector<std::function<void()>>* batch_ = nullptr;
    bool stop_ = false;

    std::map<uint64_t, std::shared_ptr<FullScreenState>> showing_;
    std::map<uint64_t, engine::Handle<engine::GameObject>> banners_;
    uint64_t stripOwner_ = 0;  // the banner whose strip is reserved, 0 for none
    static constexpr float kBannerHeight = 150;  // canvas units of the full-screen reference
    float savedTimeScale_ = 1;
};

}  // namespace platform

namespace engine {
class Driver;
}

namespace platform {
// The driver's "ads-set" (fill, latency, viewer's choice...) and "ads-log" (every request).
void addTestAdNetworkCommands(engine::Driver& driver, std::shared_ptr<TestAdNetwork> network);
}  // namespace platform
