// Ads as a player meets them, through the driver: a catalogue item unlocked by a watched video,
// one refused when the video is closed early, and an interstitial on a scene change once the
// pacing interval has passed.
#include <gtest/gtest.h>

#include <fstream>

#include "support/DriverClient.h"

using nlohmann::json;
using testing_support::DriverClient;
using testing_support::TempDir;

namespace {

struct AdsData {
    // Interstitials and rewarded videos fill; no app-open ad or banner gets in the way.
    explicit AdsData(const TempDir& d) {
        std::ofstream(d.path() / "test_ad_network.json")
            << R"({"latency":0.5,"formats":{"app_open":{"fill":0},"banner":{"fill":0},"native":{"fill":0}}})";
    }
};

class AdsDriver : public ::testing::Test {
protected:
    AdsDriver() : adsData(data), game(data.path(), {"--seed", "7"}) {}

    json send(const json& r) { return game.send(r); }
    void advance(double s) { send({{"cmd", "advance"}, {"seconds", s}}); }
    bool shown(const std::string& path) { return !send({{"cmd", "find"}, {"path", path}})["paths"].empty(); }
    bool overlay() { return shown("TestAdOverlay"); }
    std::vector<std::string> lockedItems() {
        std::vector<std::string> out;
        const json found = send({{"cmd", "find"}, {"component", "ItemButton"}});
        for (auto& p : found["paths"])
            if (shown(p.get<std::string>() + "/AdIcon")) out.push_back(p.get<std::string>());
        return out;
    }

    TempDir data;
    AdsData adsData;
    DriverClient game;
};

TEST_F(AdsDriver, VideosUnlockItemsOnlyWhenWatchedAndScenesChangeBehindAnInterstitial) {
    ASSERT_TRUE(game.running());
    advance(8);
    ASSERT_EQ(send({{"cmd", "scene"}})["index"], 3);
    ASSERT_EQ(send({{"cmd", "tap"}, {"handler", "HomeController.OnCharacterTapped"}})["reached"], true);
    advance(1.5);
    EXPECT_FALSE(overlay()) << "no interstitial in the first 30 s";
    advance(2);
    ASSERT_EQ(send({{"cmd", "scene"}})["index"], 1);

    // A watched video unlocks the item.
    auto locked = lockedItems();
    ASSERT_GE(locked.size(), 2u);
    ASSERT_EQ(send({{"cmd", "tap"}, {"path", locked[0]}})["reached"], true);
    advance(1.5);
    ASSERT_TRUE(overlay()) << "the video plays over the game";
    EXPECT_EQ(send({{"cmd", "get"}, {"path", "TestAdOverlay/Badge/Text"}})["text"], "Test Ad");
    EXPECT_EQ(send({{"cmd", "get"}, {"path", "TestAdOverlay/Title"}})["text"], "Rewarded video");
    advance(6);
    EXPECT_FALSE(overlay());
    EXPECT_FALSE(shown(locked[0] + "/AdIcon")) << "unlocked";
    ASSERT_TRUE(shown("GameManager/PopupHub/PopupReceiveItem")) << "the player is told";
    send({{"cmd", "tap"}, {"handler", "ReceiveItemPopup.OnCloseTapped"}});
    advance(1);

    // Closed early: nothing is granted.
    ASSERT_EQ(send({{"cmd", "ads-set"}, {"viewer", "close_early"}})["ok"], true);
    auto second = send({{"cmd", "tap"}, {"path", locked[1]}});
    ASSERT_EQ(second["reached"], true) << second.dump();
    advance(1.5);
    ASSERT_TRUE(overlay());
    advance(4);
    EXPECT_FALSE(overlay());
    EXPECT_TRUE(shown(locked[1] + "/AdIcon")) << "still locked";
    EXPECT_EQ(send({{"cmd", "prefs-get"}, {"key", "keyVideoCount"}})["value"], 2);

    // Past the pacing interval a scene change shows an interstitial; the viewer closes it himself.
    ASSERT_EQ(send({{"cmd", "ads-set"}, {"viewer", "manual"}})["ok"], true);
    advance(25);
    send({{"cmd", "tap"}, {"handler", "DollSkinController.OnBackToHomeTapped"}});
    advance(0.5);
    if (shown("Canvas/PopupSave")) send({{"cmd", "tap"}, {"handler", "DollSkinController.LoadImageScene"}});
    advance(1.5);
    ASSERT_TRUE(overlay());
    EXPECT_EQ(send({{"cmd", "get"}, {"path", "TestAdOverlay/Title"}})["text"], "Interstitial");
    auto tap = send({{"cmd", "tap"}, {"handler", "TestAdOverlay.OnCloseTapped"}});
    EXPECT_EQ(tap["reached"], true) << tap.dump();
    advance(2);
    EXPECT_FALSE(overlay());
    EXPECT_EQ(send({{"cmd", "scene"}})["index"], 2);
    EXPECT_EQ(send({{"cmd", "prefs-get"}, {"key", "keyInterCount"}})["value"], 1);

    // The log holds every request; the videos came from the first rewarded unit.
    auto log = send({{"cmd", "ads-log"}});
    int rewarded = 0;
    for (auto& r : log.at("requests"))
        if (r["format"] == "rewarded") {
            ++rewarded;
            EXPECT_EQ(r["extras"]["npa"], "0");
        }
    EXPECT_GE(rewarded, 3) << "one at start and one after each video";
}

}  // namespace

namespace {

// A banner that fills takes its own strip of the screen: at the bottom of the home screen, at the
// top elsewhere, and no button of the game lies under it.
TEST(AdsBanner, TheBannerTakesItsOwnStripAndCoversNoButton) {
    TempDir data;
    std::ofstream(data.path() / "test_ad_network.json")
        << R"({"latency":0.5,"formats":{"interstitial":{"fill":0},"app_open":{"fill":0},"native":{"fill":0}}})";
    DriverClient game(data.path(), {"--seed", "7"});
    ASSERT_TRUE(game.running());
    auto send = [&](const json& r) { return game.send(r); };
    auto strip = [&]() -> json {
        const json found = send({{"cmd", "find"}, {"text", "Test Ad"}});
        for (auto& p : found["paths"]) {
            const std::string path = p.get<std::string>();
            if (path.rfind("TestAdBanner", 0) == 0)
                return send({{"cmd", "get"}, {"path", path.substr(0, path.find('/')) + "/Strip"}})["rect"];
        }
        return nullptr;
    };
    auto rectOf = [&](const char* handler) { return send({{"cmd", "get"}, {"handler", handler}})["rect"]; };

    send({{"cmd", "advance"}, {"seconds", 12}});
    json banner = strip();
    ASSERT_TRUE(banner.is_array()) << "the banner shows on the home screen";
    EXPECT_NEAR(banner[1].get<double>() + banner[3].get<double>(), 1920, 1) << "at the bottom";
    for (const char* h : {"HomeController.OnDollMakerTapped", "HomeController.OnBattleTapped",
                          "HomeController.OnCharacterTapped"}) {
        SCOPED_TRACE(h);
        const json r = rectOf(h);
        EXPECT_LE(r[1].get<double>() + r[3].get<double>(), banner[1].get<double>() + 0.5);
    }

    ASSERT_EQ(send({{"cmd", "tap"}, {"handler", "HomeController.OnCharacterTapped"}})["reached"], true);
    send({{"cmd", "advance"}, {"seconds", 6}});
    ASSERT_EQ(send({{"cmd", "scene"}})["index"], 1);
    banner = strip();
    ASSERT_TRUE(banner.is_array()) << "the banner comes back in the doll maker";
    EXPECT_NEAR(banner[1].get<double>(), 0, 1) << "at the top";
    const json back = rectOf("DollSkinController.OnBackToHomeTapped");
    EXPECT_GE(back[1].get<double>() + 0.5, banner[1].get<double>() + banner[3].get<double>());
    EXPECT_EQ(send({{"cmd", "tap"}, {"handler", "DollSkinController.OnBackToHomeTapped"}})["reached"], true);
}

}  // namespace
