// Plays the doll maker through the driver like a player: fresh start, main menu, doll maker,
// one item of every category from every tab (scrolling the tab bar and the pages as needed),
// undo, a random look and its undo, clear and its two undos, save. The saved doll in the
// preference store holds exactly the look that was put together, and the doll on screen showed
// each item as it was tapped.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core/DollItemType.h"
#include "support/DriverClient.h"

using nlohmann::json;
using testing_support::DriverClient;
using testing_support::TempDir;

namespace {

constexpr int kTabs = 18;
const std::string kTabPath = "Canvas/Catalogue/TabBar/Content/Tab_";
const std::string kDoll = "Canvas/Stage/DollHolder/Doll/";

class DollMakerDriver : public ::testing::Test {
protected:
    DollMakerDriver() : game(data.path(), {"--seed", "7"}) {}

    json send(const json& r) { return game.send(r); }
    void advance(int frames) { send({{"cmd", "advance"}, {"frames", frames}}); }
    json get(const std::string& path) { return send({{"cmd", "get"}, {"path", path}}); }
    json tap(const std::string& path) { return send({{"cmd", "tap"}, {"path", path}}); }
    json tapHandler(const std::string& h) { return send({{"cmd", "tap"}, {"handler", h}}); }
    bool shown(const std::string& path) { return !send({{"cmd", "find"}, {"path", path}})["paths"].empty(); }
    // Screen rect [x, y, w, h] (pixels, y down).
    std::vector<float> rectOf(const std::string& path) { return get(path)["rect"].get<std::vector<float>>(); }

    // Brings a rect into [lo, hi] along one axis by slow drags at `at` across the other axis
    // (slow, so that the list barely glides after the release).
    void scrollIntoView(const std::string& path, bool horizontal, float lo, float hi, float at) {
        for (int tries = 0; tries < 12; ++tries) {
            auto r = rectOf(path);
            const float a = horizontal ? r[0] : r[1], b = a + (horizontal ? r[2] : r[3]);
            if (a >= lo && b <= hi) return;
            const float need = a < lo ? lo - a + 20 : hi - b - 20;
            const float step = std::clamp(need, -300.f, 300.f);
            const float mid = (lo + hi) / 2;
            json from = horizontal ? json{mid, at} : json{at, mid};
            json to = horizontal ? json{mid + step, at} : json{at, mid + step};
            send({{"cmd", "drag"}, {"from", from}, {"to", to}, {"frames", 30}});
            advance(20);
        }
        ADD_FAILURE() << path << " never scrolled into view";
    }

    void openTab(int tab) {
        const std::string path = kTabPath + std::to_string(tab);
        auto bar = rectOf("Canvas/Catalogue/TabBar");
        scrollIntoView(path, true, bar[0], bar[0] + bar[2], bar[1] + bar[3] / 2);
        ASSERT_EQ(tap(path)["reached"], true) << "tab " << tab;
        advance(3);
        // The open tab stays whole on screen.
        auto r = rectOf(path);
        EXPECT_GE(r[0], bar[0] - 1) << "tab " << tab;
        EXPECT_LE(r[0] + r[2], bar[0] + bar[2] + 1) << "tab " << tab;
        // Only the open tab shows its name.
        EXPECT_TRUE(shown(path + "/Caption")) << "tab " << tab;
        EXPECT_EQ(send({{"cmd", "find"}, {"text", get(path + "/Caption")["text"]}})["paths"].size(), 1u) << "tab " << tab;
    }

    // Taps the first free item k >= 1 of category c on the open page; returns k (or -1).
    int wearSomething(int page, int c) {
        const std::string grid = "Canvas/Catalogue/Pages/Decore_" + std::to_string(page) + "_scrollview/Scroll/Grid/";
        auto found = send({{"cmd", "find"}, {"component", "ItemButton"}})["paths"];
        for (auto& p : found) {
            const std::string path = p.get<std::string>();
            const std::string prefix = grid + "Item_" + std::to_string(c) + "_";
            if (path.rfind(prefix, 0) != 0) continue;
            const int k = std::stoi(path.substr(prefix.size()));
            if (k < 1 || shown(path + "/AdIcon")) continue;
            auto view = rectOf("Canvas/Catalogue/Pages/Decore_" + std::to_string(page) + "_scrollview/Scroll");
            scrollIntoView(path, false, view[1], view[1] + view[3], view[0] + view[2] / 2);
            auto t = tap(path);
            EXPECT_EQ(t["reached"], true) << path << " " << t.dump();
            advance(2);
            return k;
        }
        ADD_FAILURE() << "no free item of category " << c << " on page " << page;
        return -1;
    }

    std::string layerSprite(int c) {
        auto g = get(kDoll + dollItemTypeName(c));
        return g["active"] == true ? g.value("sprite", "") : "";
    }
    static std::string itemSprite(int c, int k) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "doll/%s/%s_%02d", dollItemTypeName(c), dollItemTypeName(c), k);
        return buf;
    }
    // What the doll shows for a selection (the worn layers that the selection decides).
    void expectDollShows(const std::vector<int>& look, const std::string& when) {
        for (int c = 0; c < kDollItemTypeCount; ++c) {
            const int k = look[c] == -1 && (c == 0 || c == 1 || c == 3 || c == 4 || c == 5) ? 0 : look[c];
            if (k >= 0) {
                EXPECT_EQ(layerSprite(c), itemSprite(c, k)) << when << ": category " << c;
            } else if (c != 7) {  // the shirt layer may show the default shirt
                EXPECT_EQ(layerSprite(c), "") << when << ": category " << c;
            }
        }
    }

    TempDir data;
    DriverClient game;
};

TEST_F(DollMakerDriver, EveryTabUndoRandomClearAndSave) {
    ASSERT_TRUE(game.running());
    send({{"cmd", "advance"}, {"seconds", 8}});
    ASSERT_EQ(send({{"cmd", "scene"}})["index"], 3) << "a fresh start ends on the main menu";
    ASSERT_EQ(tapHandler("HomeController.OnCharacterTapped")["reached"], true);
    send({{"cmd", "advance"}, {"seconds", 3}});
    ASSERT_EQ(send({{"cmd", "scene"}})["index"], 1);
    EXPECT_EQ(get("Canvas/Stage/ButtonUndo")["interactable"], false) << "nothing to undo yet";

    // A new doll: the default look.
    std::vector<int> look = {0, 0, -1, 0, -1, -1, -1, 0};
    look.resize(kDollItemTypeCount, -1);
    expectDollShows(look, "new doll");

    std::vector<int> beforeLast;
    int lastCategory = -1;
    for (int tab = 0; tab < kTabs; ++tab) {
        openTab(tab);
        const std::vector<int> cats = tab == 6 ? std::vector<int>{6, 18, 19, 20} : std::vector<int>{tab};
        for (int c : cats) {
            beforeLast = look;
            const int k = wearSomething(tab, c);
            if (k < 0) continue;
            look[c] = k;
            if (c == 8) look[11] = -1;
            if (c == 11) look[8] = -1;
            lastCategory = c;
            EXPECT_EQ(layerSprite(c), itemSprite(c, k)) << "tab " << tab << " category " << c;
        }
    }
    ASSERT_EQ(lastCategory, 17);
    expectDollShows(look, "after every tab");
    EXPECT_EQ(layerSprite(8), "") << "the dress (tab 11) took the coat (tab 8) off";

    // Undo takes the wings off again.
    ASSERT_EQ(tapHandler("DollSkinController.OnUndoDecore")["reached"], true);
    advance(2);
    look = beforeLast;
    expectDollShows(look, "after undo");

    // A random look, then back.
    ASSERT_EQ(tapHandler("DollSkinController.OnRandomSkin")["reached"], true);
    advance(5);
    EXPECT_EQ(send({{"cmd", "prefs-get"}, {"key", "keyRandomFreeCount"}})["value"], 2);
    EXPECT_EQ(get("Canvas/Stage/ButtonRandom/FreeCount/Text")["text"], "2");
    EXPECT_EQ(layerSprite(6), "") << "a random look has no face detail";
    tapHandler("DollSkinController.OnUndoDecore");
    advance(2);
    expectDollShows(look, "after undoing the random look");

    // Clear, then two undos: the first shows the cleared look again, the second the look.
    ASSERT_EQ(tapHandler("DollSkinController.ClearSkinDecore")["reached"], true);
    advance(2);
    std::vector<int> cleared = {0, 0, -1, 0, -1, -1, -1, 0};
    cleared.resize(kDollItemTypeCount, -1);
    expectDollShows(cleared, "cleared");
    tapHandler("DollSkinController.OnUndoDecore");
    advance(2);
    expectDollShows(cleared, "first undo after clear");
    tapHandler("DollSkinController.OnUndoDecore");
    advance(2);
    expectDollShows(look, "second undo after clear");

    // Save: the doll lands in the collection and the game goes on to the decoration scene.
    ASSERT_EQ(tapHandler("DollSkinController.OnSaveTapped")["reached"], true);
    advance(30);
    ASSERT_EQ(tapHandler("DollNamePopup.StartSaving")["reached"], true) << "saving asks for the doll's name";
    send({{"cmd", "advance"}, {"seconds", 3}});
    EXPECT_EQ(send({{"cmd", "scene"}})["index"], 2) << "saving leaves for the decoration scene";
    auto saved = send({{"cmd", "prefs-get"}, {"key", "keyUserData"}});
    ASSERT_EQ(saved["exists"], true);
    json dolls = json::parse(saved["value"].get<std::string>())["listCharacters"];
    ASSERT_EQ(dolls.size(), 1u) << saved.dump();
    std::vector<int> stored = dolls[0]["listSelectedItemId"].get<std::vector<int>>();
    // Eyebrows and mouth were made explicit (item 0 shows for -1) when the look was applied.
    std::vector<int> want = look;
    for (int c : {4, 5})
        if (want[c] == -1) want[c] = 0;
    EXPECT_EQ(stored, want);
    EXPECT_EQ(dolls[0]["characterId"], 1);
    EXPECT_EQ(dolls[0]["characterName"], "character1");
    EXPECT_LT(dolls[0]["hairB"].get<float>(), 0.9f) << "a new doll has coloured hair, not the white art";
    EXPECT_EQ(send({{"cmd", "prefs-get"}, {"key", "keyQuestCountAddDoll"}})["value"], 1);
    EXPECT_EQ(game.quit(), 0);
}

}  // namespace

TEST_F(DollMakerDriver, TakingOffANeverEmptyItemMarksTheFirstButton) {
    ASSERT_TRUE(game.running());
    send({{"cmd", "advance"}, {"seconds", 8}});
    ASSERT_EQ(tapHandler("HomeController.OnCharacterTapped")["reached"], true);
    send({{"cmd", "advance"}, {"seconds", 3}});
    for (int c : {0, 1, 3, 4, 5}) {  // skin, front hair, eyes, eyebrows, mouth
        SCOPED_TRACE(c);
        openTab(c);
        const int k = wearSomething(c, c);
        ASSERT_GE(k, 1);
        const std::string grid = "Canvas/Catalogue/Pages/Decore_" + std::to_string(c) + "_scrollview/Scroll/Grid/";
        const std::string worn = grid + "Item_" + std::to_string(c) + "_" + std::to_string(k);
        EXPECT_TRUE(shown(worn + "/Checked"));
        ASSERT_EQ(tap(worn)["reached"], true);  // the worn item again: taken off
        advance(1);
        EXPECT_EQ(layerSprite(c), itemSprite(c, 0)) << "the doll shows item 0";
        EXPECT_FALSE(shown(worn + "/Checked")) << "the mark left the item taken off";
        EXPECT_TRUE(shown(grid + "Item_" + std::to_string(c) + "_0/Checked")) << "the first button is marked";
    }
    EXPECT_EQ(game.quit(), 0);
}
