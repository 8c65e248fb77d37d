// The remote configuration against a loopback server: the four outcomes and what each
// applies, the string cache and its use on every failed path, checks of remote values, the
// throttle (minimum interval and HTTP 429) across restarts, the dependency check, the
// first-launch work and the tutorial decided at start-up.
#include "ServicesFixture.h"

#include <fstream>
#include <regex>
#include <sstream>

#include "core/DataKeyname.h"
#include "core/UserData.h"
#include "dollmaker/DollSkinController.h"
#include "services/ServiceData.h"

using platform::HttpRemoteConfigService;

class RemoteConfig : public ServicesFixture {};

TEST_F(RemoteConfig, SuccessAppliesEveryTargetCachesTheStringsAndDoesTheFirstLaunchWork) {
    serve(200, tmpl({{"unlock_skin_ad_count", "5"},
                     {"halloween_ad_count", "6"},
                     {"is_banner_bottom", "2"},
                     {"is_banner_adaptive", "0"},
                     {"inter_frequency", "45"},
                     {"config_values", R"({"spin_price":300,"dailydeal_reset_time":9})"},
                     {"random_free_count", "4"},
                     {"enable_battle", "0"},
                     {"enable_popup_tip_inter", "0"},
                     {"enable_rate_condition", "1"},
                     {"page_like_total", "12345"},
                     {"community_reward", R"({"listPageLikes":[1,2],"listGroupMembers":[3,4],"listCoinRewards":[50,60]})"},
                     {"collapsible_banner", "false"},
                     {"update_gdpr", "true"}}));
    boot();
    ASSERT_TRUE(untilFetchAnswered());
    frames(2);  // the strings land one main-thread turn after the values
    auto& c = rc();
    EXPECT_TRUE(c.isInitialized);
    EXPECT_TRUE(c.lastApplyWasSuccess());
    EXPECT_EQ(analytics->count("remote_config_load_success"), 1u);
    EXPECT_EQ(c.unlockSkinAdCount(), 5);
    EXPECT_EQ(c.halloweenAdCount(), 6);
    EXPECT_EQ(WardrobeLooks::COUNT_AD_UNLOCK, 5);  // what the wardrobe and the gift box ask for
    EXPECT_EQ(WardrobeLooks::COUNT_AD_UNLOCK_HALLOWEEN, 6);
    EXPECT_FALSE(c.isBannerBottom());  // only 1 means bottom...
    EXPECT_EQ(prefs->getString("is_banner_bottom"), "2");  // ...but "2" is what the server said
    EXPECT_FALSE(c.isBannerAdaptive);
    EXPECT_EQ(c.remoteConfigData.interTimestep, 45);
    EXPECT_EQ(c.configValues().spin_price, 300);
    EXPECT_EQ(c.configValues().dailydeal_reset_time, 9);
    EXPECT_EQ(c.configValues().quest_coinReward, 200);  // members not sent keep their defaults
    EXPECT_EQ(DollSkinController::MAX_FREE_RANDOM_COUNT, 4);
    EXPECT_EQ(UserData::randomFreeCount(), 4);  // first launch: the free count starts there
    EXPECT_FALSE(GameManagerData::instance()->isEnableBattle);
    EXPECT_FALSE(GameManagerData::instance()->enablePopupTipInter);
    EXPECT_TRUE(c.enableRateCondition());
    EXPECT_EQ(c.currentPageLikeTotal(), 12345);
    EXPECT_EQ(c.communityReward().listCoinRewards, (std::vector<int>{50, 60}));
    EXPECT_FALSE(UserData::collapsible_banner());
    EXPECT_TRUE(UserData::update_gdpr());
    EXPECT_TRUE(UserData::new_gameplay());  // not sent: stays as stored (default true)
    EXPECT_EQ(prefs->getString("unlock_skin_ad_count"), "5");
    EXPECT_EQ(prefs->getString("config_values"), R"({"spin_price":300,"dailydeal_reset_time":9})");
    EXPECT_FALSE(prefs->hasKey("group_member_total"));  // not sent, not cached
    // First launch: the event once, the flag, a "Player" + five digits name.
    EXPECT_EQ(analytics->count("campaign_first_open"), 1u);
    EXPECT_TRUE(ServiceData::playedGame());
    EXPECT_TRUE(std::regex_match(UserData::username(), std::regex("Player[0-9]{5}")));
    EXPECT_TRUE(c.initCallbackDone());
    EXPECT_TRUE(GameServiceController::instance()->adsCreated());
    // Messaging: a token arrived, and it is in no log line.
    ASSERT_TRUE(runUntil([&] { return log->contains("Received Registration Token: "); }));
    std::string token;
    messaging->subscribe([&](const std::string& t) { token = t; }, nullptr);
    ASSERT_FALSE(token.empty());
    EXPECT_FALSE(log->contains(token));
    EXPECT_EQ(server.requests("/template.json"), 1);

    // The next launch: no second first-launch event, the stored free count is left alone.
    UserData::setRandomFreeCount(1);
    restart();
    ASSERT_TRUE(untilFetchAnswered());
    EXPECT_EQ(analytics->count("campaign_first_open"), 0u);
    EXPECT_EQ(UserData::randomFreeCount(), 1);
}

// Every way a fetch can fail applies the cached strings of the last success (not the
// defaults) and reports the reason.
TEST_F(RemoteConfig, EveryFailureAppliesTheCachedStrings) {
    struct Case {
        const char* name;
        std::function<void(RemoteConfig&)> setUp;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"HTTP 500", [](RemoteConfig& t) { t.serve(500, "oops"); }, "Error"},
        {"malformed JSON", [](RemoteConfig& t) { t.serve(200, R"({"parameters":{"a":)"); }, "Error"},
        {"not a template", [](RemoteConfig& t) { t.serve(200, R"({"values":{}})"); }, "Error"},
        {"hang", [](RemoteConfig& t) { t.serveHang(); }, "Error"},
        {"server gone", [](RemoteConfig& t) { t.settings.url = "http://127.0.0.1:9/template.json"; }, "Error"},
        {"HTTP 429", [](RemoteConfig& t) { t.serve(429, "slow down", "Retry-After: 30\r\n"); }, "Throttled"},
    };
    settings.timeoutSeconds = 0.3;  // keeps the hang short
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prefs->deleteAll();
        prefs->setString("unlock_skin_ad_count", "7");
        prefs->setString("config_values", R"({"spin_price":900})");
        prefs->setString("enable_battle", "0");
        std::filesystem::remove(dir.path() / "remote_config.json");
        settings.url = server.url("/template.json");
        c.setUp(*this);
        restart();
        ASSERT_TRUE(untilFetchAnswered());
        EXPECT_FALSE(rc().lastApplyWasSuccess());
        EXPECT_EQ(rc().unlockSkinAdCount(), 7);
        EXPECT_EQ(rc().configValues().spin_price, 900);
        EXPECT_FALSE(GameManagerData::instance()->isEnableBattle);
        EXPECT_EQ(rc().halloweenAdCount(), 3);  // nothing cached: the default
        const auto* failed = analytics->last("remote_config_load_failed");
        ASSERT_TRUE(failed);
        EXPECT_EQ(failed->param("load_config_failed_message"), c.reason);
        EXPECT_EQ(analytics->count("campaign_first_open"), 1u);  // first-launch work on failure too
        EXPECT_EQ(prefs->getString("unlock_skin_ad_count"), "7");  // the cache is not overwritten
    }
}

TEST_F(RemoteConfig, AFirstLaunchWhoseFetchFailsUsesTheDefaults) {
    serve(500, "");
    boot();
    ASSERT_TRUE(untilFetchAnswered());
    EXPECT_EQ(rc().unlockSkinAdCount(), 2);
    EXPECT_EQ(rc().halloweenAdCount(), 3);
    EXPECT_EQ(DollSkinController::MAX_FREE_RANDOM_COUNT, 3);
    EXPECT_TRUE(GameManagerData::instance()->isEnableBattle);
    EXPECT_TRUE(ServiceData::playedGame());
}

TEST_F(RemoteConfig, BadValuesFallBackToTheirDefaultsOneByOne) {
    serve(200, tmpl({{"unlock_skin_ad_count", "0"},
                     {"halloween_ad_count", "-4"},
                     {"inter_frequency", "12abc"},
                     {"page_like_total", "77"},
                     {"config_values",
                      R"({"spin_price":-5,"quest_coinReward":300,"dailydeal_reset_time":24,)"
                      R"("spin_percent":[1,2,3],"dailydeal_percents":[{"item_percent":[1,1,1,1]}],)"
                      R"("dailydeal_coin_prices":[100,200,300,9999999],"random_gift_coin_reward":150})"},
                     {"community_reward", R"({"listPageLikes":[1,2,3],"listGroupMembers":[1],"listCoinRewards":[5,5,5]})"},
                     {"collapsible_banner", "maybe"}}));
    prefs->setInt("collapsible_banner", 0);
    boot();
    ASSERT_TRUE(untilFetchAnswered());
    frames(2);
    const auto& v = rc().configValues();
    const DollConfigValues def;
    EXPECT_EQ(rc().unlockSkinAdCount(), 2);  // at least one video
    EXPECT_EQ(rc().halloweenAdCount(), 3);
    EXPECT_EQ(rc().remoteConfigData.interTimestep, 20);  // not a number: unchanged
    EXPECT_EQ(rc().currentPageLikeTotal(), 77);            // good values beside bad ones still apply
    EXPECT_EQ(v.spin_price, def.spin_price);
    EXPECT_EQ(v.quest_coinReward, 300);
    EXPECT_EQ(v.random_gift_coin_reward, 150);
    EXPECT_EQ(v.dailydeal_reset_time, def.dailydeal_reset_time);
    EXPECT_EQ(v.spin_percent, def.spin_percent);
    EXPECT_EQ(v.dailydeal_percents.size(), 6u);
    EXPECT_EQ(v.dailydeal_coin_prices, def.dailydeal_coin_prices);
    EXPECT_EQ(rc().communityReward().listPageLikes, CommunityRewardData{}.listPageLikes);
    EXPECT_FALSE(UserData::collapsible_banner());  // not a boolean: kept as stored
    EXPECT_TRUE(log->contains("unlock_skin_ad_count = 0 is outside"));
    EXPECT_TRUE(log->contains("config_values.spin_percent"));
    EXPECT_TRUE(log->contains("community_reward needs"));
}

TEST_F(RemoteConfig, AbsentKeysKeepDefaultsAndCacheAndTheAssetDecidesTheBattle) {
    prefs->setString("halloween_ad_count", "9");  // cached by an earlier launch
    serve(200, tmpl({{"page_like_total", "11"}}));
    gameConfig = RemoteConfigData{};
    gameConfig->battleEnable = false;
    boot();
    ASSERT_TRUE(untilFetchAnswered());
    EXPECT_TRUE(rc().lastApplyWasSuccess());
    EXPECT_EQ(rc().halloweenAdCount(), 9);  // not sent: the cached value, not a blank
    EXPECT_EQ(rc().unlockSkinAdCount(), 2);
    EXPECT_FALSE(GameManagerData::instance()->isEnableBattle);  // "enable_battle" from the asset
    EXPECT_TRUE(UserData::collapsible_banner());                // not sent: not turned false
    EXPECT_TRUE(UserData::new_gameplay());
}

TEST_F(RemoteConfig, TheShippedTemplateHoldsEveryKeyWithItsDefault) {
    std::ifstream in(std::string(PD_SOURCE_ASSETS) + "/remote/template.json");
    std::stringstream body;
    body << in.rdbuf();
    std::string problem;
    const auto values = HttpRemoteConfigService::parseTemplate(body.str(), problem);
    ASSERT_TRUE(values) << problem;
    EXPECT_EQ(values->size(), 25u);  // the three switches and the 22 cached keys
    serve(200, body.str());
    boot();
    ASSERT_TRUE(untilFetchAnswered());
    frames(2);
    EXPECT_TRUE(rc().lastApplyWasSuccess());
    for (auto& [key, value] : *values) {
        if (key == "collapsible_banner" || key == "new_gameplay" || key == "update_gdpr") continue;
        EXPECT_EQ(prefs->getString(key, "<none>"), value) << key;  // read and cached: the controller knows it
    }
    EXPECT_FALSE(log->contains("remote config:"));  // nothing out of range, nothing malformed
    EXPECT_EQ(rc().unlockSkinAdCount(), 2);
    EXPECT_EQ(rc().halloweenAdCount(), 3);
    EXPECT_FALSE(rc().isBannerBottom());
    EXPECT_TRUE(GameManagerData::instance()->isEnableBattle);
    EXPECT_EQ(rc().configValues().spin_price, DollConfigValues{}.spin_price);
    EXPECT_TRUE(UserData::collapsible_banner());
    EXPECT_FALSE(UserData::update_gdpr());
}

TEST_F(RemoteConfig, CachedValuesSurviveARestartAndTheServiceKeepsItsActivatedValues) {
    serve(200, tmpl({{"unlock_skin_ad_count", "5"}, {"config_values", R"({"spin_price":300})"}}));
    boot();
    ASSERT_TRUE(untilFetchAnswered());
    frames(2);
    server.stop();
    restart();
    EXPECT_EQ(service->getString("unlock_skin_ad_count"), "5");  // read back from remote_config.json
    frames(1);
    EXPECT_EQ(rc().unlockSkinAdCount(), 5);  // the cache is applied at start-up, before any answer
    EXPECT_EQ(rc().configValues().spin_price, 300);
    ASSERT_TRUE(untilFetchAnswered());
    EXPECT_EQ(analytics->last("remote_config_load_failed")->param("load_config_failed_message"), "Error");
    EXPECT_EQ(rc().unlockSkinAdCount(), 5);
}

TEST_F(RemoteConfig, TheMinimumIntervalAnd429ThrottleWithoutARequestAcrossRestarts) {
    settings.minimumFetchIntervalSeconds = 60;
    serve(200, tmpl({{"unlock_skin_ad_count", "5"}}));
    boot();
    ASSERT_TRUE(untilFetchAnswered());
    frames(2);
    EXPECT_EQ(server.requests("/template.json"), 1);

    wallNow += 10;  // a restart inside the interval: throttled, no request, cached values
    restart();
    ASSERT_TRUE(untilFetchAnswered());
    EXPECT_EQ(server.requests("/template.json"), 1);
    EXPECT_EQ(analytics->last("remote_config_load_failed")->param("load_config_failed_message"), "Throttled");
    EXPECT_TRUE(log->contains("Fetch throttled until"));
    EXPECT_EQ(rc().unlockSkinAdCount(), 5);

    wallNow += 60;  // past it: the server is asked again, and answers 429 for two minutes
    serve(429, "", "Retry-After: 120\r\n");
    restart();
    ASSERT_TRUE(untilFetchAnswered());
    EXPECT_EQ(server.requests("/template.json"), 2);
    EXPECT_EQ(analytics->last("remote_config_load_failed")->param("load_config_failed_message"), "Throttled");
    EXPECT_NEAR(service->info().throttledEndTime, wallNow + 120, 1);

    wallNow += 90;  // still inside the server's back-off
    serve(200, tmpl({{"unlock_skin_ad_count", "8"}}));
    restart();
    ASSERT_TRUE(untilFetchAnswered());
    EXPECT_EQ(server.requests("/template.json"), 2);
    wallNow += 40;
    restart();
    ASSERT_TRUE(untilFetchAnswered());
    EXPECT_EQ(server.requests("/template.json"), 3);
    EXPECT_EQ(rc().unlockSkinAdCount(), 8);
}

TEST_F(RemoteConfig, AFailedDependencyCheckStillAppliesTheCacheStartsAdsAndDoesTheFirstLaunchWork) {
    prefs->setString("unlock_skin_ad_count", "6");
    boot(/*withRemoteService=*/false);
    frames(3);
    EXPECT_FALSE(rc().isInitialized);
    EXPECT_TRUE(log->contains("dependencies"));
    EXPECT_EQ(rc().unlockSkinAdCount(), 6);
    EXPECT_TRUE(rc().initCallbackDone());
    EXPECT_TRUE(GameServiceController::instance()->adsCreated());
    EXPECT_TRUE(ServiceData::playedGame());
    EXPECT_EQ(analytics->count("remote_config_load_success") + analytics->count("remote_config_load_failed"), 0u);
}

TEST_F(RemoteConfig, TheTutorialIsDecidedAtStartUpNotWhenAFetchEnds) {
    settings.timeoutSeconds = 0.3;
    serveHang();
    boot();
    frames(1);
    EXPECT_EQ(prefs->getInt(DataKeyname::keynameCurrentTutorialIndex, 99), -1);  // a new player with battles on
    EXPECT_EQ(GameManagerData::instance()->currentTutorial, -1);
    ASSERT_TRUE(untilFetchAnswered());

    // A player in the middle of the tutorial keeps it, whatever the fetch says.
    UserData::setCurrentTutorial(4);
    serve(200, tmpl({{"enable_battle", "0"}}));
    restart();
    ASSERT_TRUE(untilFetchAnswered());
    EXPECT_EQ(UserData::currentTutorial(), 4);
}

TEST_F(RemoteConfig, AHangingServerDoesNotHoldTheFirstFrames) {
    settings.timeoutSeconds = 0.5;
    serveHang();
    prefs->setString("unlock_skin_ad_count", "4");
    boot();
    const auto t0 = std::chrono::steady_clock::now();
    frames(10);
    const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    EXPECT_LT(spent, 0.4);  // the fetch waits on its own thread
    EXPECT_EQ(rc().unlockSkinAdCount(), 4);
    EXPECT_EQ(analytics->count("remote_config_load_failed"), 0u);  // still pending
    ASSERT_TRUE(untilFetchAnswered());
    EXPECT_EQ(analytics->last("remote_config_load_failed")->param("load_config_failed_message"), "Error");
}

TEST(RemoteTemplate, ParsesTheUsualTemplateAndRejectsWhatIsNotOne) {
    std::string problem;
    auto v = HttpRemoteConfigService::parseTemplate(
        R"({"parameters":{"a":{"defaultValue":{"value":"1"}},"b":{"defaultValue":{"useInAppDefault":true}},)"
        R"("c":{"defaultValue":{"value":5}},"d":{"valueType":"STRING"}},"version":{"versionNumber":"3"}})",
        problem);
    ASSERT_TRUE(v);
    EXPECT_EQ(*v, (std::map<std::string, std::string>{{"a", "1"}}));
    for (const char* bad : {"", "[]", "{\"parameters\":[]}", "{\"conditions\":[]}", "{\"parameters\":{"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(HttpRemoteConfigService::parseTemplate(bad, problem));
        EXPECT_FALSE(problem.empty());
    }
    for (auto [text, value] : std::vector<std::pair<std::string, std::optional<bool>>>{
             {"true", true}, {"TRUE", true}, {"1", true}, {"off", false}, {"0", false}, {"maybe", std::nullopt}, {"", std::nullopt}})
        EXPECT_EQ(platform::parseRemoteBool(text), value) << text;
}

TEST(RemoteTemplate, AnAddressInALogKeepsNoKeyNorPassword) {
    for (auto [url, shown] : std::vector<std::pair<std::string, std::string>>{
             {"http://127.0.0.1:8765/template.json", "http://127.0.0.1:8765/template.json"},
             {"https://host/v1/config?key=SECRET", "https://host/v1/config"},
             {"https://user:SECRET@host/t.json#x", "https://host/t.json"},
             {"https://host/p@th/t.json?k=SECRET", "https://host/p@th/t.json"},
             {"", ""}})
        EXPECT_EQ(platform::addressForLog(url), shown) << url;
}
