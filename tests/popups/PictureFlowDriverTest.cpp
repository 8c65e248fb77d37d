// Pictures as a player takes them: the gallery from the home screen (locked slots offer their
// video first), a save to the phone's gallery with its flash, note and share offer, and a
// refused permission with the dialog that says where to allow it.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "support/DriverClient.h"

using nlohmann::json;
using testing_support::DriverClient;
using testing_support::TempDir;

namespace {

constexpr const char* kHub = "GameManager/PopupHub/";
// Paths follow object names from the scene's root, so renaming a step between the hub and the grid
// breaks the gallery checks.
constexpr const char* kGrid = "GameManager/PopupHub/SlotGallery/PopupGallery/Content/List/Grid/";

// One run of the game, steered by JSON requests. The data folder is declared before the client
// because members are built in that order: it must exist when the game starts and stay until the
// client is gone.
struct Game {
    TempDir data;
    DriverClient game;
    explicit Game(std::vector<std::string> args = {}) : game(data.path(), std::move(args)) {
        advance(4);  // splash and the menu's loading overlay
    }
    json send(const json& r) { return game.send(r); }
    void advance(double s) { send({{"cmd", "advance"}, {"seconds", s}}); }
    // False for a hidden object and for a path that does not exist alike, so a misspelt path would
    // satisfy an EXPECT_FALSE.
    bool shown(const std::string& path) {
        const json a = send({{"cmd", "get"}, {"path", path}});
        return a["ok"] == true && a["activeInHierarchy"] == true;
    }
    // The target names an object by path or by handler. The result is whether the tap reached it,
    // not just whether the request was answered.
    bool tap(const json& target) {
        json r = target;
        r["cmd"] = "tap";
        return send(r)["reached"] == true;
    }
    int scene() { return send({{"cmd", "scene"}})["index"].get<int>(); }
    // A missing key gives -1, which keeps "not stored" apart from a stored 0.
    int prefInt(const std::string& key) {
        const json a = send({{"cmd", "prefs-get"}, {"key", key}});
        return a["exists"] == true ? a["value"].get<int>() : -1;
    }
    int pictures() {
        int n = 0;
        const auto album = data.path() / "pictures" / "Paper Doll Atelier";
        // Iterating a missing folder would throw, and before the first save there may be none, so
        // that counts as no pictures.
        if (std::filesystem::exists(album))
            for (auto& f : std::filesystem::directory_iterator(album)) n += f.path().extension() == ".png";
        return n;
    }
    // Returns void because the ASSERT macros need it. They leave just this helper, not the test
    // that called it.
    void toDecoration() {
        ASSERT_TRUE(tap({{"path", "Canvas/BannerSpace/Bottom/ButtonDecorate"}}));
        advance(3);
        ASSERT_EQ(scene(), 2);
    }
};

TEST(PictureFlowDriver, TheHomeScreensGalleryOffersLockedSlotsAndOpensPhotos) {
    Game g;
    ASSERT_TRUE(g.tap({{"handler", "MainButtonBridge.OnGalleryTapped"}}));
    g.advance(1.5);
    ASSERT_TRUE(g.shown(std::string(kGrid) + "PhotoSlot_9")) << "ten slots";
    // Slots count from 0 and labels from 1, so slot 1 reads "Picture 2" and slot 9 above is the
    // tenth.
    const json label = g.send({{"cmd", "get"}, {"path", std::string(kGrid) + "PhotoSlot_1/NameBar/TxtName"}});
    EXPECT_EQ(label["text"], "Picture 2");
    EXPECT_TRUE(g.shown(std::string(kGrid) + "PhotoSlot_1/LockIcon"));

    // A locked slot asks first; declining changes nothing.
    ASSERT_TRUE(g.tap({{"path", std::string(kGrid) + "PhotoSlot_1"}}));
    g.advance(0.5);
    ASSERT_TRUE(g.shown(std::string(kHub) + "SlotAdVideo/PopupAdVideo"));
    ASSERT_TRUE(g.tap({{"handler", "PopupAdVideo.OnHide"}}));
    g.advance(0.5);
    EXPECT_FALSE(g.shown(std::string(kHub) + "SlotAdVideo"));
    // An opened slot stores 0. Here the key may hold something else or be missing (-1), and both
    // mean still locked.
    EXPECT_NE(g.prefInt("keynameDataLockedPhoto1"), 0);

    // Watching the video opens the slot and takes the player to that photo.
    ASSERT_TRUE(g.tap({{"path", std::string(kGrid) + "PhotoSlot_1"}}));
    g.advance(0.5);
    ASSERT_TRUE(g.tap({{"handler", "PopupAdVideo.OnYesTapped"}}));
    // Waits up to 20 game seconds in half second steps, stopping once the decoration scene is
    // there. If it does not come, the scene check below fails.
    for (int i = 0; i < 40 && g.scene() != 2; ++i) g.advance(0.5);
    EXPECT_EQ(g.prefInt("keynameDataLockedPhoto1"), 0);
    EXPECT_EQ(g.scene(), 2);
    EXPECT_FALSE(g.shown(std::string(kHub) + "SlotGallery")) << "the gallery stays behind";
    EXPECT_EQ(g.game.quit(), 0);
}

TEST(PictureFlowDriver, ASavedPictureFlashesIsNotedAndOffersTheShare) {
    Game g;
    g.toDecoration();
    // Clears the sounds heard so far, so the effect looked for below must come from the save.
    g.send({{"cmd", "sounds"}, {"clear", true}});
    ASSERT_TRUE(g.tap({{"handler", "DecoreSceneController.SavePhotoPreview"}}));
    // The flash is checked here and must be gone one second later, so a longer wait would miss it.
    g.advance(1.2);  // the first save asks for the permission and waits a second
    EXPECT_EQ(g.pictures(), 1);
    EXPECT_TRUE(g.shown(std::string(kHub) + "SlotScreenshotFz/PopupScreenshotFz/PhotoFrame/Photo"));
    const json effects = g.send({{"cmd", "sounds"}})["effects"];
    EXPECT_NE(std::find(effects.begin(), effects.end(), 13), effects.end()) << effects.dump();
    g.advance(1.0);
    EXPECT_FALSE(g.shown(std::string(kHub) + "SlotScreenshotFz"));
    EXPECT_TRUE(g.shown(std::string(kHub) + "SlotScreenshotNoti/ScreenshotNoti"));
    ASSERT_TRUE(g.shown("DecoreScene/UICanvas/Popups/PopupShare/Content/Frame/Photo"));

    // Before the first share the key may be missing and read as -1. Taken as 0, the expected count
    // afterwards is 1; without this it would be 0.
    const int sharesBefore = std::max(0, g.prefInt("keyQuestCountShare"));
    ASSERT_TRUE(g.tap({{"handler", "SharePopup.OnShareTapped"}}));
    g.advance(0.5);
    EXPECT_TRUE(std::filesystem::exists(g.data.path() / "cache" / "sharedimg.png"));
    EXPECT_EQ(g.prefInt("keyQuestCountShare"), sharesBefore + 1);
    ASSERT_TRUE(g.tap({{"handler", "SharePopup.OnDoneTapped"}}));
    g.advance(0.5);
    EXPECT_FALSE(g.shown("DecoreScene/UICanvas/Popups/PopupShare"));
    EXPECT_EQ(g.game.quit(), 0);
}

TEST(PictureFlowDriver, ARefusedPermissionSavesNothingAndSaysWhereToAllowIt) {
    Game g({"--deny-photos"});
    g.toDecoration();
    ASSERT_TRUE(g.tap({{"handler", "DecoreSceneController.SavePhotoPreview"}}));
    g.advance(1.5);
    EXPECT_EQ(g.pictures(), 0);
    ASSERT_TRUE(g.shown(std::string(kHub) + "SlotPhotoPermission/PopupPhotoPermission"));
    const json text = g.send({{"cmd", "get"}, {"path", std::string(kHub) + "SlotPhotoPermission/PopupPhotoPermission/Content/Text"}});
    // Looks for part of the sentence, so the rest of the dialog's wording can change freely.
    EXPECT_NE(text["text"].get<std::string>().find("allow the Photos permission"), std::string::npos) << text.dump();
    EXPECT_FALSE(g.shown(std::string(kHub) + "SlotScreenshotFz")) << "no flash for a picture never saved";
    EXPECT_FALSE(g.shown("DecoreScene/UICanvas/Popups/PopupShare")) << "no share offer";
    ASSERT_TRUE(g.tap({{"handler", "PhotoPermissionPopup.OnSettingsTapped"}}));
    g.advance(0.5);
    EXPECT_FALSE(g.shown(std::string(kHub) + "SlotPhotoPermission"));
    EXPECT_EQ(g.game.quit(), 0);
    // The analytics lines the dialog sends.
    std::ifstream events(g.data.path() / "analytics.jsonl");
    // Read after the game has quit, so its lines are written out. A missing file gives an empty
    // string, and the finds below then fail. The extra parentheses keep this from being parsed as
    // a function declaration.
    const std::string all((std::istreambuf_iterator<char>(events)), std::istreambuf_iterator<char>());
    EXPECT_NE(all.find("show_popup_permission_photos"), std::string::npos);
    EXPECT_NE(all.find("open_setting_photos_tapped"), std::string::npos);
}

}  // namespace
