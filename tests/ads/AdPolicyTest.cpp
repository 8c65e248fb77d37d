// The game's ad policy: lifetime counters and their campaign events, analytics of ad events,
// paid impressions to analytics and attribution.
#include "AdsFixture.h"
#include "core/ports/EventSinks.h"

namespace {

// Feeds the game's ad policy and checks what it passes on. Some tests call the core's Handle
// methods directly, so no real ad has to play; others let the test network run an ad on simulated
// time. Either way startAds() comes first, because it makes both the core and the policy. The
// results are read from the stored counters in prefs, the recorded analytics events and, for paid
// impressions, a sink that keeps the revenue records it is given.
class RecordingAttribution : public IAttributionSink {
public:
    void TrackEvent(const std::string&) override {}
    void TrackAdRevenue(const platform::AdRevenue& r) override { records.push_back(r); }
    std::vector<platform::AdRevenue> records;
};

class AdPolicy : public AdsFixture {};

TEST_F(AdPolicy, ClosesCountAndEveryFifthUpToFiftyIsACampaignEvent) {
    Advertisements& core = startAds();
    for (int i = 0; i < 55; ++i) core.HandleInterstitialClosedEvent(SupportedAdvertisers::Admob);
    // The stored counter goes on past the last campaign event: 55 closes give 55 here, though the
    // reports end at 50.
    EXPECT_EQ(prefs->getInt(KpMobileAdImplement::keyInterCount), 55);
    EXPECT_EQ(analytics->count("campaign_ad_inter_view"), 10u) << "5, 10, ... 50; nothing at 55";
    EXPECT_EQ(analytics->last("campaign_ad_inter_view")->param("number"), "50");
    EXPECT_EQ(analytics->last("campaign_ad_inter_view")->param("session"), "1");

    // Starts over as a fresh install. The new prefs and analytics must be in place before SetUp(),
    // which hands both to the new engine; with the old ones the counts above would carry over.
    TearDown();
    prefs = std::make_shared<engine::MemoryPrefStore>();
    analytics = std::make_shared<RecordingAnalytics>();
    SetUp();
    Advertisements& core2 = startAds();
    // Four videos and then one interstitial make five closes in total, so the total event has to
    // add up both kinds.
    for (int i = 0; i < 4; ++i) core2.HandleRewardedClosedEvent(SupportedAdvertisers::Admob);
    EXPECT_EQ(analytics->count("campaign_ad_total_view_5"), 0u);
    core2.HandleInterstitialClosedEvent(SupportedAdvertisers::Admob);
    EXPECT_EQ(analytics->count("campaign_ad_total_view_5"), 1u);
    // 4 + 6 = 10 rewarded closes. The shown count stays at 8 while the video event still comes at
    // the tenth close, so the event cannot be driven by the capped count.
    for (int i = 0; i < 6; ++i) core2.HandleRewardedClosedEvent(SupportedAdvertisers::Admob);
    EXPECT_EQ(prefs->getInt(KpMobileAdImplement::keyRewardedShownCount), 8) << "stops at 8";
    EXPECT_EQ(analytics->count("campaign_ad_video_view"), 2u) << "5 and 10";
}

TEST_F(AdPolicy, PaidImpressionsGoToAttributionInCurrencyUnits) {
    auto attribution = std::make_shared<RecordingAttribution>();
    eng->setService<IAttributionSink>(attribution);
    Advertisements& core = startAds();
    AdPaidData d;
    // 25000 micros are 25000 / 1,000,000 = 0.025 units of the currency; attribution must get the
    // second figure.
    d.MicroValue = d.DefaultValue = 25000;
    d.Value = 0.025;
    d.CurrencyCode = "USD";
    d.Mediation = "AdMob Network";
    d.AdUnit = "reward-B";
    core.HandlePaidEvent(SupportedAdvertisers::Admob, SupportedAdTypes::Rewarded, d);
    EXPECT_EQ(analytics->count("paid_ad_impression_max"), 0u) << "nothing for AdMob";
    ASSERT_EQ(attribution->records.size(), 1u);
    EXPECT_DOUBLE_EQ(attribution->records[0].revenue, 0.025);
    EXPECT_EQ(attribution->records[0].mediationNetwork, "GoogleAdMob");
    EXPECT_EQ(attribution->records[0].monetizationNetwork, "AdMob Network");
    EXPECT_EQ(attribution->records[0].extra, (std::vector<std::pair<std::string, std::string>>{{"ad_type", "Rewarded"}}));
    // The same data under another network: this one does get an analytics event of its own, and a
    // second attribution record, read below at index 1.
    core.HandlePaidEvent(SupportedAdvertisers::IronSource, SupportedAdTypes::Banner, d);
    const auto* e = analytics->last("paid_ad_impression_iron");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->param("ad_unit_name"), "reward-B");
    EXPECT_EQ(e->param("ad_format"), "Banner");
    EXPECT_EQ(attribution->records[1].mediationNetwork, "IronSource");
}

TEST_F(AdPolicy, ShowInterAlwaysEndsAndLogsItsPlacement) {
    startAds();
    int closed = 0;
    // No time has run since the start, so the 10 s from-start interval blocks the ad. The callback
    // must still run inside this call, since the count is read right after it.
    policy->ShowInter("battle_back", [&] { ++closed; });  // too early for any ad
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(analytics->last("ad_inter_show")->param("ad_inter_position"), "battle_back");
    EXPECT_FALSE(policy->IsInterAvailable());
    run(12);
    EXPECT_TRUE(policy->IsInterAvailable());
}

TEST_F(AdPolicy, RewardedEventsNameTheScreenAndTheRewardType) {
    startAds();
    run(2);
    bool granted = false;
    policy->ShowVideo("character_item_unlock", AdRewardType::item("fhair_03"), [&] { granted = true; });
    run(8);
    EXPECT_TRUE(granted);
    EXPECT_EQ(analytics->last("ad_video_show")->param("screen_name"), "character_item_unlock");
    EXPECT_EQ(analytics->last("ad_video_reward")->param("ad_video_rewardType"), "item_fhair_03");
}

TEST_F(AdPolicy, RewardCallbacksHoldHandlesToTheirScreens) {
    // A screen that asked for a video is gone when the reward arrives: the callback sees null.
    startAds();
    run(2);
    engine::GameObject* screen = eng->createObject("Screen");
    // The callback captures this handle by value. After destroy() the handle tests false, whereas
    // a captured raw pointer would dangle.
    engine::Handle<engine::GameObject> h(screen);
    int touched = 0;
    policy->ShowVideo("popup_video", "video_reward", [h, &touched] {
        if (h) ++touched;
    });
    // Two seconds outlast the one-second loading cover, so the screen is destroyed while the
    // request is still under way.
    run(2);
    eng->destroy(screen);
    run(6);
    EXPECT_EQ(touched, 0);
}

}  // namespace
