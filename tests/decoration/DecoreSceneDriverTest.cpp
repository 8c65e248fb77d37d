// Plays the decoration scene through the game binary: place a sticker, drag it, save, restart,
// and find it where it was left.
#include <gtest/gtest.h>

#include <cmath>

#include "support/DriverClient.h"

using nlohmann::json;
using testing_support::DriverClient;
using testing_support::TempDir;

namespace {
const std::string kView = "DecoreScene/DecoreCanvas/DecoreHolder/DecoreView";

// Eight seconds pass before the home handler is tapped and three more before the scene is read;
// index 2 confirms that the decoration scene is open.
void openDecoration(DriverClient& game) {
    game.send({{"cmd", "advance"}, {"seconds", 8}});
    game.send({{"cmd", "tap"}, {"handler", "HomeController.OnDollMakerTapped"}});
    game.send({{"cmd", "advance"}, {"seconds", 3}});
    ASSERT_EQ(game.send({{"cmd", "scene"}})["index"], 2);
}
}  // namespace

TEST(DecoreSceneDriver, PlacedStickerIsSavedAndComesBackAfterARestart) {
    // The folder outlives both runs of the game, so the second one reads what the first stored.
    TempDir data;
    json saved;
    {
        DriverClient game(data.path(), {"--assets", PD_SOURCE_ASSETS});
        openDecoration(game);
        auto tab = game.send({{"cmd", "tap"}, {"path", "DecoreScene/UICanvas/MainUI/BottomPanel/Tabs/Tab2"}});
        ASSERT_TRUE(tab["ok"].get<bool>()) << tab.dump();
        game.send({{"cmd", "advance"}, {"frames", 2}});
        auto item = game.send({{"cmd", "tap"}, {"path", "DecoreScene/UICanvas/MainUI/BottomPanel/Pages/Page2/Content/Item0"}});
        ASSERT_TRUE(item["ok"].get<bool>()) << item.dump();
        game.send({{"cmd", "advance"}, {"frames", 2}});
        auto placed = game.send({{"cmd", "get"}, {"path", kView + "/Item_1_0"}});
        ASSERT_TRUE(placed["ok"].get<bool>()) << placed.dump();
        const auto r = placed["rect"];
        // The rect is x, y, width, height, so the centre is the corner plus half the size: an x of
        // 400 with a width of 200 gives 500.
        const double cx = r[0].get<double>() + r[2].get<double>() / 2, cy = r[1].get<double>() + r[3].get<double>() / 2;
        game.send({{"cmd", "drag"}, {"from", {cx, cy}}, {"to", {cx + 120, cy + 200}}, {"frames", 10}});
        game.send({{"cmd", "advance"}, {"frames", 2}});
        // Read after the drag and kept outside the block, as the position the second run has to
        // match.
        saved = game.send({{"cmd", "get"}, {"path", kView + "/Item_1_0"}})["localPosition"];
        // A fresh sticker lands at (0, 390); the drag moved it.
        EXPECT_GT(std::abs(saved[1].get<double>() - 390), 50) << saved.dump();
        game.send({{"cmd", "tap"}, {"handler", "DecoreSceneController.SaveData"}});
        game.send({{"cmd", "advance"}, {"frames", 3}});
        auto doc = game.send({{"cmd", "prefs-get"}, {"key", "keyUserDecoreImageData"}});
        ASSERT_TRUE(doc["exists"].get<bool>());
        // The stored value is itself JSON text inside the reply, so it is parsed a second time.
        auto photos = json::parse(doc["value"].get<std::string>())["listImageDatas"];
        ASSERT_EQ(photos[0]["listImageDecoreItems"].size(), 1u) << doc.dump();
        EXPECT_EQ(photos.size(), 10u) << "a new photo stays in the ten slots";
        // The first game has to be over before another one starts on the same folder; the block's
        // end also drops its client.
        game.quit();
    }
    DriverClient game(data.path(), {"--assets", PD_SOURCE_ASSETS});
    openDecoration(game);
    auto back = game.send({{"cmd", "get"}, {"path", kView + "/Item_1_0"}});
    ASSERT_TRUE(back["ok"].get<bool>()) << back.dump();
    // Positions are stored as whole numbers, so a fraction is lost: 120.6 may come back as 120,
    // within the tolerance of 1.
    EXPECT_NEAR(back["localPosition"][0].get<double>(), saved[0].get<double>(), 1.0);
    EXPECT_NEAR(back["localPosition"][1].get<double>(), saved[1].get<double>(), 1.0);
}
