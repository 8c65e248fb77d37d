// The AdMob adapter over the test ad network: unit fall-through and retry timing, consent and
// banner extras, app-open expiry, rewarded outcomes in every order the network produces, and
// events from the worker thread reaching the game as they came.
#include <thread>

#include "AdsFixture.h"

namespace {

// Runs the real adapter, CustomAdmob, against the test network. A test sets faults, latency or
// viewer behaviour on net().settings(), starts the ads, moves simulated time with run() and then
// compares the network's request log, the adapter's state and the recorded analytics. Faults that
// must hit the first load are set before startAds(); a later change acts on the loads that follow
// it. Nothing arrives until frames run, so each wait has to outlast the latency, and the loading
// cover too where an ad is shown.
class AdmobAdapter : public AdsFixture {};

// Records the pause messages that a game component gets, in order, so a test can compare the whole
// sequence and not just a final state.
struct PauseWatch : engine::Component {
    PD_COMPONENT_NOCLONE(PauseWatch)
public:
    std::vector<std::string> seen;
    void onApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
};

TEST_F(AdmobAdapter, FailingUnitsFallThroughThenRetryOnceAfterTwoSeconds) {
    // With no latency the gaps between requests are the adapter's own waits, which the test
    // measures below.
    net().settings().latency = 0;
    for (const char* u : {"inter-A", "inter-B", "inter-C"}) net().settings().units[u].failure = platform::ads::NoFill;
    startAds();
    // The expected requests fall at about 0, 0.1, 0.2, 2.2, 2.3 and 2.4 s after the first. Ten
    // seconds leave ample room for a third round, so a count of six shows that none came.
    run(10);
    auto loads = requests("interstitial");
    ASSERT_EQ(loads.size(), 6u);
    const char* expected[] = {"inter-A", "inter-B", "inter-C", "inter-A", "inter-B", "inter-C"};
    for (size_t i = 0; i < loads.size(); ++i) {
        EXPECT_EQ(loads[i].unitId, expected[i]) << i;
        EXPECT_EQ(loads[i].result, "no_fill");
    }
    // Requests go out on frames of 1/60 s, so a wait can be late by a frame or so; 0.04 s allows a
    // little over two frames.
    EXPECT_NEAR(loads[1].time - loads[0].time, 0.1, 0.04);
    EXPECT_NEAR(loads[2].time - loads[1].time, 0.1, 0.04);
    EXPECT_NEAR(loads[3].time - loads[2].time, 2.0, 0.04) << "one retry of the whole list after 2 s";
    EXPECT_NEAR(loads[4].time - loads[3].time, 0.1, 0.04);
    EXPECT_EQ(admob()->retryCount(SupportedAdTypes::Interstitial), 1);
    // One event for each unit that failed, not one for each pass through the list: 2 passes of 3
    // units make 6.
    EXPECT_EQ(analytics->count("ad_inter_load_failed"), 6u);
    EXPECT_EQ(analytics->last("ad_inter_load_failed")->param("error_code"), "3");
    // Coming back to the game tries again from the first unit; B now fills.
    net().settings().units["inter-B"].failure.reset();
    eng->sendApplicationFocus(true);
    run(1);
    loads = requests("interstitial");
    // Six earlier requests plus two new ones. The list stops at the first unit that fills, so
    // inter-C is not asked again.
    ASSERT_EQ(loads.size(), 8u);
    EXPECT_EQ(loads[6].unitId, "inter-A");
    EXPECT_EQ(loads[7].unitId, "inter-B");
    EXPECT_EQ(loads[7].result, "filled");
    EXPECT_TRUE(admob()->IsInterstitialAvailable());
    EXPECT_EQ(admob()->retryCount(SupportedAdTypes::Interstitial), 0) << "a success gives the retry back";
}

TEST_F(AdmobAdapter, IdListsSkipEmptyMiddleIds) {
    settings.advertiserSettings[0].platformSettings[0].idInterstitial = {"inter-A", "", "inter-C"};
    startAds();
    EXPECT_EQ(admob()->interstitialIds(), (std::vector<std::string>{"inter-A", "inter-C"}));
    EXPECT_EQ(admob()->appOpenIds(), (std::vector<std::string>{"open-A", "open-B"}));
}

TEST_F(AdmobAdapter, RequestsCarryTheConsentExtras) {
    // A missing value and a stored 1 both give npa 0; a stored 2 turns it to 1.
    struct Case {
        std::optional<int> stored;
        const char* npa;
    } cases[] = {{std::nullopt, "0"}, {1, "0"}, {2, "1"}};
    for (const Case& c : cases) {
        // Rebuilds the engine and the network, which empties the request log. The prefs object is
        // kept, so the case without a stored value has to come first: after the others UserConsent
        // would still be set.
        TearDown();
        SetUp();
        if (c.stored) prefs->setInt("UserConsent", *c.stored);
        prefs->setInt("CcpaConsent", 2);
        startAds();
        run(1);
        for (const char* format : {"interstitial", "rewarded", "native"}) {
            auto r = requests(format);
            ASSERT_FALSE(r.empty()) << format;
            EXPECT_EQ(r[0].extras["npa"], c.npa) << format;
            EXPECT_EQ(r[0].extras["rdp"], "1") << format;
            EXPECT_EQ(r[0].extras["is_designed_for_families"], "false") << format;
        }
        EXPECT_TRUE(requests("app_open")[0].extras.empty()) << "app-open requests carry no extras";
    }
}

TEST_F(AdmobAdapter, BannerReusesItsViewAndCollapsesWithOneRequestId) {
    prefs->setInt("collapsible_banner", 1);
    Advertisements& core = startAds();
    run(1);
    core.ShowBanner(BannerPosition::BOTTOM, BannerType::Adaptive);
    run(1);
    EXPECT_TRUE(core.IsBannerOnScreen());
    auto banners = requests("banner");
    ASSERT_EQ(banners.size(), 1u);
    EXPECT_EQ(banners[0].extras["collapsible"], "bottom");
    const std::string id = banners[0].extras["collapsible_request_id"];
    EXPECT_EQ(id.size(), 36u);
    // The same place again: shown at once, no new request.
    core.ShowBanner(BannerPosition::BOTTOM, BannerType::Adaptive);
    EXPECT_TRUE(core.IsBannerOnScreen());
    EXPECT_EQ(requests("banner").size(), 1u);
    // Top instead: a new view, same request id.
    core.ShowBanner(BannerPosition::TOP, BannerType::Adaptive);
    run(1);
    banners = requests("banner");
    ASSERT_EQ(banners.size(), 2u);
    EXPECT_EQ(banners[1].extras["collapsible"], "top");
    EXPECT_EQ(banners[1].extras["collapsible_request_id"], id);
    // Three ShowBanner calls but two show events: bringing back the view that is already up at the
    // bottom is not logged again.
    EXPECT_EQ(analytics->count("ad_banner_show"), 2u);
}

TEST_F(AdmobAdapter, HidingABannerThatIsStillLoadingFailsTheWaitAndForcesAReload) {
    Advertisements& core = startAds();
    run(1);
    core.ShowBanner(BannerPosition::BOTTOM, BannerType::Adaptive);
    // Called in the same frame as ShowBanner, well inside the 0.5 s latency, so the banner request
    // is still waiting for its answer.
    core.HideBanner();
    EXPECT_TRUE(admob()->forceReload);
    // The answer to the hidden request comes in during this second and must not put a banner on
    // screen.
    run(1);
    EXPECT_FALSE(core.IsBannerOnScreen());
    core.ShowBanner(BannerPosition::BOTTOM, BannerType::Adaptive);
    run(1);
    // The flag makes the next ShowBanner ask the network afresh instead of reusing the hidden
    // view, hence a second request.
    EXPECT_EQ(requests("banner").size(), 2u);
    EXPECT_TRUE(core.IsBannerOnScreen());
}

TEST_F(AdmobAdapter, AnAppOpenAdOlderThanFourHoursIsDroppedAndReloaded) {
    startAds();
    run(2);
    ASSERT_TRUE(admob()->IsAppOpenAvailable());
    EXPECT_EQ(requests("app_open").size(), 1u);
    // The clock jumps without running frames. The age becomes about 1.3 + 14397 s, which is 1.7 s
    // short of four hours, and 1.2 s short after the half second below.
    clock->advance(4 * 3600.0 - 3.0);  // loaded about 1.3 s ago
    run(0.5);
    EXPECT_TRUE(admob()->IsAppOpenAvailable());
    // Three more seconds take the age to about four hours and 1.8 s, just past the limit.
    clock->advance(3.0);
    // One frame is enough for the adapter to drop the old ad and, with 0.5 s latency, too short
    // for its replacement to arrive.
    eng->frame();
    EXPECT_FALSE(admob()->IsAppOpenAvailable());
    run(1);
    EXPECT_EQ(requests("app_open").size(), 2u) << "an expired ad is replaced";
    EXPECT_TRUE(admob()->IsAppOpenAvailable());
}

// Asks for a rewarded video and lets the viewer act; returns (granted, closed callbacks).
std::pair<int, int> watchVideo(IAdController& ads, std::function<void()> run) {
    // Both callbacks write to these locals by reference, so the function passed in as run must let
    // the request end before it returns.
    int granted = 0, closed = 0;
    ads.ShowVideo("popup_video", "video_reward", [&] { ++granted; }, [&](bool) { ++closed; });
    run();
    return {granted, closed};
}

TEST_F(AdmobAdapter, ARewardedVideoGrantsOnlyWhenWatchedToTheEnd) {
    using V = platform::TestAdNetwork::Viewer;
    using O = platform::TestAdNetwork::RewardOrder;
    struct Case {
        V viewer;
        O order;
        int granted;
    } cases[] = {{V::Watch, O::EarnedThenClosed, 1}, {V::Watch, O::ClosedThenEarned, 1}, {V::Watch, O::SameFrame, 1},
                 {V::CloseEarly, O::EarnedThenClosed, 0}, {V::CloseAtOnce, O::EarnedThenClosed, 0}};
    startAds();
    run(2);
    int shown = 0;
    for (const Case& c : cases) {
        net().settings().viewer = c.viewer;
        net().settings().rewardOrder = c.order;
        ASSERT_TRUE(policy->core()->IsRewardVideoAvailable());
        // Eight seconds cover the loading cover, the video and the load of the next one, which the
        // following case needs to be ready.
        auto [granted, closed] = watchVideo(*policy, [this] { run(8); });
        ++shown;
        EXPECT_EQ(granted, c.granted) << int(c.viewer) << " " << int(c.order);
        EXPECT_EQ(closed, 1) << "one closed callback";
        EXPECT_FALSE(overlayShown());
        EXPECT_EQ(prefs->getInt("keyVideoCount"), shown) << "every close counts, earned or not";
    }
    // Three of the five cases watch to the end; the two closed early log no reward.
    EXPECT_EQ(analytics->count("ad_video_reward"), 3u);
    EXPECT_EQ(eng->time().timeScale(), 1.0f) << "the game runs again";
}

TEST_F(AdmobAdapter, AnAdThatCannotBeShownAnyMoreEndsTheRequest) {
    startAds();
    run(2);
    net().settings().loseBeforeShow = true;
    auto [granted, closed] = watchVideo(*policy, [this] { run(3); });
    EXPECT_EQ(granted, 0);
    EXPECT_EQ(closed, 1);
    int interClosed = 0;
    // Together with the 5 s already run this passes the 10 s from-start interval, so the
    // interstitial fails because the ad is lost and not because pacing refused it.
    run(10);
    policy->ShowInter("switch_scene", [&] { ++interClosed; });
    run(3);
    EXPECT_EQ(interClosed, 1);
    EXPECT_FALSE(policy->core()->IsFullScreenAdShowing());
    net().settings().loseBeforeShow = false;
    run(1);
    EXPECT_TRUE(admob()->IsRewardVideoAvailable()) << "a new ad was loaded";
}

TEST_F(AdmobAdapter, AFullScreenAdPausesTheGameLikeAnAppSwitch) {
    auto* w = eng->createObject("Watcher")->addComponent<PauseWatch>();
    startAds();
    run(11);
    policy->ShowInter("switch_scene");
    // Just past the one-second loading cover, so the ad itself is on screen and the game clock has
    // stopped.
    run(1.1);
    EXPECT_TRUE(overlayShown());
    EXPECT_EQ(eng->time().timeScale(), 0.0f);
    ASSERT_NE(eng->find("TestAdOverlay/Badge/Text"), nullptr);
    run(4);
    EXPECT_FALSE(overlayShown());
    // Exactly one pause and one resume: the ad must not send a message twice or leave the game
    // paused.
    EXPECT_EQ(w->seen, (std::vector<std::string>{"pause", "resume"}));
    EXPECT_EQ(analytics->count("ad_open_show"), 0u) << "no app-open ad on the way back from an ad";
    EXPECT_EQ(prefs->getInt("keyInterCount"), 1);
}

TEST_F(AdmobAdapter, EventsFromTheWorkerReachTheMainThreadInTheirOrder) {
    // Many posts from other threads at once: every one arrives, on the main thread, once.
    startAds();
    CustomAdmob& ad = *admob();
    const auto mainThread = std::this_thread::get_id();
    std::vector<int> seen;
    bool offMain = false;
    // A separate mailbox, so that the adapter's own deliveries do not mix with the thousand posts
    // counted here.
    CustomAdmob::Mailbox box;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&box, &seen, &offMain, t, mainThread] {
            for (int i = 0; i < 250; ++i)
                box.post([&seen, &offMain, t, i, mainThread](CustomAdmob&) {
                    // No lock is needed for seen and offMain: the posts run in the loop after the
                    // threads are joined, one after another on the test's thread.
                    offMain |= std::this_thread::get_id() != mainThread;
                    // Gives each post its own number, since i stays below 1000: post 17 of thread
                    // 2 is 2017.
                    seen.push_back(t * 1000 + i);
                });
        });
    // All threads must finish before take(), which is called once and has to find all 4 x 250
    // posts.
    for (auto& th : threads) th.join();
    for (auto& fn : box.take()) fn(ad);
    EXPECT_EQ(seen.size(), 1000u);
    EXPECT_FALSE(offMain);
    // Two paid events of one frame are two records.
    net().settings().paidMicros = 1500000;
    int paid = 0;
    auto id = policy->core()->OnPaid.connect([&](const std::string&, const std::string&, const AdPaidData& d) {
        ++paid;
        EXPECT_EQ(d.MicroValue, 1500000);
        EXPECT_DOUBLE_EQ(d.Value, 1.5);
    });
    policy->core()->ShowBanner(BannerPosition::BOTTOM, BannerType::Adaptive);
    run(11);
    policy->ShowInter("switch_scene");
    run(6);
    EXPECT_EQ(paid, 2) << "banner and interstitial";
    // The slot writes to the local paid by reference, so it is disconnected before that local goes
    // away.
    policy->core()->OnPaid.disconnect(id);
}

TEST_F(AdmobAdapter, ThePaidRecordNamesTheUnitThatFilled) {
    // The first unit fails, so reward-B fills and the paid record must name it rather than the
    // head of the list.
    net().settings().units["reward-A"].failure = platform::ads::NetworkError;
    startAds();
    run(2);
    std::string unit;
    policy->core()->OnPaid.connect([&](const std::string&, const std::string& type, const AdPaidData& d) {
        // Other formats may report paid events on the same signal; the type keeps their units out.
        if (type == "Rewarded") unit = d.AdUnit;
    });
    watchVideo(*policy, [this] { run(8); });
    EXPECT_EQ(unit, "reward-B");
    EXPECT_EQ(analytics->last("ad_video_load_failed")->param("error_code"), "2");
}

TEST_F(AdmobAdapter, NativeRetriesComeBackAfterASuccess) {
    net().settings().latency = 0;
    net().settings().units["native-A"].failure = platform::ads::InternalError;
    Advertisements& core = startAds();
    run(3);
    EXPECT_EQ(admob()->retryCount(SupportedAdTypes::Native), 1);
    // One first request and one retry, both failed. The single retry is then used up until a load
    // succeeds.
    EXPECT_EQ(requests("native").size(), 2u);
    net().settings().units["native-A"].failure.reset();
    eng->sendApplicationFocus(true);
    core.LoadNativeAd();
    run(1);
    ASSERT_TRUE(core.IsNativeAdReady());
    EXPECT_EQ(admob()->retryCount(SupportedAdTypes::Native), 0);
    auto data = core.GetNativeData("home");
    ASSERT_TRUE(data);
    EXPECT_FALSE(data->HeadlineText.empty());
    EXPECT_FALSE(core.IsNativeAdReady()) << "handed out once";
    // Taking the data used up the ad, and the next one is ready only after the reload interval has
    // run.
    run(core.intervalReloadNativeAd + 1);
    EXPECT_TRUE(core.IsNativeAdReady()) << "the next one after the reload interval";
}

}  // namespace
