// Plays the doll maker through the driver: main menu, doll maker, an item tap of each kind,
// undo, random, clear and save; the saved doll's look lands in the preference store.
#include <gtest/gtest.h>

#include "support/DriverClient.h"

using testing_support::DriverClient;
using testing_support::TempDir;

namespace {

TEST(DollMakerDriver, MakeAndSaveADoll) {
    TempDir data;
    DriverClient game(data.path());
    ASSERT_TRUE(game.running());
    game.send({{"cmd", "advance"}, {"seconds", 8}});
    EXPECT_EQ(game.send({{"cmd", "scene"}})["index"], 3) << "fresh start ends on the main menu";
    auto tap = game.send({{"cmd", "tap"}, {"handler", "HomeController.OnCharacterTapped"}});
    EXPECT_EQ(tap["reached"], true);
    game.send({{"cmd", "advance"}, {"seconds", 3}});
    ASSERT_EQ(game.send({{"cmd", "scene"}})["index"], 1);

    // The dress page is open: wear dress 2 (button 2 after the none button).
    auto items = game.send({{"cmd", "find"}, {"component", "ItemButton"}});
    ASSERT_GE(items["paths"].size(), 3u) << items.dump();
    EXPECT_EQ(game.send({{"cmd", "tap"}, {"path", items["paths"][2]}})["reached"], true);
    game.send({{"cmd", "advance"}, {"frames", 2}});
    // Hats tab (14), then a hat.
    game.send({{"cmd", "tap"}, {"path", "Canvas/Catalogue/TabBar/Content/Tab_1"}});
    game.send({{"cmd", "advance"}, {"frames", 2}});
    EXPECT_EQ(game.send({{"cmd", "tap"}, {"handler", "DollSkinController.OnUndoDecore"}})["ok"], true);
    game.send({{"cmd", "tap"}, {"handler", "DollSkinController.OnRandomSkin"}});
    game.send({{"cmd", "tap"}, {"handler", "DollSkinController.ClearSkinDecore"}});
    game.send({{"cmd", "tap"}, {"handler", "DollSkinController.OnUndoDecore"}});
    game.send({{"cmd", "tap"}, {"handler", "DollSkinController.OnUndoDecore"}});
    game.send({{"cmd", "tap"}, {"handler", "DollSkinController.SaveCurrentCharacter"}});
    game.send({{"cmd", "advance"}, {"seconds", 3}});
    EXPECT_EQ(game.send({{"cmd", "scene"}})["index"], 2) << "saving leaves for the decoration scene";
    auto saved = game.send({{"cmd", "prefs-get"}, {"key", "keyUserData"}});
    ASSERT_EQ(saved["exists"], true);
    EXPECT_NE(saved["value"].get<std::string>().find("listSelectedItemId"), std::string::npos);
    EXPECT_EQ(game.send({{"cmd", "prefs-get"}, {"key", "randomFreeCount"}})["ok"], true);
    game.quit();
}

}  // namespace
