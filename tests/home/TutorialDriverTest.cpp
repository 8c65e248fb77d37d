// A fresh install played through the guided tutorial with the driver, and one that skips it.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "support/DriverClient.h"

using nlohmann::json;
using testing_support::DriverClient;
using testing_support::TempDir;

namespace {

class TutorialDriver : public ::testing::Test {
protected:
    TutorialDriver() : game(data.path(), {"--seed", "5"}, /*withTutorial=*/true) {
        // The guided tutorial as it runs without the first-play dance game (tested in tests/battle).
        game.send({{"cmd", "prefs-set"}, {"key", "new_gameplay"}, {"int", 0}});
    }

    json ok(const json& request) {
        auto a = game.send(request);
        EXPECT_TRUE(a.value("ok", false)) << request.dump() << " -> " << a.dump();
        return a;
    }
    int index() {
        auto a = ok({{"cmd", "prefs-get"}, {"key", "keynameCurrentTutorialIndex"}});
        return a.value("exists", false) ? a["value"].get<int>() : 19;
    }
    int scene() { return ok({{"cmd", "scene"}})["index"]; }
    void advance(double s) { ok({{"cmd", "advance"}, {"seconds", s}}); }
    // The one hint on screen (its path), after the zoom has ended.
    std::string hint() {
        advance(1.0);
        auto paths = ok({{"cmd", "find"}, {"component", "TutorialHint"}})["paths"];
        return paths.size() == 1 ? paths[0].get<std::string>() : std::string();
    }
    // Taps a target and checks that it, not the dark frame, got the tap.
    void tapTarget(const std::string& path) {
        auto a = ok({{"cmd", "tap"}, {"path", path}});
        EXPECT_TRUE(a.value("reached", false)) << path << " hit " << a.dump();
    }
    void tapSkip() {
        auto a = ok({{"cmd", "tap"}, {"handler", "MainPopupBridge.DisplayPopupSkipTutorial"}});
        EXPECT_TRUE(a.value("reached", false)) << a.dump();
    }
    std::vector<std::string> progressSteps() {
        std::vector<std::string> steps;
        std::ifstream in(data.path() / "analytics.jsonl");
        for (std::string line; std::getline(in, line);) {
            auto e = json::parse(line, nullptr, false);
            if (e.is_object() && e.value("name", "") == "tutorial_progress")
                steps.push_back(e["params"]["tutorial_step"].get<std::string>());
        }
        return steps;
    }
    size_t count(const std::string& event) {
        size_t n = 0;
        std::ifstream in(data.path() / "analytics.jsonl");
        for (std::string line; std::getline(in, line);) n += line.find("\"name\":\"" + event + "\"") != std::string::npos;
        return n;
    }

    TempDir data;
    DriverClient game;
};

const std::string kDecor = "DecoreScene/UICanvas/MainUI/";
const std::string kGrid = "Canvas/Catalogue/Pages/Decore_11_scrollview/Scroll/Grid/";

TEST_F(TutorialDriver, FreshInstallIsLedThroughEveryStep) {
    // The menu's doll maker hint appears; while it zooms in, taps do not reach the menu.
    // (The start-up loading overlay covers the menu, taps included, until its bar is full.)
    bool shown = false;
    for (int i = 0; i < 400 && !shown; ++i) {
        ok({{"cmd", "advance"}, {"frames", 3}});
        shown = !ok({{"cmd", "find"}, {"component", "TutorialHint"}})["paths"].empty() &&
                ok({{"cmd", "find"}, {"path", "GameManager/LoadingOverlay"}})["paths"].empty();
    }
    ASSERT_TRUE(shown);
    ASSERT_EQ(scene(), 3);
    EXPECT_EQ(index(), -1);
    auto blocked = ok({{"cmd", "tap"}, {"handler", "MainButtonBridge.OnQuestTapped"}});
    EXPECT_FALSE(blocked.value("reached", true)) << blocked.dump();
    EXPECT_EQ(hint(), "Canvas/TutorialDollMaker");
    tapTarget("Canvas/BannerSpace/Bottom/ButtonDecorate");
    advance(2.5);
    ASSERT_EQ(scene(), 2);
    EXPECT_EQ(index(), 0);
    EXPECT_EQ(hint(), "DecoreScene/UICanvas/TutorialAddDoll");
    tapTarget(kDecor + "BottomPanel/Pages/Page0/Content/AddDoll");
    advance(2.5);
    ASSERT_EQ(scene(), 1);

    // The doll maker: two items and saving.
    EXPECT_EQ(index(), 2);
    EXPECT_EQ(hint(), "Canvas/TutorialPickItem");
    tapTarget(kGrid + "Item_11_1");
    EXPECT_EQ(index(), 3);
    EXPECT_EQ(hint(), "Canvas/TutorialPickAnother");
    tapTarget(kGrid + "Item_11_2");
    EXPECT_EQ(index(), 4);
    EXPECT_EQ(hint(), "Canvas/TutorialSaveDoll");
    tapTarget("Canvas/TopBar/ButtonSave");
    advance(0.5);
    tapTarget("Canvas/PopupDollName/Content/ButtonSave");
    advance(3);
    ASSERT_EQ(scene(), 2);
    EXPECT_EQ(index(), 5);

    // Back in the decoration scene: place the doll, then the explained steps up to the store.
    EXPECT_EQ(hint(), "DecoreScene/UICanvas/TutorialPlaceDoll");
    auto cells = ok({{"cmd", "find"}, {"component", "DollCell"}})["paths"];
    std::string dollCell;
    for (auto& c : cells)
        if (c.get<std::string>().find("DollCell_") != std::string::npos) dollCell = c;
    ASSERT_FALSE(dollCell.empty());
    tapTarget(dollCell);
    const char* explained[] = {"TutorialMoveDoll", "TutorialBackground", "TutorialStickers", "TutorialSavePhoto",
                               "TutorialShare", "TutorialGallery", "TutorialPhotoPermission", "TutorialQuest"};
    int expected = 6;
    for (const char* name : explained) {
        EXPECT_EQ(index(), expected) << name;
        const std::string h = hint();
        ASSERT_EQ(h, "DecoreScene/UICanvas/" + std::string(name));
        tapTarget(h + "/Bubble/ButtonNext");
        ++expected;
    }
    // The quest popup guides its own step: the saved doll's quest is claimed, and the tutorial
    // goes on once the coins are put away.
    advance(1);
    EXPECT_EQ(index(), 14);
    const std::string hub = "GameManager/PopupHub/";
    EXPECT_TRUE(ok({{"cmd", "get"}, {"path", hub + "SlotQuest/PopupQuest/Content/TutorialGuide/Pointer"}})["activeInHierarchy"]);
    tapTarget(hub + "SlotQuest/PopupQuest/Content/List/Viewport/Rows/Quest2/ButtonCollect");
    advance(1);
    tapTarget(hub + "PopupCoinReward/Content/ButtonOk");
    advance(0.5);
    EXPECT_EQ(index(), 15);
    EXPECT_EQ(hint(), "DecoreScene/UICanvas/TutorialStore");
    tapTarget("DecoreScene/UICanvas/TutorialStore/Bubble/ButtonNext");
    // The store gives one deal for free, which ends the tutorial.
    advance(1);
    EXPECT_EQ(index(), 16);
    tapTarget(hub + "SlotStore/PopupStore/Content/TutorialGuide/Bubble/Button");
    advance(1);
    EXPECT_EQ(count("item_unlock"), 1u) << "the store's gift";
    tapTarget(hub + "PopupReceiveItem/Content/ButtonOk");
    advance(0.6);
    tapTarget(hub + "SlotStore/PopupStore/Content/ButtonClose");
    advance(1);
    EXPECT_EQ(index(), 17);
    EXPECT_TRUE(ok({{"cmd", "find"}, {"component", "TutorialHint"}})["paths"].empty());
    EXPECT_TRUE(ok({{"cmd", "find"}, {"component", "TutorialManager"}})["paths"].empty());
    // The picture was saved on the way (the save step's button saves it).
    EXPECT_EQ(count("tutorial_begin"), 1u);
    EXPECT_EQ(count("tutorial_complete"), 1u);

    // Every step shown by a tap logs its number; the steps a scene opens on (2 in the doll maker,
    // 5 back in the decoration scene) were reached by the tap before.
    const std::vector<std::string> want = {"-1", "0", "3", "4", "6", "7", "8", "9", "10",
                                           "11", "12", "13", "14", "15", "16"};
    EXPECT_EQ(progressSteps(), want);

    // Back at the menu the tutorial stays finished.
    ok({{"cmd", "tap"}, {"handler", "DecoreSceneController.BackToMain"}});
    advance(3);
    EXPECT_EQ(scene(), 3);
    EXPECT_EQ(index(), 17);
    EXPECT_TRUE(ok({{"cmd", "find"}, {"component", "TutorialHint"}})["paths"].empty());
    game.quit();
}

TEST_F(TutorialDriver, SkipAsksFirstThenEndsTheTutorialForGood) {
    advance(7.5);
    ASSERT_EQ(hint(), "Canvas/TutorialDollMaker");
    tapSkip();
    advance(0.5);
    // "Keep going" closes the question and the tutorial goes on.
    auto no = ok({{"cmd", "tap"}, {"handler", "PopupSkipTutorial.OnNoTapped"}});
    EXPECT_TRUE(no.value("reached", false));
    advance(0.5);
    EXPECT_EQ(index(), -1);
    EXPECT_EQ(hint(), "Canvas/TutorialDollMaker");

    tapSkip();
    advance(0.5);
    auto yes = ok({{"cmd", "tap"}, {"handler", "PopupSkipTutorial.OnYesTapped"}});
    EXPECT_TRUE(yes.value("reached", false));
    advance(2);
    EXPECT_EQ(index(), 19);
    EXPECT_EQ(scene(), 3);
    EXPECT_TRUE(ok({{"cmd", "find"}, {"component", "TutorialHint"}})["paths"].empty());
    EXPECT_FALSE(ok({{"cmd", "get"}, {"path", "GameManager/PopupHub/ButtonSkipTutorial"}})["active"].get<bool>());
    EXPECT_EQ(count("tutorial_skip"), 1u);

    // The decoration scene shows no tutorial after a skip.
    ok({{"cmd", "tap"}, {"handler", "HomeController.OnDollMakerTapped"}});
    advance(3);
    EXPECT_EQ(scene(), 2);
    EXPECT_TRUE(ok({{"cmd", "find"}, {"component", "TutorialHint"}})["paths"].empty());
    game.quit();
}

}  // namespace
