// An ad layer on a simulated clock: memory preferences, recording analytics, the test ad network
// (its deliveries on its worker thread) and settings with three unit ids per full-screen type.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/Advertisements.h"
#include "ads/KpMobileAdImplement.h"
#include "ads/adapters/CustomAdmob.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/MemoryPrefStore.h"
#include "engine/Time.h"
#include "platform/desktop/TestAdNetwork.h"
#include "services/FirebaseEventController.h"
#include "services/RecordingAnalytics.h"

// Builds a complete ad layer for one test and moves it through time frame by frame. SetUp() makes
// the engine and its services; the test then adjusts settings, prefs or net(), calls startAds()
// and advances with run(). The clock, prefs and analytics belong to the fixture, not the engine,
// so calling TearDown() and SetUp() again acts like a relaunch that keeps stored values, unless
// the test replaces them first.
class AdsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::clearSinks();
        eng = std::make_unique<engine::Engine>(clock);
        eng->setPrefs(prefs);
        // The same recorder is registered as the analytics service and given to the event
        // controller, so events sent by either path end up in one list.
        eng->setService<platform::AnalyticsService>(analytics);
        eng->setService(std::make_shared<FirebaseEventController>(analytics));
        eng->registerScene(0, "Splash", [](engine::Engine& e, engine::Scene&) { e.createObject("SplashRoot"); });
        eng->loadSceneNow(0);
        // Also undoes a test's edits when SetUp() is called again, so changes to settings must be
        // made after it.
        settings = testSettings();
    }
    void TearDown() override {
        // The policy was built on a reference to the engine and goes first. Clearing the network
        // last makes net() install a new one on the next engine.
        policy.reset();
        eng.reset();
        network.reset();
    }

    static AdSettings testSettings() {
        AdSettings s;
        MediationSettings m;
        m.advertiser = SupportedAdvertisers::Admob;
        // With a single network, order 1 and weight 100 make it eligible under both order and
        // percent mediation.
        for (AdTypeSettings* t : {&m.bannerSettings, &m.interstitialSettings, &m.rewardedSettings, &m.appOpenSettings,
                                  &m.nativeSettings}) {
            t->SetOrder(1);
            t->SetWeight(100);
        }
        s.mediationSettings.push_back(m);
        AdvertiserSettings a;
        a.advertiser = SupportedAdvertisers::Admob;
        a.useSDK = true;
        PlatformSettings p;
        p.platform = SupportedPlatforms::Android;
        p.idBanner.id = "banner-A";
        p.idInterstitial = {"inter-A", "inter-B", "inter-C"};
        p.idRewarded = {"reward-A", "reward-B", "reward-C"};
        p.idAppOpen = {"open-A", "open-B", ""};
        p.idNative = {"native-A", "", ""};
        a.platformSettings.push_back(p);
        s.advertiserSettings.push_back(a);
        // Seconds, kept short so that tests can step across them: at 1/60 s a frame, 10 s is 600
        // frames.
        s.IntervalInterstitialFromStart = 10;
        s.IntervalBetweenInterstitial = 20;
        s.IntervalBetweenInterstitialRewarded = 15;
        s.IntervalBetweenInterstitialAppOpen = 15;
        s.IntervalAppOpenFromStart = 10;
        s.IntervalBetweenAppOpen = 30;
        s.IntervalBetweenAppOpenInterstitial = 20;
        s.IntervalBetweenAppOpenRewarded = 20;
        s.timeLoadingShow = 1;
        return s;
    }

    // The network; settings before the ads start.
    platform::TestAdNetwork& net() {
        if (!network) {
            network = platform::TestAdNetwork::install(*eng);
            // Set on installation only, so a latency chosen by the test survives the later net()
            // call in startAds().
            network->settings().latency = 0.5;
        }
        return *network;
    }
    // The core, initialised with `settings`, through the game's policy (as the game starts it).
    Advertisements& startAds() {
        net();
        Advertisements& core = *Advertisements::Instance(*eng);
        // Must come before the policy is made, because making the policy is what starts the core.
        core.SetSettingsOverride(settings);
        policy = std::make_shared<KpMobileAdImplement>(*eng);
        eng->setService<IAdController>(policy);
        return core;
    }
    // Looked up on each call, so it follows the current engine after a rebuild.
    CustomAdmob* admob() { return eng->findObjectOfType<CustomAdmob>(); }
    void run(double seconds) { eng->runSeconds(seconds); }
    double now() const { return eng->time().unscaledTime(); }
    // Returns copies: a saved list does not grow with later loads, and a test calls this again to
    // see them.
    std::vector<platform::TestAdNetwork::Request> requests(const std::string& format) {
        std::vector<platform::TestAdNetwork::Request> out;
        for (auto& r : net().requests())
            if (r.format == format) out.push_back(r);
        return out;
    }
    bool overlayShown() { return eng->find("TestAdOverlay") != nullptr; }

    std::shared_ptr<engine::SimulatedClock> clock = std::make_shared<engine::SimulatedClock>(1.0 / 60.0);
    std::shared_ptr<engine::MemoryPrefStore> prefs = std::make_shared<engine::MemoryPrefStore>();
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::unique_ptr<engine::Engine> eng;
    std::shared_ptr<platform::TestAdNetwork> network;
    std::shared_ptr<KpMobileAdImplement> policy;
    AdSettings settings;
};
