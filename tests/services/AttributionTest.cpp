// The attribution layer: paid impressions and events reach the platform SDK through the game's
// sink, and the desktop SDK writes one JSON line per record in the data folder.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/desktop/JsonlAttributionService.h"
#include "services/AttributionController.h"
#include "support/DriverClient.h"

namespace {
std::vector<nlohmann::json> readLines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
    return out;
}
}  // namespace

TEST(Attribution, DesktopSdkAppendsOneLinePerRecordAcrossRestarts) {
    testing_support::TempDir dir;
    const auto file = dir.path() / "attribution.jsonl";
    {
        auto sdk = std::make_shared<platform::JsonlAttributionService>(file);
        AttributionController attribution(sdk);
        EXPECT_FALSE(sdk->adRevenueStarted());
        attribution.StartAdRevenue();
        attribution.StartAdRevenue();
        EXPECT_TRUE(sdk->adRevenueStarted());
        attribution.TrackAdRevenue({"AppLovin", "applovin_max", 0.0125, "USD", {{"ad_type", "interstitial"}}});
        attribution.TrackEvent("campaign_doll_save_1");
    }
    {
        platform::JsonlAttributionService sdk(file);  // a second run appends
        sdk.trackAdRevenue({"Admob", "google_admob", std::nan(""), "USD", {}});
    }
    const auto lines = readLines(file);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["kind"], "ad_revenue");
    EXPECT_EQ(lines[0]["monetization_network"], "AppLovin");
    EXPECT_EQ(lines[0]["mediation_network"], "applovin_max");
    EXPECT_DOUBLE_EQ(lines[0]["revenue"].get<double>(), 0.0125);  // currency units, not divided again
    EXPECT_EQ(lines[0]["currency"], "USD");
    EXPECT_EQ(lines[0]["extra"]["ad_type"], "interstitial");
    EXPECT_TRUE(lines[0]["time"].is_number());
    EXPECT_EQ(lines[1]["kind"], "event");
    EXPECT_EQ(lines[1]["name"], "campaign_doll_save_1");
    EXPECT_EQ(lines[2]["revenue"], 0.0);  // not a number: kept as 0 instead of a broken line
}

TEST(Attribution, AnUnwritableFileDropsRecordsWithoutThrowing) {
    testing_support::TempDir dir;
    platform::JsonlAttributionService sdk(dir.path());  // a folder, not a file
    EXPECT_NO_THROW(sdk.trackEvent("campaign_day1"));
    AttributionController withoutSdk(nullptr);
    EXPECT_NO_THROW(withoutSdk.TrackAdRevenue({"AppLovin", "applovin_max", 1, "USD", {}}));
}
