// The analytics sender: parameters sent exactly as named and typed, the readable log copies,
// the fixed spellings, and the desktop service's JSON lines and limit warnings.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "platform/desktop/JsonlAnalyticsService.h"
#include "services/FirebaseEventController.h"
#include "services/RecordingAnalytics.h"

class FirebaseEvents : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::clearSinks();
        engine::Log::addSink(log);
    }
    void TearDown() override {
        engine::Log::clearSinks();
        engine::Log::addSink(std::make_shared<engine::StderrSink>());
    }
    std::shared_ptr<engine::MemorySink> log = std::make_shared<engine::MemorySink>();
    std::shared_ptr<RecordingAnalytics> rec = std::make_shared<RecordingAnalytics>();
    FirebaseEventController fb{rec};
};

TEST_F(FirebaseEvents, SendsTypedParametersInOrderWithTheirLogLines) {
    fb.LogEvent("rate_show");
    EXPECT_TRUE(log->contains("eventname: rate_show"));
    fb.LogEvent("rate_submit", "rate_star", 4);
    EXPECT_EQ(rec->last("rate_submit")->intParam("rate_star"), 4);
    EXPECT_TRUE(log->contains("eventname: rate_submit\nrate_star: 4"));
    fb.LogEvent("battle_complete", "battle_result", "True", "your_score", "80", "bot_score", "70");
    const auto* e = rec->last("battle_complete");
    ASSERT_EQ(e->params.size(), 3u);
    EXPECT_EQ(e->params[0].name, "battle_result");
    EXPECT_EQ(e->params[2].name, "bot_score");
    EXPECT_EQ(e->param("your_score"), "80");
    EXPECT_FALSE(e->intParam("your_score")) << "numbers marked as text go as text";
}

TEST_F(FirebaseEvents, TwoIntegerFormWritesNoLogButSendsBoth) {
    log->clear();
    fb.LogEvent("general_user_active", "day", 3, "session", 9);
    EXPECT_TRUE(log->lines.empty());
    const auto* e = rec->last("general_user_active");
    EXPECT_EQ(e->intParam("day"), 3);
    EXPECT_EQ(e->intParam("session"), 9);
}

TEST_F(FirebaseEvents, PerDayCountsSendDaySessionAndNumberAsText) {
    fb.LogEventInterCountPerday("15");
    const auto* e = rec->last("campaign_ad_inter_view");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->param("number"), "15");
    EXPECT_EQ(e->param("day"), "1");
    EXPECT_FALSE(e->intParam("day"));
    EXPECT_FALSE(e->intParam("session"));
    fb.LogEventAdsPerday("10");
    EXPECT_EQ(rec->count("campaign_ad_total_view_10"), 1u);
}

TEST_F(FirebaseEvents, CurrencyEventsUseThePredefinedNames) {
    fb.LogEventCurrencyEarn(200, "popup_quest", 2, 5);
    const auto* e = rec->last(FirebaseEventController::EventEarnVirtualCurrency);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->params[0].name, FirebaseEventController::ParameterValue);
    EXPECT_EQ(e->intParam("value"), 200);
    EXPECT_EQ(e->param("virtual_currency_name"), "coin");
    EXPECT_EQ(e->intParam("session"), 5);
    EXPECT_TRUE(log->contains("eventname: EventEarnVirtualCurrency\nParameterValue: 200\nParameterVirtualCurrencyName: coin"));
    fb.LogEventCurrencySpend("popup_spin", 500, 1, 1);
    EXPECT_TRUE(log->contains("eventname: EventSpendVirtualCurrency\nParameterItemName: popup_spin\nParameterValue: 500"));
    fb.LogLevelEvent("level_start", "3");
    EXPECT_EQ(rec->last("level_start")->param("level_name"), "3");
}

TEST(JsonlAnalytics, AppendsOneTypedJsonLinePerEventAndWarnsOnLimits) {
    auto log = std::make_shared<engine::MemorySink>();
    engine::Log::clearSinks();
    engine::Log::addSink(log);
    const auto file = std::filesystem::temp_directory_path() / ("pd_analytics_" + std::to_string(getpid())) / "analytics.jsonl";
    std::filesystem::remove_all(file.parent_path());
    {
        platform::JsonlAnalyticsService svc(file);
        svc.logEvent("battle_start", {{"battle_theme", std::string("dresses")}, {"day", int64_t{2}}, {"value", 0.25}});
        svc.logEvent("1bad-name", {{"text", std::string(101, 'x')}});
    }
    std::ifstream in(file);
    std::string l1, l2;
    std::getline(in, l1);
    std::getline(in, l2);
    auto j = nlohmann::json::parse(l1);
    EXPECT_EQ(j["name"], "battle_start");
    EXPECT_EQ(j["params"]["battle_theme"], "dresses");
    EXPECT_TRUE(j["params"]["day"].is_number_integer());
    EXPECT_TRUE(j["params"]["value"].is_number_float());
    EXPECT_GT(j["time"].get<double>(), 1.7e9);
    EXPECT_EQ(l1.find('\n'), std::string::npos);
    EXPECT_EQ(nlohmann::json::parse(l2)["name"], "1bad-name") << "kept, not dropped";
    EXPECT_EQ(log->count("analytics:"), 2u);
    std::vector<platform::AnalyticsParam> many(26, {"p", int64_t{1}});
    EXPECT_EQ(platform::analyticsLimitProblems("ok_name", many).size(), 1u);
    EXPECT_TRUE(platform::analyticsLimitProblems(std::string(40, 'a'), {}).empty());
    EXPECT_FALSE(platform::analyticsLimitProblems(std::string(41, 'a'), {}).empty());
    engine::Log::clearSinks();
    engine::Log::addSink(std::make_shared<engine::StderrSink>());
    std::filesystem::remove_all(file.parent_path());
}
