// A fresh start as a player sees it: the splash from the first frame, the menu about a second
// after the splash was seen, and the loading overlay over every scene change.
#include <gtest/gtest.h>

#include "support/DriverClient.h"

using nlohmann::json;
using testing_support::DriverClient;
using testing_support::TempDir;

namespace {

bool shown(DriverClient& game, const std::string& path) {
    const json a = game.send({{"cmd", "get"}, {"path", path}});
    return a["ok"] == true && a["activeInHierarchy"] == true;
}

int scene(DriverClient& game) { return game.send({{"cmd", "scene"}})["index"].get<int>(); }

TEST(StartupDriver, SplashFromTheFirstFrameThenTheMenuWithItsOverlay) {
    TempDir data;
    DriverClient game(data.path());
    ASSERT_TRUE(game.running());

    game.send({{"cmd", "advance"}, {"frames", 1}});
    EXPECT_TRUE(shown(game, "Splash/Title/Name")) << "no splash on the first frame";
    const json title = game.send({{"cmd", "get"}, {"path", "Splash/Title/Name"}});
    EXPECT_EQ(title["text"], "Paper Doll Atelier");
    const json tip = game.send({{"cmd", "get"}, {"path", "Splash/Bottom/Tip"}});
    EXPECT_EQ(tip["text"].get<std::string>().rfind("Tips: ", 0), 0u) << tip.dump();

    game.send({{"cmd", "advance"}, {"seconds", 0.5}});
    EXPECT_EQ(scene(game), 0);
    EXPECT_TRUE(shown(game, "Splash"));

    // The game starts once the splash was seen; the menu loads a second later, under the
    // start-up loading overlay (not the 5 s fallback).
    game.send({{"cmd", "advance"}, {"seconds", 1.0}});
    EXPECT_TRUE(shown(game, "GameManager/LoadingOverlay")) << "no loading overlay at 1.5 s";
    for (int i = 0; i < 20 && scene(game) != 3; ++i) game.send({{"cmd", "advance"}, {"seconds", 0.1}});
    const double menuAt = game.send({{"cmd", "advance"}, {"frames", 1}})["time"].get<double>();
    EXPECT_EQ(scene(game), 3);
    EXPECT_LT(menuAt, 2.5) << "the menu came at " << menuAt << " s";
    EXPECT_FALSE(shown(game, "Splash"));

    // The overlay hides once its bar is full.
    game.send({{"cmd", "advance"}, {"seconds", 3}});
    EXPECT_FALSE(shown(game, "GameManager/LoadingOverlay"));

    // A scene change shows it again, half a second in, with a tip.
    const json tap = game.send({{"cmd", "tap"}, {"handler", "HomeController.OnDollMakerTapped"}});
    ASSERT_EQ(tap["ok"], true) << tap.dump();
    game.send({{"cmd", "advance"}, {"seconds", 0.5}});
    EXPECT_TRUE(shown(game, "GameManager/LoadingOverlay/Bottom/BarBack/Fill"));
    const json tip2 = game.send({{"cmd", "get"}, {"path", "GameManager/LoadingOverlay/Bottom/Tip"}});
    EXPECT_EQ(tip2["text"].get<std::string>().rfind("Tips: ", 0), 0u) << tip2.dump();
    game.send({{"cmd", "advance"}, {"seconds", 2}});
    EXPECT_EQ(scene(game), 2);
    EXPECT_FALSE(shown(game, "GameManager/LoadingOverlay"));
    EXPECT_EQ(game.quit(), 0);
}

}  // namespace
