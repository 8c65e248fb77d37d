// Plays battles from the home screen through the driver like a player: the versus intro, the
// theme, dressing to it, preview and submit, the countdown, the reveal, the reward popup with
// its coins and key, and after three keys the chest room, where the keys open three chests;
// then the result is shared and saved as a picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/DriverClient.h"

using nlohmann::json;
using testing_support::DriverClient;
using testing_support::TempDir;

namespace {

// Plays the running game from outside, through JSON commands sent by a driver client. Taps name a
// scene path or a handler, time moves on with explicit advance commands, and results are read back
// as labels, scene indexes, saved preferences and files in the data folder. The test repeats whole
// battles until three keys are saved, spends them in the chest room and then shares and saves the
// result. Each step relies on the screen left by the one before, so the order of calls cannot be
// changed freely.
class BattleDriver : public ::testing::Test {
protected:
    // The seed is fixed, yet the test still handles both a win and a loss and does not count on a
    // certain outcome.
    BattleDriver() : game(data.path(), {"--seed", "5"}) {}

    json send(const json& r) { return game.send(r); }
    void advance(double s) { send({{"cmd", "advance"}, {"seconds", s}}); }
    json get(const std::string& path) { return send({{"cmd", "get"}, {"path", path}}); }
    json tap(const std::string& path) { return send({{"cmd", "tap"}, {"path", path}}); }
    // "reached" tells whether the tap got through to the button, so a handler covered by another
    // panel gives false here.
    bool tapHandler(const std::string& h) { return tap_(h)["reached"] == true; }
    json tap_(const std::string& h) { return send({{"cmd", "tap"}, {"handler", h}}); }
    bool shown(const std::string& path) { return !send({{"cmd", "find"}, {"path", path}})["paths"].empty(); }
    bool hasHandler(const std::string& h) { return !send({{"cmd", "find"}, {"handler", h}})["paths"].empty(); }
    int pref(const std::string& key) {
        auto r = send({{"cmd", "prefs-get"}, {"key", key}});
        // A key that was never saved reads as 0, so counters can be compared before the game first
        // writes them.
        return r["exists"] == true ? r["value"].get<int>() : 0;
    }
    // Waits (in steps of 0.5 s) until a button with the handler shows.
    bool waitFor(const std::string& handler, double seconds) {
        for (double t = 0; t < seconds; t += 0.5) {
            if (hasHandler(handler)) return true;
            advance(0.5);
        }
        // One last look after the final step: with 2 seconds the handler is checked at 0, 0.5, 1,
        // 1.5 and also at 2.
        return hasHandler(handler);
    }
    // Wears the first free item of the category's page (the theme decides which tabs show).
    void wear(int category) {
        const std::string tab = "Canvas/Catalogue/TabBar/Content/Tab_" + std::to_string(category);
        ASSERT_EQ(tap(tab)["reached"], true) << tab;
        advance(0.2);
        const std::string grid = "Canvas/Catalogue/Pages/Decore_" + std::to_string(category) + "_scrollview/Scroll/Grid/";
        // The search starts at item 1 and ends at 7. Items that are not shown or carry an ad icon
        // are passed over, because a tap on those would not simply dress the doll.
        for (int k = 1; k < 8; ++k) {
            const std::string item = grid + "Item_" + std::to_string(category) + "_" + std::to_string(k);
            if (!shown(item) || shown(item + "/AdIcon")) continue;
            auto r = tap(item);
            if (r["reached"] != true) continue;  // off the strip's edge
            advance(0.2);
            return;
        }
        // Reached only when no item could be tapped. This failure is not fatal, so the battle goes
        // on and later checks may fail as well.
        ADD_FAILURE() << "no free item of category " << category << " in view";
    }

    // One battle from the home screen up to the closed reward popup; returns whether it was won.
    bool playOneBattle(int number) {
        EXPECT_TRUE(tapHandler("HomeController.OnBattleTapped")) << "battle " << number;
        advance(0.6);
        EXPECT_FALSE(send({{"cmd", "find"}, {"component", "SkeletonAnimation"}})["paths"].empty())
            << "the versus intro plays";
        // Tapping again right away checks that the intro blocks input, so a second battle cannot
        // be started underneath it.
        EXPECT_FALSE(tapHandler("HomeController.OnBattleTapped")) << "the intro covers the home screen";
        advance(4.0);
        EXPECT_EQ(send({{"cmd", "scene"}})["index"], 4);
        const std::string theme = get("Canvas/SafeTop/TopBar/Theme/Text").value("text", "");
        EXPECT_EQ(theme.rfind("Theme: ", 0), 0u) << theme;
        // The theme may hide tabs, so 11, 10 and 9 are tried in that order. Tab 9 is not checked
        // beforehand; if it is missing too, the assertion in wear() fails.
        if (shown("Canvas/Catalogue/TabBar/Content/Tab_11"))
            wear(11);
        else if (shown("Canvas/Catalogue/TabBar/Content/Tab_10"))
            wear(10);
        else
            wear(9);
        EXPECT_TRUE(tapHandler("BattleController.OnPreviewTapped"));
        advance(0.3);
        EXPECT_TRUE(tapHandler("BattleController.OnSubmitLookTapped")) << "the look is complete for " << theme;
        advance(1.5);
        // The countdown shows 0:04 at the tap and 0:03 from the first to the second second, so 1.5
        // s falls in the middle of that step.
        EXPECT_EQ(get("Canvas/CountdownPanel/Time").value("text", ""), "0:03");
        // Together with the 1.5 s above this is 6.5 s after the submit, well past the opponent's
        // arrival at 4 s.
        advance(5.0);
        EXPECT_TRUE(shown("Canvas/Stage/EnemyHolder")) << "the opponent is on stage";
        EXPECT_TRUE(shown("Canvas/SafeBoard/ScoreBoard"));
        EXPECT_TRUE(waitFor("PopupChest.OnGetDiamondTapped", 40)) << "the reward popup";
        // The ticket button is offered only after a win, so its presence tells the outcome. It has
        // to be read before the reward is taken.
        const bool won = hasHandler("PopupChest.OnGetTicketTapped");
        // Coins and keys are noted before the taps, because the checks below compare differences
        // and not totals.
        const int coins = pref("keyCoin"), keys = pref("keyCurrentKey");
        auto took = tap_("PopupChest.OnGetDiamondTapped");
        EXPECT_EQ(took["reached"], true) << took.dump();
        if (won) {
            EXPECT_TRUE(tapHandler("PopupChest.OnGetTicketTapped"));
        }
        EXPECT_EQ(pref("keyCurrentKey"), won ? keys + 1 : keys);
        // A win must pay exactly 110 coins along with its key. A loss pays between 20 and 34 and
        // leaves the keys as they were.
        const int paid = pref("keyCoin") - coins;
        EXPECT_TRUE(won ? paid == 110 : (paid >= 20 && paid <= 34))
            << "battle " << number << (won ? " won" : " lost") << ": paid " << paid << " on " << coins;
        EXPECT_TRUE(waitFor("PopupChest.OnHideTapped", 4)) << "the close button";
        EXPECT_TRUE(tapHandler("PopupChest.OnHideTapped"));
        advance(1.0);
        EXPECT_EQ(pref("keyTotalGames"), number);
        return won;
    }

    // The folder is declared before the client because members are built in this order and the
    // client's constructor takes its path. Destruction runs the other way, so the client goes
    // before the folder does.
    TempDir data;
    DriverClient game;
};

}  // namespace

TEST_F(BattleDriver, BattlesFromTheHomeScreenUpToTheChestRoom) {
    ASSERT_TRUE(game.running());
    advance(8);
    ASSERT_EQ(send({{"cmd", "scene"}})["index"], 3);
    int battles = 0, wins = 0;
    // A loss gives no key, so the number of battles is open. The cap of 8 ends a losing streak,
    // which the key check after the loop then reports.
    while (pref("keyCurrentKey") < 3 && battles < 8) {
        wins += playOneBattle(++battles) ? 1 : 0;
        // playOneBattle returns a value and so cannot use ASSERT itself. A fatal failure inside
        // wear() leaves only wear(), and it is caught here before the next battle starts.
        if (HasFatalFailure()) return;
        // After the third key the chest room opens in place of the home button, so waiting for
        // that button here would fail.
        if (pref("keyCurrentKey") >= 3) break;
        ASSERT_TRUE(waitFor("BattleController.OnHomeTapped", 2)) << "the home button after the reward";
        ASSERT_TRUE(tapHandler("BattleController.OnHomeTapped"));
        advance(2.0);
        ASSERT_EQ(send({{"cmd", "scene"}})["index"], 3);
    }
    ASSERT_EQ(pref("keyCurrentKey"), 3) << battles << " battles, " << wins << " won";
    // Each win gave one key and none has been spent yet, so the saved wins must match the wins
    // counted here.
    EXPECT_EQ(pref("keyTotalWins"), wins);

    // The chest room: each key opens one chest, which pays what it shows.
    ASSERT_TRUE(waitFor("PopupChestRoom.OnRewardTapped", 2));
    const std::string chests = "Canvas/PopupChestRoomSlot/PopupChestRoom/Content/Chests/Chest_";
    int total = 0;
    for (int i = 0; i < 3; ++i) {
        const int coins = pref("keyCoin");
        ASSERT_EQ(tap(chests + std::to_string(i) + "/Button")["reached"], true) << i;
        // The key is spent at the tap itself, before any time has passed: the counts go 2, 1, 0.
        EXPECT_EQ(pref("keyCurrentKey"), 2 - i);
        // The chest needs time to reveal its amount. The coins gained are then compared with the
        // number it shows.
        advance(2.5);
        const int paid = pref("keyCoin") - coins;
        EXPECT_EQ(get(chests + std::to_string(i) + "/Reveal/Amount").value("text", ""), std::to_string(paid));
        EXPECT_GT(paid, 0);
        total += paid;
        // An opened chest cannot pay twice.
        tap(chests + std::to_string(i) + "/Button");
        EXPECT_EQ(pref("keyCoin"), coins + paid);
    }
    EXPECT_GE(total, 31);
    EXPECT_LE(total, 168);
    ASSERT_TRUE(waitFor("BattleController.OnHomeTapped", 3)) << "the room closes after the last key";
    EXPECT_FALSE(shown("Canvas/PopupChestRoomSlot/PopupChestRoom"));

    // The result as a picture: shared (written for the share sheet), then saved into the gallery.
    advance(0.5);
    // The recorded sounds are cleared so that the check below can only find those caused by the
    // share tap.
    send({{"cmd", "sounds"}, {"clear", true}});
    ASSERT_TRUE(tapHandler("ScreenshotController.OnShareTapped"));
    EXPECT_FALSE(send({{"cmd", "sounds"}})["effects"].empty()) << "the tap is heard";
    advance(0.5);
    EXPECT_TRUE(std::filesystem::exists(data.path() / "cache" / "sharedimg.png"));
    EXPECT_TRUE(hasHandler("ScreenshotController.OnShareTapped")) << "the buttons come back";
    ASSERT_TRUE(tapHandler("ScreenshotController.OnDownloadTapped"));
    // The saving happens a second after the tap, so 1.5 s leaves half a second to spare.
    advance(1.5);
    int pictures = 0;
    const auto album = data.path() / "pictures" / "Paper Doll Atelier";
    // Iterating over a folder that does not exist would throw. With this check the count stays 0
    // and the test fails with its own message.
    if (std::filesystem::exists(album))
        for (auto& f : std::filesystem::directory_iterator(album)) pictures += f.path().extension() == ".png";
    EXPECT_EQ(pictures, 1) << "the first download asks, then saves a second later";
    EXPECT_TRUE(hasHandler("ScreenshotController.OnDownloadTapped"));
    ASSERT_TRUE(tapHandler("BattleController.OnHomeTapped"));
    advance(2.0);
    EXPECT_EQ(send({{"cmd", "scene"}})["index"], 3);
}
