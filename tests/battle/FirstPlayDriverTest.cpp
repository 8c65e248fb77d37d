// A fresh install with the new first play on: the home screen shows the dance mini-game. The
// player swipes to the second dancer, taps OK, waits through "Are you ready" and 3-2-1, taps
// every icon that lights up for ten seconds, wins, and goes on to the doll maker tutorial.
#include <gtest/gtest.h>

#include <string>

#include "support/DriverClient.h"

using nlohmann::json;
using testing_support::DriverClient;
using testing_support::TempDir;

namespace {
const std::string kGame = "Canvas/FirstGamePlay/";
}

TEST(FirstPlayDriver, TheDanceGameOnAFreshInstallIsWinnable) {
    TempDir data;
    DriverClient game(data.path(), {"--seed", "4"}, /*withTutorial=*/true);
    auto send = [&](const json& r) { return game.send(r); };
    auto advance = [&](double s) { send({{"cmd", "advance"}, {"seconds", s}}); };
    auto get = [&](const std::string& p) { return send({{"cmd", "get"}, {"path", p}}); };
    ASSERT_TRUE(game.running());
    advance(8);
    ASSERT_EQ(send({{"cmd", "scene"}})["index"], 3);
    ASSERT_EQ(get("Canvas/FirstGamePlay")["activeInHierarchy"], true) << "new_gameplay is on by default";

    // Swipe to the second dancer; OK takes the centred one.
    auto view = get(kGame + "ContentScroll/Viewport")["rect"];
    const float y = view[1].get<float>() + view[3].get<float>() / 2;
    const float x0 = view[0].get<float>() + view[2].get<float>() * 0.8f, x1 = view[0].get<float>() + view[2].get<float>() * 0.2f;
    send({{"cmd", "drag"}, {"from", {x0, y}}, {"to", {x1, y}}, {"frames", 20}});
    advance(1.0);
    ASSERT_EQ(send({{"cmd", "tap"}, {"handler", "FirstGamePlay.OnOkTapped"}})["reached"], true);
    advance(0.5);
    EXPECT_EQ(get(kGame + "MainContent/AreYouReady")["activeInHierarchy"], true);
    advance(2.0);
    EXPECT_EQ(get(kGame + "MainContent/ImgCountDown")["activeInHierarchy"], true) << "3-2-1";

    // Tap whatever lights up until the dance ends.
    int taps = 0;
    for (int step = 0; step < 200 && get(kGame + "MainContent/BtnOk")["activeInHierarchy"] != true; ++step) {
        auto icons = send({{"cmd", "find"}, {"component", "ButtonDance"}})["paths"];
        for (auto& p : icons) {
            auto g = get(p.get<std::string>());
            if (g.value("interactable", false) != true) continue;
            if (send({{"cmd", "tap"}, {"path", p}})["reached"] == true) ++taps;
        }
        advance(0.1);
    }
    EXPECT_GE(taps, 8) << "enough icons reach the player to win";
    const int score = std::stoi(get(kGame + "MainContent/TxtScore").value("text", "0"));
    EXPECT_GE(score, taps * 1000);
    EXPECT_LE(score, taps * 1499);
    EXPECT_EQ(get(kGame + "MainContent/ImgStateCompleted").value("sprite", ""), "ui/result/win");
    EXPECT_EQ(get(kGame + "MainContent/ContentDance")["activeInHierarchy"], false);

    ASSERT_EQ(send({{"cmd", "tap"}, {"handler", "FirstGamePlay.OnNewDollTapped"}})["reached"], true);
    advance(0.5);
    EXPECT_EQ(get("Canvas/FirstGamePlay")["activeInHierarchy"], false) << "on to the doll maker tutorial";
}
