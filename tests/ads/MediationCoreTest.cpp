// The mediation core over scripted adapters: pacing, order and percent mediation, the banner
// cycle, and every show request ending in exactly one callback (no reward without an ad).
#include <map>

#include "AdsFixture.h"
#include "ads/AdCover.h"
#include "ads/adapters/EmptyCustomAds.h"

namespace {

// An adapter whose availability and outcomes the test decides. Reports like a real adapter.
class ScriptedAds : public engine::Component, public ICustomAds {
    PD_COMPONENT_NOCLONE(ScriptedAds)
public:
    // The network this adapter reports as. The factory sets it after adding the component, so two
    // instances can stand for two networks.
    SupportedAdvertisers me = SupportedAdvertisers::Admob;
    // Most formats start out ready, so a test switches off what it wants missing.
    bool inter = true, reward = true, appOpen = true, native = false, bannerFails = false;
    bool failShow = false;  // the ad is gone when it is shown
    // The interstitial and rewarded counters leave out failed shows, while bannerShows counts each
    // attempt, failed or not.
    int interShows = 0, rewardShows = 0, appOpenShows = 0, bannerShows = 0;
    // Holds the caller's callback while the ad is up, until the test ends the ad with closeInter()
    // or closeReward().
    std::function<void()> interClosed;
    std::function<void(bool)> rewardDone;
    // Set by each banner attempt, failed ones included, and cleared through ResetBannerUsage(), so
    // the core can tell which networks have had their turn in the cycle.
    bool bannerUsed = false;

    Advertisements& core() { return *Advertisements::instance(); }
    void InitializeAds(UserConsent, UserConsent, const std::vector<PlatformSettings>&) override {}
    void LoadNativeAd() override {}
    bool IsNativeAdAvailable() override { return native; }
    void NativeAdRegisterGameObject(NativeAdComponentType, const std::string&) override {}
    std::optional<NativeAdData> GetNativeAdData() override { return NativeAdData{}; }
    bool IsAppOpenAvailable() override { return appOpen; }
    void ShowAppOpenAd() override {
        ++appOpenShows;
        core().HandleAppOpenShowEvent(me);
    }
    bool IsRewardVideoAvailable() override { return reward; }
    void ShowRewardVideo(std::function<void(bool)> done) override {
        // A lost ad reports the failure and ends the request within the call; it is neither
        // counted nor held for closeReward().
        if (failShow) {
            core().HandleRewardShowFailedEvent(me);
            done(false);
            return;
        }
        ++rewardShows;
        rewardDone = std::move(done);
        core().HandleRewardedShowEvent(me);
    }
    void ShowRewardVideo(std::function<void(bool, std::string)> done) override {
        // Wraps the callback and passes it to the version above, so both share one path and differ
        // only in the network name handed back.
        ShowRewardVideo(std::function<void(bool)>([done](bool e) { done(e, "Scripted"); }));
    }
    bool IsInterstitialAvailable() override { return inter; }
    void ShowInterstitial(std::function<void()> closed) override {
        if (failShow) {
            // The callback runs before the failure event here, the reverse of the rewarded path,
            // so the core meets both orders.
            closed();
            core().HandleInterstitialShowFailedEvent(me);
            return;
        }
        ++interShows;
        interClosed = std::move(closed);
        core().HandleInterstitialShowEvent(me);
    }
    void ShowInterstitial(std::function<void(std::string)> closed) override {
        ShowInterstitial(std::function<void()>([closed] { closed("Scripted"); }));
    }
    bool IsBannerAvailable() override { return true; }
    void ShowBanner(BannerPosition p, BannerType t, BannerResult r) override {
        ++bannerShows;
        bannerUsed = true;
        // Answers within the call, so after a failure the core can go on to the next network
        // inside the same ShowBanner.
        r(!bannerFails, p, t);
    }
    void HideBanner() override {}
    bool BannerAlreadyUsed() override { return bannerUsed; }
    void ResetBannerUsage() override { bannerUsed = false; }
    void UpdateConsent(UserConsent, UserConsent) override {}

    void closeInter() {
        // Taken out of the member first, because the callback may ask for another ad, which would
        // store a new callback there. The core hears of the close before the caller does.
        auto c = std::move(interClosed);
        core().HandleInterstitialClosedEvent(me);
        if (c) c();
    }
    void closeReward(bool earned) {
        // An earned reward is reported before the close, and the caller's callback comes last with
        // the same result.
        if (earned) core().HandleUserEarnRewardedEvent(me);
        core().HandleRewardedClosedEvent(me);
        auto d = std::move(rewardDone);
        if (d) d(earned);
    }
};

class MediationCore : public AdsFixture {
protected:
    // Two networks (AdMob and AppLovin) served by scripted adapters.
    Advertisements& start(int orderA = 1, int orderB = 2) {
        AdSettings s = testSettings();
        // The second network is a copy of the first, so the two differ only in name and in the
        // order set below.
        MediationSettings b = s.mediationSettings[0];
        b.advertiser = SupportedAdvertisers::AppLovin;
        for (AdTypeSettings* t : {&b.bannerSettings, &b.interstitialSettings, &b.rewardedSettings,
                                  &b.appOpenSettings, &b.nativeSettings})
            t->SetOrder(orderB);
        for (AdTypeSettings* t : {&s.mediationSettings[0].bannerSettings, &s.mediationSettings[0].interstitialSettings,
                                  &s.mediationSettings[0].rewardedSettings, &s.mediationSettings[0].appOpenSettings,
                                  &s.mediationSettings[0].nativeSettings})
            t->SetOrder(orderA);
        s.mediationSettings.push_back(b);
        AdvertiserSettings a = s.advertiserSettings[0];
        a.advertiser = SupportedAdvertisers::AppLovin;
        s.advertiserSettings.push_back(a);
        // Without the loading cover a show reaches the adapter within the call, so tests can check
        // the counters at once.
        s.enableLoadingShow = false;
        settings = s;
        Advertisements& core = *Advertisements::Instance(*eng);
        core.SetSettingsOverride(settings);
        // Must be set before Initialize(), which makes the adapters.
        core.SetAdapterFactory([this](engine::GameObject& holder, SupportedAdvertisers a,
                                      engine::Handle<engine::Component>& component) -> ICustomAds* {
            // The holder object owns the component. The raw pointers kept in scripted are good
            // until the engine is torn down, and a new start() replaces them.
            auto* ads = holder.addComponent<ScriptedAds>();
            ads->me = a;
            component = engine::Handle<engine::Component>(ads);
            scripted[a] = ads;
            return ads;
        });
        // Starts the core directly and not through the game's policy, so policy stays null and
        // these tests talk to the core alone.
        core.Initialize();
        return core;
    }
    std::map<SupportedAdvertisers, ScriptedAds*> scripted;
};

TEST_F(MediationCore, InterstitialPacingCountsFromStartThenFromWhenEachAdClosed) {
    Advertisements& core = start();
    ScriptedAds& a = *scripted[SupportedAdvertisers::Admob];
    int closes = 0;
    // One second short of the 10 s from-start interval; the next two seconds bring it to 11.
    run(9);
    core.ShowInterstitial("switch_scene", [&] { ++closes; });
    EXPECT_EQ(a.interShows, 0) << "nothing before the from-start interval";
    EXPECT_EQ(closes, 1) << "the caller still hears the close";
    run(2);
    core.ShowInterstitial("switch_scene", [&] { ++closes; });
    ASSERT_EQ(a.interShows, 1);
    EXPECT_EQ(closes, 1) << "closed only when the ad closes";
    // Longer than the 20 s gap. If the gap counted from the show it would be over by the time the
    // ad closes, and the request 19 s later would be served.
    run(30);  // the ad stays up a long time
    a.closeInter();
    EXPECT_EQ(closes, 2);
    run(19);
    core.ShowInterstitial("switch_scene", [&] { ++closes; });
    EXPECT_EQ(a.interShows, 1) << "20 s between interstitials, counted from the close";
    // 19 + 1.1 = 20.1 s since the close, just past the gap.
    run(1.1);
    core.ShowInterstitial("switch_scene", [&] { ++closes; });
    EXPECT_EQ(a.interShows, 2);
}

TEST_F(MediationCore, NoAppOpenOnResumeRightAfterAFullScreenAd) {
    Advertisements& core = start();
    ScriptedAds& a = *scripted[SupportedAdvertisers::Admob];
    run(11);
    core.ShowInterstitial("switch_scene", nullptr);
    ASSERT_EQ(a.interShows, 1);
    // The ad covers the game: the game is paused and comes back while the ad is still closing.
    eng->sendApplicationPause(true);
    // The 25 s exceed the 20 s gap between an interstitial and an app-open ad, so the refusal must
    // come from the ad still being up and not from its show time.
    run(25);
    eng->sendApplicationPause(false);
    EXPECT_EQ(a.appOpenShows, 0) << "coming back from the ad is not coming back from the background";
    a.closeInter();
    eng->sendApplicationPause(true);
    eng->sendApplicationPause(false);
    EXPECT_EQ(a.appOpenShows, 0) << "20 s from the interstitial's close";
    // 21 s from the close passes the 20 s gap, so this time coming back to the game does show the
    // ad.
    run(21);
    eng->sendApplicationPause(true);
    eng->sendApplicationPause(false);
    EXPECT_EQ(a.appOpenShows, 1);
    EXPECT_EQ(core.positionShowAppOpen, "resume");
    // SkipOnceShowOpenAppAd holds the next one back for the app-open gap.
    core.SkipOnceShowOpenAppAd();
    run(25);
    eng->sendApplicationPause(true);
    eng->sendApplicationPause(false);
    EXPECT_EQ(a.appOpenShows, 1);
}

TEST_F(MediationCore, PercentMediationWeighsReadyNetworks) {
    settings = testSettings();
    Advertisements& core = start();
    // Weights 3 and 1 under percent mediation.
    core.SetAdOrder("");
    // The value 1 selects percent mediation. Advertiser 0 is the AdMob adapter and 6 the AppLovin
    // one, as the shares checked below bear out.
    nlohmann::json order = {{"interstitialMediation", 1}, {"rewardedMediation", 1},
                            {"advertisers", {{{"advertiser", 0}, {"interstitialSettings", {{"weightAndroid", 3}}},
                                              {"rewardedSettings", {{"weightAndroid", 3}}}},
                                             {{"advertiser", 6}, {"interstitialSettings", {{"weightAndroid", 1}}},
                                              {"rewardedSettings", {{"weightAndroid", 0}}}}}}};
    ASSERT_TRUE(core.UpdateSettings(order.dump()));
    EXPECT_EQ(core.GetRewardedAdvertisers().size(), 1u) << "weight 0 never serves";
    ScriptedAds& a = *scripted[SupportedAdvertisers::Admob];
    ScriptedAds& b = *scripted[SupportedAdvertisers::AppLovin];
    core.debugMode = false;
    const int n = 4000;
    for (int i = 0; i < n; ++i) {
        // No time runs in this loop, so the last-show times are cleared and the from-start
        // interval goes below zero; otherwise pacing would refuse the requests.
        core.timeShowInterstitial = core.timeShowAppOpen = core.timeShowRewarded = 0;
        core.intervalInterstitialFromStart = -1;
        core.ShowInterstitial("switch_scene", nullptr);
        // Whichever adapter served the request is holding its callback. It must be closed before
        // the next round, because a request made while an ad is up is refused.
        if (a.interClosed) a.closeInter();
        if (b.interClosed) b.closeInter();
    }
    const double share = double(a.interShows) / n;
    // Weights 3 and 1 give 3 / (3 + 1) = 0.75. Over 4000 draws the standard deviation is about
    // 0.007, so a margin of 0.03 is more than four of them and chance failures are rare.
    EXPECT_NEAR(share, 0.75, 0.03);
    EXPECT_EQ(a.interShows + b.interShows, n);
    // Only ready networks take part.
    a.inter = false;
    core.timeShowInterstitial = 0;
    core.ShowInterstitial("switch_scene", nullptr);
    // AppLovin had the n - a.interShows shows that AdMob did not get, and now one more: with 3000
    // for AdMob it goes from 1000 to 1001.
    EXPECT_EQ(b.interShows, n - a.interShows + 1);
    EXPECT_FALSE(core.UpdateSettings("{not json")) << "a broken document changes nothing";
}

TEST_F(MediationCore, OrderMediationSkipsOrderZeroAndKeepsTiesInNetworkOrder) {
    {
        // Equal orders, so the place in the settings decides, and start() lists AdMob first. The
        // block ends the use of this core before TearDown() destroys its engine.
        Advertisements& core = start(2, 2);
        ASSERT_EQ(core.GetInterstitialAdvertisers().size(), 2u);
        EXPECT_EQ(core.GetInterstitialAdvertisers()[0]->advertiser, SupportedAdvertisers::Admob);
    }
    TearDown();
    SetUp();
    // AdMob is still configured here, but order 0 keeps it out of the list.
    Advertisements& core = start(0, 1);
    ASSERT_EQ(core.GetInterstitialAdvertisers().size(), 1u);
    EXPECT_EQ(core.GetInterstitialAdvertisers()[0]->advertiser, SupportedAdvertisers::AppLovin);
}

TEST_F(MediationCore, EveryShowRequestEndsInExactlyOneCallback) {
    Advertisements& core = start();
    ScriptedAds& a = *scripted[SupportedAdvertisers::Admob];
    ScriptedAds& b = *scripted[SupportedAdvertisers::AppLovin];
    run(11);
    // Interstitial callbacks add to closed; rewarded ones add to granted or refused. The totals
    // run on through the whole test, so each check includes the steps before it.
    struct Count {
        int closed = 0, granted = 0, refused = 0;
    } c;
    // Nothing ready anywhere.
    a.inter = b.inter = a.reward = b.reward = false;
    core.ShowInterstitial("switch_scene", [&] { ++c.closed; });
    core.ShowInterstitialWithAdvertiser("switch_scene", [&](std::string who) {
        ++c.closed;
        // With no network serving the request there is no name to give, yet the callback still
        // gets a value.
        EXPECT_EQ(who, "Unknown");
    });
    core.ShowRewardedVideo("popup_video", [&](bool ok) { ok ? ++c.granted : ++c.refused; });
    run(1.5);
    EXPECT_EQ(c.closed, 2);
    EXPECT_EQ(c.granted, 0);
    EXPECT_EQ(c.refused, 1) << "no video: the toast, and the request ends without a reward";
    // The ad goes away after the loading cover.
    a.inter = a.reward = true;
    // The adapter still says it is ready, so the core picks it and learns of the loss only when it
    // tries to show the ad.
    a.failShow = true;
    core.enableLoadingShow = true;
    // Clears the last-show times so that pacing plays no part in the requests below.
    core.timeShowInterstitial = core.timeShowRewarded = 0;
    core.ShowInterstitial("switch_scene", [&] { ++c.closed; });
    core.ShowRewardedVideo("popup_video", [&](bool ok) { ok ? ++c.granted : ++c.refused; });
    EXPECT_TRUE(core.IsFullScreenAdShowing());
    // Outlasts the one-second loading cover, after which the show is tried and fails.
    run(1.2);
    EXPECT_EQ(c.closed, 3);
    EXPECT_EQ(c.refused, 2);
    EXPECT_FALSE(core.IsFullScreenAdShowing());
    // A watched video and one closed early, each once.
    a.failShow = false;
    core.ShowRewardedVideo("popup_video", [&](bool ok) { ok ? ++c.granted : ++c.refused; });
    // The cover is now on, so the video comes up only after this wait; closing it earlier would
    // find no callback to run.
    run(1.2);
    a.closeReward(true);
    core.ShowRewardedVideo("popup_video", [&](bool ok) { ok ? ++c.granted : ++c.refused; });
    run(1.2);
    a.closeReward(false);
    EXPECT_EQ(c.granted, 1);
    EXPECT_EQ(c.refused, 3);
    // A second request while a video is up (a double tap) ends at once without a second show.
    core.ShowRewardedVideo("popup_video", [&](bool ok) { ok ? ++c.granted : ++c.refused; });
    core.ShowRewardedVideo("popup_video", [&](bool ok) { ok ? ++c.granted : ++c.refused; });
    // From 3 to 4 with no time run: the second tap is refused inside its own call, while the first
    // request is still waiting.
    EXPECT_EQ(c.refused, 4);
    // So do the variants that name the network or want its name back, and interstitials.
    core.ShowRewardedVideo(SupportedAdvertisers::Admob, "popup_video", [&](bool ok) { ok ? ++c.granted : ++c.refused; });
    core.ShowRewardedVideoWithAdvertiser("popup_video", [&](bool ok, std::string) { ok ? ++c.granted : ++c.refused; });
    core.ShowInterstitial(SupportedAdvertisers::Admob, "switch_scene", [&] { ++c.closed; });
    core.ShowInterstitialWithAdvertiser("switch_scene", [&](std::string) { ++c.closed; });
    // The two rewarded variants take refused from 4 to 6, and the two interstitials take closed
    // from 3 to 5, again within their calls.
    EXPECT_EQ(c.refused, 6);
    EXPECT_EQ(c.closed, 5);
    run(1.2);
    // One video watched, one closed early and the first of the double tap. The refused requests
    // did not reach the adapter.
    EXPECT_EQ(a.rewardShows, 3);
    EXPECT_EQ(a.interShows, 0);
    // Ends the video still held from the double tap. Its request is granted once, whatever was
    // refused meanwhile.
    a.closeReward(true);
    EXPECT_EQ(c.granted, 2);
}

TEST_F(MediationCore, NoRewardWithoutAnAd) {
    // A missing settings asset: no networks at all.
    Advertisements& core = *Advertisements::Instance(*eng);
    core.SetSettingsOverride(std::nullopt);
    core.Initialize();
    int granted = 0, ended = 0;
    core.ShowRewardedVideo("character_item_unlock", [&](bool ok) {
        ++ended;
        // Adds 1 for true and 0 for false, so ended counts the calls and granted the rewards.
        granted += ok;
    });
    int closed = 0;
    core.ShowInterstitial("switch_scene", [&] { ++closed; });
    run(1.2);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(granted, 0);
    EXPECT_EQ(closed, 1);
    // The default of -1 tells a counter that was not written from one that was stored as 0.
    EXPECT_EQ(eng->prefs().getInt(Advertisements::kSessionKey, -1), 0) << "the launch is still counted";
    auto* toast = eng->find("MobieAdsScripts/AdCoverCanvas/ToastNoVideo");
    ASSERT_NE(toast, nullptr) << "the player sees the no-video toast";
}

TEST_F(MediationCore, AFailedBannerIsNotRetriedUntilTheNextShowBanner) {
    Advertisements& core = start();
    ScriptedAds& a = *scripted[SupportedAdvertisers::Admob];
    ScriptedAds& b = *scripted[SupportedAdvertisers::AppLovin];
    a.bannerFails = true;
    core.ShowBanner(BannerPosition::BOTTOM, BannerType::Adaptive);
    // Both networks are asked within the one call: AdMob fails, then AppLovin fills.
    EXPECT_EQ(a.bannerShows, 1);
    EXPECT_EQ(b.bannerShows, 1) << "the next network in the cycle";
    EXPECT_TRUE(core.IsBannerOnScreen());
    b.bannerFails = true;
    // Asks both networks again although each was used in the first call, so the cycle must have
    // been reset.
    core.ShowBanner(BannerPosition::BOTTOM, BannerType::Adaptive);
    EXPECT_FALSE(core.IsBannerOnScreen());
    run(5);
    // Two attempts in each of the two calls make 4, and the 5 s after them add none.
    EXPECT_EQ(a.bannerShows + b.bannerShows, 4) << "no retries on their own";
}

TEST_F(MediationCore, RemoteTimerOverridesOnlyPositiveValues) {
    Advertisements& core = *Advertisements::Instance(*eng);
    RemoteConfigAdsTimer t;
    t.IntervalBetweenInterstitial = 60;
    t.TimeShowLoadingAds = 2;
    t.EnableShowLoadingAds = false;
    // Given before the settings and before Initialize(), so the core must keep the remote values
    // and apply them over the settings: 60 replaces the 20 s gap and 2 the one-second cover.
    core.SetConfigAdsTimer(t);
    core.SetSettingsOverride(testSettings());
    core.Initialize();
    EXPECT_EQ(core.intervalBetweenInterstitial, 60);
    EXPECT_EQ(core.intervalBetweenInterstitialRewarded, 15) << "0 keeps the settings' value";
    EXPECT_EQ(core.timeLoadingShow, 2);
    EXPECT_FALSE(core.enableLoadingShow);
}

}  // namespace
