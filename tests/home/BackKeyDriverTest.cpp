// The back key (Escape; the phone's back button) played through the driver: it closes the top
// popup the way its close button does, then leaves the screen the way its back button does, and
// never answers a question for the player or takes a key meant for a text field.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/DriverClient.h"

using testing_support::DriverClient;
using testing_support::TempDir;

namespace {

nlohmann::json ok(DriverClient& game, const nlohmann::json& request) {
    auto a = game.send(request);
    EXPECT_TRUE(a.value("ok", false)) << request.dump() << " -> " << a.dump();
    return a;
}

std::vector<std::string> openPopups(DriverClient& game) {
    return ok(game, {{"cmd", "find"}, {"component", "AnimationPopup"}})["paths"].get<std::vector<std::string>>();
}

void back(DriverClient& game, double seconds = 1) {
    ok(game, {{"cmd", "key"}, {"key", "Escape"}});
    ok(game, {{"cmd", "advance"}, {"seconds", seconds}});
}

void tap(DriverClient& game, const std::string& handler, double seconds = 1) {
    auto a = ok(game, {{"cmd", "tap"}, {"handler", handler}});
    EXPECT_TRUE(a.value("reached", false)) << handler << " -> " << a.dump();
    ok(game, {{"cmd", "advance"}, {"seconds", seconds}});
}

int scene(DriverClient& game) { return ok(game, {{"cmd", "scene"}})["index"].get<int>(); }

TEST(BackKeyDriver, ClosesPopupsOneAtATimeWithTheirClickThenStaysOnTheMenu) {
    TempDir data;
    DriverClient game(data.path());
    ok(game, {{"cmd", "advance"}, {"seconds", 7}});
    ASSERT_EQ(scene(game), 3);
    tap(game, "ScenePopups.OnSettingTapped");
    tap(game, "SettingPopup.OnLanguageTapped");
    ASSERT_EQ(openPopups(game).size(), 2u);

    ok(game, {{"cmd", "sounds"}, {"clear", true}});
    back(game);
    auto open = openPopups(game);
    ASSERT_EQ(open.size(), 1u) << "only the language list closes";
    EXPECT_NE(open[0].find("PopupSetting"), std::string::npos);
    EXPECT_EQ(ok(game, {{"cmd", "sounds"}})["effects"], nlohmann::json::array({0}));

    back(game);
    EXPECT_TRUE(openPopups(game).empty());
    back(game);  // the menu has no way back: nothing happens
    EXPECT_EQ(scene(game), 3);
    EXPECT_TRUE(openPopups(game).empty());
    game.quit();
}

TEST(BackKeyDriver, EndsTextEntryBeforeClosingThePopup) {
    TempDir data;
    DriverClient game(data.path());
    ok(game, {{"cmd", "advance"}, {"seconds", 7}});
    tap(game, "HomeController.OnShowPopupProfile");
    tap(game, "PopupProfile.OnEditTapped", 0.5);
    back(game);
    EXPECT_EQ(openPopups(game).size(), 1u) << "the first press only ends the name entry";
    back(game);
    EXPECT_TRUE(openPopups(game).empty());
    game.quit();
}

TEST(BackKeyDriver, LeavesEachScreenAsItsBackButtonWouldAndNeverAnswersAQuestion) {
    TempDir data;
    DriverClient game(data.path());
    ok(game, {{"cmd", "advance"}, {"seconds", 7}});

    // Decoration scene: its home button saves and goes to the menu.
    tap(game, "HomeController.OnDollMakerTapped", 5);
    ASSERT_EQ(scene(game), 2);
    back(game, 5);
    EXPECT_EQ(scene(game), 3);

    // Battle: its back button goes home.
    tap(game, "HomeController.OnBattleTapped", 8);
    ASSERT_EQ(scene(game), 4);
    back(game, 5);
    EXPECT_EQ(scene(game), 3);

    // Doll maker: its back button asks whether to save; the back key puts the question away
    // (its "No" would leave without saving) and the player stays with the doll.
    tap(game, "HomeController.OnCharacterTapped", 5);
    ASSERT_EQ(scene(game), 1);
    back(game);
    auto open = openPopups(game);
    ASSERT_TRUE(std::any_of(open.begin(), open.end(), [](auto& p) { return p.find("PopupSave") != std::string::npos; }));
    back(game, 3);
    EXPECT_EQ(scene(game), 1);
    EXPECT_TRUE(openPopups(game).empty());
    game.quit();
}

}  // namespace
