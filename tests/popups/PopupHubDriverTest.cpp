// The popup hub played through the driver: each main menu feature button opens the popup its
// manifest line names, in the hub's slot for it, and the popup's own button closes it again.
#include <gtest/gtest.h>

#include "support/DriverClient.h"

using nlohmann::json;

TEST(PopupHubDriver, MenuButtonsOpenTheirManifestPopupsAndTheyClose) {
    testing_support::TempDir data;
    testing_support::DriverClient game(data.path(), {"--seed", "1", "--now", "2026-12-29 10:00"});
    ASSERT_TRUE(game.running());
    game.send({{"cmd", "advance"}, {"seconds", 9}});
    ASSERT_EQ(game.send({{"cmd", "scene"}})["index"], 3);
    struct Case {
        const char *handler, *slot, *closer;  // the menu button, its slot, the popup's close button
    };
    const Case cases[] = {
        {"MainButtonBridge.OnQuestTapped", "SlotQuest", "DailyQuestPopup.OnBackTapped"},
        {"MainButtonBridge.OnStoreTapped", "SlotStore", "StorePopup.OnCloseTapped"},
        {"MainButtonBridge.OnSigninTapped", "SlotDaily", "AnimationPopup.OnHide"},
        {"MainButtonBridge.OnSpinTapped", "SlotSpin", "SpinPopup.OnBackTapped"},
        {"MainButtonBridge.OnRewardTapped", "SlotFreeGift", "FreeGiftPopup.OnCloseTapped"},
        {"MainButtonBridge.OnWardrobeTapped", "SlotWardrobe", "WardrobePopup.OnCloseTapped"},
        {"MainButtonBridge.OnGalleryTapped", "SlotGallery", "GalleryPopupView.OnCloseTapped"},
    };
    for (auto [handler, slot, closer] : cases) {
        SCOPED_TRACE(handler);
        const std::string path = std::string("GameManager/PopupHub/") + slot;
        ASSERT_EQ(game.send({{"cmd", "tap"}, {"handler", handler}})["reached"], true);
        game.send({{"cmd", "advance"}, {"seconds", 1}});
        EXPECT_EQ(game.send({{"cmd", "get"}, {"path", path}})["active"], true);
        const json closers = game.send({{"cmd", "find"}, {"handler", closer}})["paths"];
        ASSERT_FALSE(closers.empty());
        EXPECT_EQ(closers.back().get<std::string>().rfind(path, 0), 0u) << "the open popup sits in its slot";
        EXPECT_EQ(game.send({{"cmd", "tap"}, {"path", closers.back()}})["reached"], true);
        game.send({{"cmd", "advance"}, {"seconds", 1}});
        EXPECT_EQ(game.send({{"cmd", "get"}, {"path", path}})["active"], false);
    }
    EXPECT_EQ(game.quit(), 0);
}
