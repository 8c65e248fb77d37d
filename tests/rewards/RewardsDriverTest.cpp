// The reward economy played through the driver, as a player would: sign in, a free spin, a paid
// spin, a quest collected, a daily deal bought for coins and one for a video. After each step
// the coin balance, the item keys and analytics.jsonl tell what happened. Then the guided
// tutorial's last steps, which the quest popup and the store run themselves.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/DriverClient.h"

using nlohmann::json;
using testing_support::DriverClient;
using testing_support::TempDir;

namespace {

class RewardsDriver : public ::testing::Test {
protected:
    json ok(const json& request) {
        auto a = game->send(request);
        EXPECT_TRUE(a.value("ok", false)) << request.dump() << " -> " << a.dump();
        return a;
    }
    int prefInt(const std::string& key, int def = -1) {
        auto a = game->send({{"cmd", "prefs-get"}, {"key", key}});
        return a.value("exists", false) ? a["value"].get<int>() : def;
    }
    std::string prefString(const std::string& key) {
        auto a = game->send({{"cmd", "prefs-get"}, {"key", key}});
        return a.value("exists", false) ? a["value"].get<std::string>() : "";
    }
    void tap(const std::string& handler) {
        auto a = ok({{"cmd", "tap"}, {"handler", handler}});
        EXPECT_EQ(a["reached"], true) << handler;
    }
    void tapPath(const std::string& path) {
        auto a = ok({{"cmd", "tap"}, {"path", path}});
        EXPECT_EQ(a["reached"], true) << path;
    }
    void advance(double seconds) { ok({{"cmd", "advance"}, {"seconds", seconds}}); }
    bool shown(const std::string& handler) {
        return !game->send({{"cmd", "find"}, {"handler", handler}})["paths"].empty();
    }
    // Closes the coin reward or received-item popup a prize opened.
    void closePrizePopups() {
        for (const char* h : {"CoinRewardPopup.OnCloseTapped", "ReceiveItemPopup.OnCloseTapped"})
            if (shown(h)) {
                tap(h);
                advance(0.5);
            }
    }
    // The analytics events written so far, in order.
    std::vector<json> events() {
        std::vector<json> out;
        std::ifstream in((folder.empty() ? data.path() : folder) / "analytics.jsonl");
        std::string line;
        while (std::getline(in, line))
            if (!line.empty()) out.push_back(json::parse(line, nullptr, false));
        return out;
    }
    // The last event of that name, or null.
    json lastEvent(const std::string& name) {
        json found;
        for (auto& e : events())
            if (e.is_object() && e.value("name", "") == name) found = e;
        return found;
    }
    // A parameter of an event as text, whatever its JSON type.
    static std::string param(const json& e, const std::string& p) {
        if (!e.is_object() || !e.contains("params")) return "";
        const json& ps = e["params"];
        if (ps.is_object() && ps.contains(p)) return ps[p].is_string() ? ps[p].get<std::string>() : ps[p].dump();
        if (ps.is_array())
            for (auto& x : ps)
                if (x.value("name", "") == p) return x["value"].is_string() ? x["value"].get<std::string>() : x["value"].dump();
        return "";
    }
    static std::string itemKey(int category, int item) {
        return std::to_string(category) + "keyCharacterItemUnlock" + std::to_string(item);
    }

    TempDir data;
    std::filesystem::path folder;  // a case's own data folder, when not data
    std::unique_ptr<DriverClient> game;
};

TEST_F(RewardsDriver, SignInSpinQuestAndDealsPayAndAreLogged) {
    game = std::make_unique<DriverClient>(data.path(), std::vector<std::string>{"--seed", "7", "--now", "2026-12-29 10:00"});
    ASSERT_TRUE(game->running());
    advance(9);
    ASSERT_EQ(ok({{"cmd", "scene"}})["index"], 3);
    const std::string hub = "GameManager/PopupHub/";

    // The sign-in gives day 1 of the first week's look.
    std::ifstream looksFile(std::string(PD_SOURCE_ASSETS) + "/catalogue/PremiumDolls.json");
    const json looks = json::parse(looksFile);
    const int firstWeek = looks["dailySigninLooks"][0].get<int>();
    json dayOne;
    for (auto& l : looks["looks"])
        if (l["characterId"] == firstWeek) dayOne = l["rewardItems"][0];
    ASSERT_TRUE(dayOne.is_object());
    tap("MainButtonBridge.OnSigninTapped");
    advance(1);
    tap("DailyRewardPopup.OnSignInTapped");
    advance(1);
    EXPECT_EQ(prefInt("keyDaySignIn"), 1);
    EXPECT_EQ(prefString("keyDateSignin"), "20261229");
    EXPECT_GE(prefInt(itemKey(dayOne["decoreId"], dayOne["itemId"])), 1);
    EXPECT_EQ(param(lastEvent("free_gift_daily_reward_claim"), "day"), "0");
    closePrizePopups();

    // A free spin with the day's ticket, then one for 500 coins.
    tap("MainButtonBridge.OnSpinTapped");
    advance(1);
    tap("SpinPopup.FreeSpin");
    EXPECT_EQ(prefInt("keySpinTicket"), 0);
    advance(20);
    EXPECT_EQ(param(lastEvent("start_spin"), "action_type"), "free");
    EXPECT_FALSE(lastEvent("spin_rewarded").is_null());
    const int afterFree = prefInt("keyCoin", 0);
    closePrizePopups();
    ok({{"cmd", "prefs-set"}, {"key", "keyCoin"}, {"int", afterFree + 1000}});
    tap("SpinPopup.StartSpin");
    EXPECT_EQ(prefInt("keyCoin"), afterFree + 500);
    const json spend = lastEvent("spend_virtual_currency");
    EXPECT_EQ(param(spend, "value"), "500");
    advance(20);
    closePrizePopups();
    const int afterSpins = prefInt("keyCoin");
    EXPECT_GE(afterSpins, afterFree + 500);
    EXPECT_EQ(prefInt("keyQuestCountSpin"), 2);
    tap("SpinPopup.OnBackTapped");
    advance(1);

    // The sign-in quest is ready: collect it.
    tap("MainButtonBridge.OnQuestTapped");
    advance(1);
    tapPath(hub + "SlotQuest/PopupQuest/Content/List/Viewport/Rows/Quest0/ButtonCollect");
    advance(0.5);
    EXPECT_EQ(prefInt("keyQuestCompletedlogin"), 1);
    EXPECT_EQ(prefInt("keyCoin"), afterSpins + 200);
    EXPECT_EQ(param(lastEvent("quest_claim"), "quest_name"), "login");
    EXPECT_EQ(param(lastEvent("earn_virtual_currency"), "value"), "200");
    closePrizePopups();
    tap("DailyQuestPopup.OnBackTapped");
    advance(1);

    // A deal for coins, then the video deal.
    tap("MainButtonBridge.OnStoreTapped");
    advance(1);
    const json deal = json::parse(prefString("keynameLastDailyItem"));
    int slot = -1;
    for (int i = 1; i < 6 && slot < 0; ++i)
        if (deal["itemInfos"][i]["decoreId"].get<int>() >= 0) slot = i;
    ASSERT_GT(slot, 0);
    const int prices[] = {350, 750, 1500, 3500};
    const int price = prices[deal["itemTypes"][slot].get<int>()];
    const json bought = deal["itemInfos"][slot];
    ok({{"cmd", "prefs-set"}, {"key", "keyCoin"}, {"int", price + 5}});
    tapPath(hub + "SlotStore/PopupStore/Content/Deals/Slot" + std::to_string(slot) + "/Buy");
    advance(0.5);
    EXPECT_EQ(prefInt("keyCoin"), 5);
    EXPECT_GE(prefInt(itemKey(bought["decoreId"], bought["itemId"])), 1);
    EXPECT_EQ(param(lastEvent("item_unlock"), "unlock_type"), "coin");
    EXPECT_EQ(param(lastEvent("spend_virtual_currency"), "value"), std::to_string(price));
    EXPECT_EQ(json::parse(prefString("keynameLastDailyItem"))["itemInfos"][slot]["decoreId"], -1);
    closePrizePopups();

    const json video = deal["itemInfos"][0];
    ASSERT_GE(video["decoreId"].get<int>(), 0);
    tapPath(hub + "SlotStore/PopupStore/Content/Deals/Slot0/Buy");
    advance(10);  // the test network's video runs to the end
    EXPECT_GE(prefInt(itemKey(video["decoreId"], video["itemId"])), 1);
    EXPECT_EQ(param(lastEvent("item_unlock"), "unlock_type"), "ad");
    EXPECT_EQ(prefInt("keyCoin"), 5) << "the video deal costs no coins";
    EXPECT_EQ(prefInt("keyQuestCountDailyDeal"), 2);
    EXPECT_EQ(game->quit(), 0);
}

// The tutorial's quest step points at a quest to claim, its store step gives a deal for free;
// leaving either popup another way moves the tutorial on too, so it never waits forever.
TEST_F(RewardsDriver, TheTutorialsQuestAndStoreStepsClaimAQuestAndGiveADeal) {
    const std::string hub = "GameManager/PopupHub/";
    const std::string claim = hub + "SlotQuest/PopupQuest/Content/List/Viewport/Rows/Quest1/ButtonCollect";
    struct Case {
        const char* what;
        bool claimAndTake;  // else the popups are closed
    };
    for (const Case& c : {Case{"claimed and taken", true}, Case{"both popups closed", false}}) {
        SCOPED_TRACE(c.what);
        TempDir caseData;
        folder = caseData.path();
        game = std::make_unique<DriverClient>(folder, std::vector<std::string>{"--seed", "3", "--now", "2026-12-29 10:00"});
        ASSERT_TRUE(game->running());
        advance(9);
        // The player reached the quest step of the decoration scene with a photo saved.
        ok({{"cmd", "prefs-set"}, {"key", "keynameCurrentTutorialIndex"}, {"int", 13}});
        ok({{"cmd", "prefs-set"}, {"key", "keyQuestCountPhoto"}, {"int", 1}});
        ok({{"cmd", "prefs-set"}, {"key", "keyCoin"}, {"int", 100}});
        tapPath("Canvas/BannerSpace/Bottom/ButtonDecorate");
        advance(6);
        ASSERT_EQ(ok({{"cmd", "scene"}})["index"], 2);
        tapPath("DecoreScene/UICanvas/TutorialQuest/Bubble/ButtonNext");
        advance(2);
        ASSERT_EQ(prefInt("keynameCurrentTutorialIndex"), 14);
        const json guide = ok({{"cmd", "get"}, {"path", hub + "SlotQuest/PopupQuest/Content/TutorialGuide/Pointer"}});
        EXPECT_EQ(guide["activeInHierarchy"], true) << "the guide points at the quest to claim";
        if (c.claimAndTake) {
            tapPath(claim);
            advance(1);
            EXPECT_EQ(prefInt("keyQuestCompletedphoto"), 1);
            EXPECT_EQ(prefInt("keynameCurrentTutorialIndex"), 14) << "the coins are still shown";
            tap("CoinRewardPopup.OnCloseTapped");
            advance(1);
        } else {
            tap("DailyQuestPopup.OnBackTapped");
            advance(1);
        }
        EXPECT_EQ(prefInt("keynameCurrentTutorialIndex"), 15);
        const int coins = prefInt("keyCoin");
        EXPECT_EQ(coins, c.claimAndTake ? 300 : 100);

        tapPath("DecoreScene/UICanvas/TutorialStore/Bubble/ButtonNext");  // opens the store
        advance(2);
        ASSERT_EQ(prefInt("keynameCurrentTutorialIndex"), 16);
        const json deal = json::parse(prefString("keynameLastDailyItem"));
        int slot = -1;  // the first coin deal is the gift
        for (int i = 1; i < 6 && slot < 0; ++i)
            if (deal["itemInfos"][i]["decoreId"].get<int>() >= 0) slot = i;
        ASSERT_GT(slot, 0);
        const json gift = deal["itemInfos"][slot];
        if (c.claimAndTake) {
            // Its own buy button takes it, price or not.
            tapPath(hub + "SlotStore/PopupStore/Content/Deals/Slot" + std::to_string(slot) + "/Buy");
            advance(1);
            EXPECT_GE(prefInt(itemKey(gift["decoreId"], gift["itemId"])), 1);
            EXPECT_EQ(prefInt("keyCoin"), coins) << "the gift costs nothing";
            EXPECT_EQ(param(lastEvent("item_unlock"), "unlock_type"), "free_tutorial");
            EXPECT_EQ(prefInt("keyQuestCountDailyDeal"), 1);
            closePrizePopups();
        } else {
            tap("StorePopup.OnCloseTapped");
            advance(1);
            EXPECT_EQ(prefInt(itemKey(gift["decoreId"], gift["itemId"]), 0), 0);
        }
        EXPECT_EQ(prefInt("keynameCurrentTutorialIndex"), 17) << "the tutorial is over";
        EXPECT_FALSE(lastEvent("tutorial_complete").is_null());
        EXPECT_EQ(game->quit(), 0);
        game.reset();
        folder.clear();
    }
}

// A locked picture of the decoration scene asks before its video: "Later" shows none, "Watch"
// shows it and the picture opens for the watched video.
TEST_F(RewardsDriver, ALockedPictureAsksBeforeItsVideo) {
    game = std::make_unique<DriverClient>(data.path(), std::vector<std::string>{"--seed", "4", "--now", "2026-12-29 10:00"});
    ASSERT_TRUE(game->running());
    advance(9);
    tapPath("Canvas/BannerSpace/Bottom/ButtonDecorate");
    advance(6);
    ASSERT_EQ(ok({{"cmd", "scene"}})["index"], 2);
    tapPath("DecoreScene/UICanvas/MainUI/BottomPanel/Tabs/Tab4");
    advance(1);
    const std::string slot = "DecoreScene/UICanvas/MainUI/BottomPanel/Pages/Page4/Content/PhotoSlot_2";
    tapPath(slot);
    advance(1);
    ASSERT_TRUE(shown("PopupAdVideo.OnYesTapped")) << "the question comes first";
    tap("PopupAdVideo.OnHide");
    advance(1);
    EXPECT_FALSE(shown("PopupAdVideo.OnYesTapped"));
    EXPECT_TRUE(lastEvent("image_create_background").is_null()) << "no video, nothing opened";
    EXPECT_EQ(prefInt("keyQuestCountAds", 0), 0);

    tapPath(slot);
    advance(1);
    tap("PopupAdVideo.OnYesTapped");
    advance(10);  // the test network's video runs to the end
    EXPECT_FALSE(shown("PopupAdVideo.OnYesTapped"));
    EXPECT_FALSE(lastEvent("image_create_background").is_null());
    EXPECT_EQ(prefInt("keyQuestCountAds", 0), 1);
    EXPECT_EQ(game->quit(), 0);
}

}  // namespace
