// The main menu played through the driver: taps are heard, the music runs, and a notch can be
// simulated.
#include <gtest/gtest.h>

#include "support/DriverClient.h"

using testing_support::DriverClient;
using testing_support::TempDir;

namespace {

// Fails the test without stopping it and puts request and reply in the message. A reply with no
// "ok" field counts as a failure.
nlohmann::json ok(DriverClient& game, const nlohmann::json& request) {
    auto a = game.send(request);
    EXPECT_TRUE(a.value("ok", false)) << request.dump() << " -> " << a.dump();
    return a;
}

TEST(HomeDriver, EveryTapOnTheMenuIsHeardAndMusicPlays) {
    TempDir data;
    DriverClient game(data.path(), {"--seed", "3"});
    ok(game, {{"cmd", "advance"}, {"seconds", 7}});
    ASSERT_EQ(ok(game, {{"cmd", "scene"}})["index"], 3);
    // The reply covers what was played up to now, and clear empties the record, so the list read
    // after the tap holds the tap's sound alone.
    auto before = ok(game, {{"cmd", "sounds"}, {"clear", true}});
    EXPECT_NE(before["music"].get<std::string>(), "");
    EXPECT_TRUE(before["musicLoops"].get<bool>());

    auto buttons = ok(game, {{"cmd", "find"}, {"component", "Button"}})["paths"];
    ASSERT_FALSE(buttons.empty());
    ok(game, {{"cmd", "tap"}, {"handler", "MainButtonBridge.OnQuestTapped"}});
    auto after = ok(game, {{"cmd", "sounds"}});
    EXPECT_EQ(after["effects"], nlohmann::json::array({0}));
    game.quit();
}

TEST(HomeDriver, EveryTapSparklesWhereTheFingerWent) {
    TempDir data;
    DriverClient game(data.path());
    ok(game, {{"cmd", "advance"}, {"seconds", 7}});
    const std::string burst = "GameManager/PopupHub/TapFX/Burst";
    EXPECT_FALSE(ok(game, {{"cmd", "get"}, {"path", burst}})["active"].get<bool>());
    // Two points far apart show that the burst moves to each tap. Its centre is x + w / 2 and y +
    // h / 2, allowed 2 pixels off.
    for (auto at : {std::pair{300, 900}, std::pair{800, 400}}) {
        ok(game, {{"cmd", "tap"}, {"x", at.first}, {"y", at.second}});
        auto fx = ok(game, {{"cmd", "get"}, {"path", burst}});
        EXPECT_TRUE(fx["active"].get<bool>());
        const auto rect = fx["rect"];  // x, y, w, h in screen pixels
        EXPECT_NEAR(rect[0].get<double>() + rect[2].get<double>() / 2, at.first, 2);
        EXPECT_NEAR(rect[1].get<double>() + rect[3].get<double>() / 2, at.second, 2);
    }
    game.quit();
}

TEST(HomeDriver, SafeAreaCanBeSetAndCleared) {
    TempDir data;
    DriverClient game(data.path(), {"--size", "1080x2340", "--safe-area", "0,132,0,0"});
    auto a = ok(game, {{"cmd", "safe-area"}});
    EXPECT_TRUE(a["notch"].get<bool>());
    // The second inset is the top one: 132 of the 2340 pixels go, which leaves y = 132 and a
    // height of 2208.
    EXPECT_EQ(a["rect"], nlohmann::json::array({0, 132, 1080, 2208}));
    a = ok(game, {{"cmd", "safe-area"}, {"clear", true}});
    EXPECT_FALSE(a["notch"].get<bool>());
    a = ok(game, {{"cmd", "safe-area"}, {"insets", {0, 100, 0, 50}}});
    // Top and bottom insets both come off the height: 2340 - 100 - 50 = 2190.
    EXPECT_EQ(a["rect"], nlohmann::json::array({0, 100, 1080, 2190}));
    // These insets add up to 2400, more than the height of 2340, so the request is refused. It
    // goes through send() because ok() would fail the test.
    EXPECT_FALSE(game.send({{"cmd", "safe-area"}, {"insets", {0, 2000, 0, 400}}})["ok"].get<bool>());
    game.quit();
}

}  // namespace
