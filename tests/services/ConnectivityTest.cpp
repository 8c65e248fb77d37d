// The connectivity watch on the simulated clock: the probe tries each address in turn with a
// time-out and never overlaps itself; the schedule probes every 30 s while working and every
// 5 s after a failure; no network is reported at once; the settings asset's switches (a product
// build silences the "==> " developer lines and turns the ad core's debug switches off).
#include <gtest/gtest.h>

#include <deque>
#include <fstream>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/MemoryPrefStore.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "platform_api/HttpClient.h"
#include "platform_api/NetworkReachability.h"
#include "ads/AdSettings.h"
#include "ads/Advertisements.h"
#include "services/ConnectionManager.h"
#include "services/KPCONST.h"
#include "services/KpCommon.h"
#include "support/DriverClient.h"

namespace {

// An HTTP client that answers only when the test says so.
class ScriptedHttp : public platform::HttpClient {
public:
    struct Pending {
        std::string url;
        std::function<void(platform::HttpResponse)> done;
    };
    void get(platform::HttpRequest request, std::function<void(platform::HttpResponse)> done) override {
        pending.push_back({request.url, std::move(done)});
        urls.push_back(request.url);
    }
    void answer(long status, platform::HttpError error = platform::HttpError::None) {
        ASSERT_FALSE(pending.empty());
        auto p = std::move(pending.front());
        pending.pop_front();
        platform::HttpResponse r;
        r.error = error;
        r.status = status;
        if (error != platform::HttpError::None) r.errorText = "refused";
        p.done(r);
    }
    std::deque<Pending> pending;
    std::vector<std::string> urls;
};

class Connectivity : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::clearSinks();
        engine::Log::addSink(log);
        eng.setPrefs(std::make_shared<engine::MemoryPrefStore>());
        eng.setService<platform::HttpClient>(http);
        eng.setService<platform::NetworkReachability>(reach);
    }
    void TearDown() override {
        engine::Log::clearSinks();
        engine::Log::addSink(std::make_shared<engine::StderrSink>());
        KPCONST::DisableAllDebugLog = KPCONST::DisableAllDebugMode = KPCONST::DisableInGameDebug = false;
        KPCONST::EnableProductBuild = false;
        engine::Log::setSilencedPrefix("");
    }
    void seconds(double s) {
        for (int i = 0, n = static_cast<int>(s * 60 + 0.5); i < n; ++i) eng.frame();
    }
    std::shared_ptr<engine::MemorySink> log = std::make_shared<engine::MemorySink>();
    engine::Engine eng{std::make_shared<engine::SimulatedClock>(1.0 / 60)};
    std::shared_ptr<ScriptedHttp> http = std::make_shared<ScriptedHttp>();
    std::shared_ptr<platform::FixedReachability> reach = std::make_shared<platform::FixedReachability>(true);
};

}  // namespace

TEST_F(Connectivity, TheProbeTriesEachAddressInTurnWithATimeOutAndNeverOverlaps) {
    ConnectionManager probe(eng, {"http://a.test/", "http://b.test/", "http://c.test/"}, 2.0);
    std::vector<ConnectionResult> results;
    auto record = [&](ConnectionResult r) { results.push_back(r); };
    probe.CheckConnection(record);
    probe.CheckConnection(record);  // joins the running probe
    EXPECT_EQ(http->urls, (std::vector<std::string>{"http://a.test/"}));
    http->answer(0, platform::HttpError::Unreachable);
    eng.frame();  // the answer reaches the main thread
    EXPECT_EQ(http->urls.back(), "http://b.test/");
    for (int i = 0; i < 125; ++i) {  // b never answers: 2 s later c is asked
        eng.frame();
        probe.tick(1.0 / 60);
    }
    EXPECT_EQ(http->urls.back(), "http://c.test/");
    http->answer(0, platform::HttpError::Timeout);  // b's late answer changes nothing
    eng.frame();
    EXPECT_TRUE(probe.isProbing());
    http->answer(204);
    eng.frame();
    EXPECT_EQ(results, (std::vector<ConnectionResult>{ConnectionResult::Working, ConnectionResult::Working}));
    EXPECT_FALSE(probe.isProbing());

    results.clear();
    probe.CheckConnection(record);
    for (const char* u : {"http://a.test/", "http://b.test/", "http://c.test/"}) {
        EXPECT_EQ(http->urls.back(), u);
        http->answer(500);
        eng.frame();
    }
    EXPECT_EQ(results, (std::vector<ConnectionResult>{ConnectionResult::CannotReachInternet}));

    results.clear();
    reach->network = false;
    probe.CheckConnection(record);
    EXPECT_EQ(results, (std::vector<ConnectionResult>{ConnectionResult::NetworkCardDisabled}));
    EXPECT_EQ(probe.requestsSent(), 6);
}

TEST_F(Connectivity, WithoutTheSettingsAssetTheChecksStayOffAndTheDebugLogOn) {
    KpCommon::Initialize(eng);
    EXPECT_TRUE(log->contains("Not Found Common Setting. Go to KpPlugins > Setting!"));
    seconds(40);
    EXPECT_TRUE(http->urls.empty());
    EXPECT_TRUE(KpCommon::Instance(eng).IsInternetAvailability());
    EXPECT_FALSE(KPCONST::DisableAllDebugLog);
    LogServiceDebug("service line");
    EXPECT_TRUE(log->contains("==> service line"));
}

TEST_F(Connectivity, TheWatchProbesEvery30SecondsWhileWorkingAnd5AfterAFailure) {
    testing_support::TempDir dir;
    std::ofstream(dir.path() / "CommonSettingsData.json")
        << R"({"EnableProductBuild":true,"DisableAllDebugLog":false,"IntervalCheckConnection":30,)"
        << R"("DomainsCheckInternet":["http://a.test/","http://b.test/"]})";
    eng.setResources(std::make_shared<engine::Resources>(std::vector<std::filesystem::path>{dir.path()}));
    KpCommon::Initialize(eng);
    KpCommon& k = KpCommon::Instance(eng);
    EXPECT_TRUE(KPCONST::DisableAllDebugLog);  // a product build forces every debug switch on
    EXPECT_TRUE(KPCONST::DisableAllDebugMode);
    EXPECT_TRUE(KPCONST::DisableInGameDebug);
    LogServiceDebug("service line");
    engine::Log::info("==> ad line");
    engine::Log::warning("==> a warning stays");
    EXPECT_FALSE(log->contains("service line"));  // the developer lines are quiet
    EXPECT_FALSE(log->contains("ad line"));
    EXPECT_TRUE(log->contains("a warning stays"));
    seconds(29.5);
    EXPECT_TRUE(http->urls.empty());
    seconds(1);
    ASSERT_EQ(http->urls.size(), 1u);  // first probe after the interval
    seconds(5);                        // no second probe while one runs (the time-out is 10 s)
    EXPECT_EQ(http->urls.size(), 1u);
    http->answer(200);
    eng.frame();
    EXPECT_EQ(k.connectionResult, ConnectionResult::Working);
    const double probedAt = k.lastTimeCheckInternetConnection;
    seconds(30 - (eng.time().time() - probedAt) - 0.5);
    EXPECT_EQ(http->urls.size(), 1u);
    seconds(1);
    ASSERT_EQ(http->urls.size(), 2u);  // 30 s after the last one
    http->answer(500);
    eng.frame();
    http->answer(0, platform::HttpError::Unreachable);  // the second address fails too
    eng.frame();
    EXPECT_EQ(k.connectionResult, ConnectionResult::CannotReachInternet);
    EXPECT_FALSE(k.IsInternetAvailability());
    const double failedProbe = k.lastTimeCheckInternetConnection;
    seconds(5 - (eng.time().time() - failedProbe) - 0.5);
    EXPECT_EQ(http->urls.size(), 3u);
    seconds(1);
    EXPECT_EQ(http->urls.size(), 4u);  // 5 s after a failure
    http->answer(204);
    eng.frame();
    EXPECT_TRUE(k.IsInternetAvailability());
    reach->network = false;  // no network at all: known at the next one-second check
    seconds(1.1);
    EXPECT_EQ(k.connectionResult, ConnectionResult::NetworkCardDisabled);
    EXPECT_EQ(http->urls.size(), 4u);
}

TEST_F(Connectivity, AProductBuildTurnsTheAdCoresDebugSwitchesOff) {
    AdSettings settings;  // no networks; the ad settings ask for both debug switches
    settings.debugLog = settings.debugMode = true;
    for (bool product : {false, true}) {
        SCOPED_TRACE(product ? "product build" : "development build");
        testing_support::TempDir dir;
        std::ofstream(dir.path() / "CommonSettingsData.json") << (product ? R"({"EnableProductBuild":true})" : "{}");
        engine::Engine e{std::make_shared<engine::SimulatedClock>(1.0 / 60)};
        e.setPrefs(std::make_shared<engine::MemoryPrefStore>());
        e.setResources(std::make_shared<engine::Resources>(std::vector<std::filesystem::path>{dir.path()}));
        KpCommon::Initialize(e);
        Advertisements& core = *Advertisements::Instance(e);
        core.SetSettingsOverride(settings);
        core.Initialize();
        EXPECT_EQ(core.debug, !product);
        EXPECT_EQ(core.debugMode, !product);
    }
}
