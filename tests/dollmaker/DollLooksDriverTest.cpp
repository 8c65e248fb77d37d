// Plays what players of dress-up games ask for, through the driver like a player: opens a
// wardrobe look by two videos (the first pays 100 coins), names a new doll on saving, renames
// it from the doll list, tints its hair by colour code with front hair, back hair and brows
// linked and then only the back hair, locks two categories and makes random looks that leave
// them as they are. The doll collection in the preference store holds the names and colours.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "support/DriverClient.h"

using nlohmann::json;
using testing_support::DriverClient;
using testing_support::TempDir;

namespace {

const std::string kTabPath = "Canvas/Catalogue/TabBar/Content/Tab_";
const std::string kDoll = "Canvas/Stage/DollHolder/Doll/";
const std::string kPicker = "Canvas/PopupColorPicker/Content/";

// Rewarded videos fill; nothing else gets in the way.
struct QuietAds {
    // The stream is a temporary, so the settings are written and closed when the statement ends,
    // before the constructor returns. Rewarded video is not listed, so it keeps the network's own
    // default.
    explicit QuietAds(const TempDir& d) {
        std::ofstream(d.path() / "test_ad_network.json")
            << R"({"latency":0.5,"formats":{"interstitial":{"fill":0},"app_open":{"fill":0},"banner":{"fill":0},)"
               R"("native":{"fill":0}}})";
    }
};

// Each test gets a fresh fixture with its own data folder. The helpers turn short calls into
// driver requests and read the JSON replies, and what the test knows about the game comes through
// send().
class DollLooksDriver : public ::testing::Test {
protected:
    DollLooksDriver() : ads(data), game(data.path(), {"--seed", "11"}) {}

    json send(const json& r) { return game.send(r); }
    void advance(double s) { send({{"cmd", "advance"}, {"seconds", s}}); }
    json get(const std::string& path) { return send({{"cmd", "get"}, {"path", path}}); }
    // Records a missed tap as a failure and also returns the result, so callers can stop with
    // ASSERT_TRUE. The game then runs on for 0.3 seconds, whether or not the tap arrived.
    bool tap(const std::string& path) {
        auto r = send({{"cmd", "tap"}, {"path", path}});
        EXPECT_EQ(r["reached"], true) << path << " " << r.dump();
        advance(0.3);
        return r["reached"] == true;
    }
    bool shown(const std::string& path) { return !send({{"cmd", "find"}, {"path", path}})["paths"].empty(); }
    // Works on a copy of the query because the command is added to it. Takes the first match, or
    // gives "" when there is none, which callers check before tapping.
    std::string find1(const json& query) {
        json q = query;
        q["cmd"] = "find";
        auto paths = send(q)["paths"];
        return paths.empty() ? "" : paths[0].get<std::string>();
    }
    // A reply without a value counts as 0 coins.
    int coins() { return send({{"cmd", "prefs-get"}, {"key", "keyCoin"}}).value("value", 0); }
    std::vector<float> rectOf(const std::string& path) { return get(path)["rect"].get<std::vector<float>>(); }

    // Drags the tab bar until tab `tab` shows whole, then opens it.
    void openTab(int tab) {
        const std::string path = kTabPath + std::to_string(tab);
        auto bar = rectOf("Canvas/Catalogue/TabBar");
        // Drags start at the middle of the bar, so there is room to move either way.
        const float y = bar[1] + 70, mid = bar[0] + bar[2] / 2;
        for (int tries = 0; tries < 12; ++tries) {
            auto r = rectOf(path);
            if (r[0] >= bar[0] && r[0] + r[2] <= bar[0] + bar[2]) break;
            // Aims to leave the tab 20 pixels inside the nearer edge. With a bar from 0 to 1000, a
            // 120 wide tab at 1150 gives 1000 - 1150 - 120 - 20 = -290, a drag to the left. One at
            // 1500 gives -640, which is cut to -300 and finished by later rounds.
            const float step = std::clamp(r[0] < bar[0] ? bar[0] - r[0] + 20 : bar[0] + bar[2] - r[0] - r[2] - 20,
                                          -300.f, 300.f);
            send({{"cmd", "drag"}, {"from", {mid, y}}, {"to", {mid + step, y}}, {"frames", 30}});
            // The list may still glide after the release, so it gets time to settle before the tab
            // is measured again.
            advance(0.4);
        }
        // Also tried when 12 drags did not bring the tab into view. A failure here leaves openTab
        // only; the calling test goes on.
        ASSERT_TRUE(tap(path)) << "tab " << tab;
    }
    // Tapping gives the field the focus. The 24 backspaces clear what it held before, which is
    // twice the 12 characters a doll name may have; longer text would leave a rest in front of the
    // new one.
    void typeInto(const std::string& field, const std::string& text) {
        tap(field);
        for (int i = 0; i < 24; ++i) send({{"cmd", "key"}, {"key", "Backspace"}});
        send({{"cmd", "type"}, {"text", text}});
        advance(0.2);
    }
    std::string layerColour(const std::string& layer) { return get(kDoll + layer).value("color", ""); }
    // A hidden layer counts as "", whatever sprite it still carries.
    std::string layerSprite(const std::string& layer) {
        auto g = get(kDoll + layer);
        return g["active"] == true ? g.value("sprite", "") : "";
    }
    // The collection is stored as JSON text inside a JSON reply, so it is parsed a second time.
    // Before the first save there is no key, and an empty list comes back.
    json savedDolls() {
        auto saved = send({{"cmd", "prefs-get"}, {"key", "keyUserData"}});
        if (saved["exists"] != true) return json::array();
        return json::parse(saved["value"].get<std::string>())["listCharacters"];
    }

    // Members are built in this order, and the order matters: the folder must exist before the ad
    // settings are written into it, and the settings must be there before the game starts.
    TempDir data;
    QuietAds ads;
    DriverClient game;
};

// One continuous session in which later sections need the earlier ones: the doll named on saving
// is the one renamed, recoloured and saved again. ASSERT guards the steps that the rest depends
// on, EXPECT the plain results.
TEST_F(DollLooksDriver, WardrobeVideosNamingRenamingHexColourLinkAndLockedRandomLooks) {
    ASSERT_TRUE(game.running());
    advance(8);
    // Scene 3 is the main menu, 1 the doll maker and 2 the decoration scene.
    ASSERT_EQ(send({{"cmd", "scene"}})["index"], 3);

    // --- a wardrobe look opened by videos -----------------------------------------------------------
    ASSERT_TRUE(tap("Canvas/Hub/ButtonWardrobe"));
    advance(1);
    const std::string cell = "GameManager/PopupHub/SlotWardrobe/PopupWardrobe/Content/List/Cells/Look_0/";
    EXPECT_EQ(get(cell + "ButtonAd/Text")["text"], "AD (0/2)");
    // Coins are compared with this starting value, so the test does not depend on how many a new
    // player has.
    const int before = coins();
    ASSERT_TRUE(tap(cell + "ButtonAd"));
    advance(8);  // the video plays to its end
    EXPECT_EQ(coins(), before + 100) << "the first video pays";
    EXPECT_EQ(get(cell + "ButtonAd/Text")["text"], "AD (1/2)");
    ASSERT_EQ(send({{"cmd", "tap"}, {"handler", "CoinRewardPopup.OnCloseTapped"}})["reached"], true) << "coins shown";
    advance(1.5);
    ASSERT_TRUE(tap(cell + "ButtonAd"));
    advance(8);
    EXPECT_EQ(coins(), before + 100) << "the second opens the look instead";
    EXPECT_FALSE(shown(cell + "ButtonAd"));
    EXPECT_TRUE(shown(cell + "ButtonTry"));
    EXPECT_TRUE(shown("GameManager/PopupHub/SlotWardrobe/PopupWardrobe/Content/Receive")) << "the look is presented";
    EXPECT_EQ(send({{"cmd", "prefs-get"}, {"key", "keyAdCountWardrobe0"}})["value"], 2);
    send({{"cmd", "key"}, {"key", "Escape"}});  // the back key puts the presented look away first
    advance(0.5);
    EXPECT_FALSE(shown("GameManager/PopupHub/SlotWardrobe/PopupWardrobe/Content/Receive"));
    EXPECT_TRUE(shown("GameManager/PopupHub/SlotWardrobe/PopupWardrobe"));
    ASSERT_EQ(send({{"cmd", "tap"}, {"handler", "WardrobePopup.OnCloseTapped"}})["reached"], true);
    advance(1);

    // --- naming a new doll on saving ---------------------------------------------------------------
    ASSERT_TRUE(tap("Canvas/BannerSpace/Bottom/ButtonCharacter"));
    advance(3);
    ASSERT_EQ(send({{"cmd", "scene"}})["index"], 1);
    ASSERT_TRUE(tap("Canvas/TopBar/ButtonSave"));
    advance(0.5);
    const std::string namePopup = "Canvas/PopupDollName/Content/";
    typeInto(namePopup + "InputName", "Cleo");
    EXPECT_EQ(get(namePopup + "Status")["text"], "");
    ASSERT_TRUE(tap(namePopup + "ButtonSave"));
    advance(3);
    ASSERT_EQ(send({{"cmd", "scene"}})["index"], 2) << "saving leaves for the decoration scene";
    json dolls = savedDolls();
    ASSERT_EQ(dolls.size(), 1u);
    EXPECT_EQ(dolls[0]["characterName"], "Cleo");

    // --- renaming it from the doll list -----------------------------------------------------------
    const std::string rename = find1({{"handler", "DollCell.OnEdit"}});
    ASSERT_FALSE(rename.empty());
    ASSERT_TRUE(tap(rename));
    advance(0.5);
    // In the decoration scene the popup hangs under another canvas, so namePopup does not reach
    // it. That path serves again for the last save, back in the doll maker.
    const std::string renamePopup = "DecoreScene/UICanvas/PopupDollName/Content/";
    EXPECT_EQ(get(renamePopup + "InputName/Text")["text"], "Cleo") << "the field starts with the doll's name";
    EXPECT_EQ(get(renamePopup + "Status")["text"], "") << "its own name is no clash";
    typeInto(renamePopup + "InputName", "Cleo Rose");
    ASSERT_TRUE(tap(renamePopup + "ButtonSave"));
    advance(0.5);
    EXPECT_EQ(savedDolls()[0]["characterName"], "Cleo Rose");
    EXPECT_FALSE(find1({{"text", "Cleo Rose"}}).empty()) << "the list shows the new name";

    // --- hair by colour code, linked and not -------------------------------------------------------
    const std::string edit = find1({{"handler", "DollCell.OnEditSkin"}});
    ASSERT_FALSE(edit.empty());
    ASSERT_TRUE(tap(edit));
    advance(3);
    ASSERT_EQ(send({{"cmd", "scene"}})["index"], 1);
    openTab(1);
    ASSERT_TRUE(tap("Canvas/HairColors/Bar/ButtonMore"));
    advance(0.5);
    typeInto(kPicker + "InputHex", "#3366CC");
    ASSERT_TRUE(tap(kPicker + "ButtonOk"));
    advance(0.5);
    // The link is on at first, so one code colours all three layers. The layer reports it in lower
    // case with full alpha added: #3366CC becomes #3366ccff.
    for (const char* layer : {"fhair", "bhair", "eyebrown"}) EXPECT_EQ(layerColour(layer), "#3366ccff") << layer;

    ASSERT_TRUE(tap("Canvas/HairColors/Bar/ButtonMore"));
    advance(0.5);
    ASSERT_TRUE(tap(kPicker + "LinkRow/Toggle"));
    ASSERT_TRUE(tap(kPicker + "LayerTargets/Target2"));  // the back hair alone
    typeInto(kPicker + "InputHex", "#CC3366");
    ASSERT_TRUE(tap(kPicker + "ButtonOk"));
    advance(0.5);
    EXPECT_EQ(layerColour("bhair"), "#cc3366ff");
    EXPECT_EQ(layerColour("fhair"), "#3366ccff");
    EXPECT_EQ(layerColour("eyebrown"), "#3366ccff");

    // --- two locked categories through random looks -------------------------------------------------
    openTab(11);
    const std::string dress = find1({{"path", "Canvas/Catalogue/Pages/Decore_11_scrollview/Scroll/Grid/Item_11_1"}});
    ASSERT_FALSE(dress.empty());
    ASSERT_TRUE(tap(dress));
    const std::string wornDress = layerSprite("dress"), wornHair = layerSprite("fhair");
    // Without this check a dress that was never put on would compare "" with "" below and pass.
    ASSERT_FALSE(wornDress.empty());
    ASSERT_TRUE(tap(kTabPath + "11/Lock"));
    openTab(1);
    ASSERT_TRUE(tap(kTabPath + "1/Lock"));
    EXPECT_EQ(get(kTabPath + "1/Lock/Icon")["sprite"], "ui/icon/lock");
    std::vector<std::string> others;
    for (int k = 0; k < 3; ++k) {
        ASSERT_TRUE(tap("Canvas/Stage/ButtonRandom"));
        advance(0.5);
        EXPECT_EQ(layerSprite("dress"), wornDress) << "random " << k;
        EXPECT_EQ(layerSprite("fhair"), wornHair) << "random " << k;
        // Joins three unlocked layers into one string per look, so a change in any of them makes
        // the strings differ.
        others.push_back(layerSprite("bhair") + layerSprite("eye") + layerSprite("shoe"));
    }
    // Two equal looks in a row may happen by chance; the check fails only if all three are the
    // same.
    EXPECT_FALSE(others[0] == others[1] && others[1] == others[2]) << "the other categories change";

    // Saving keeps the separate colours beside the hair colour.
    ASSERT_TRUE(tap("Canvas/TopBar/ButtonSave"));
    advance(0.5);
    // No name is typed this time, and the doll must keep "Cleo Rose".
    ASSERT_TRUE(tap(namePopup + "ButtonSave"));
    advance(3);
    dolls = savedDolls();
    // Still one doll: saving an edited doll replaces its entry and adds none.
    ASSERT_EQ(dolls.size(), 1u);
    EXPECT_EQ(dolls[0]["characterName"], "Cleo Rose");
    EXPECT_EQ(dolls[0]["layerColors"]["linked"], false);
    // Red in #CC3366 is 0xCC = 204, and 204 / 255 = 0.8.
    EXPECT_NEAR(dolls[0]["layerColors"]["backHair"]["r"].get<float>(), 0.8f, 0.01f);
    // Blue in the front hair's #3366CC is 0.8 too. Had the back hair's colour been stored here, it
    // would be 0x66 = 102, or 0.4.
    EXPECT_NEAR(dolls[0]["hairB"].get<float>(), 0.8f, 0.01f) << "the front hair keeps the stored hair colour";
    EXPECT_EQ(game.quit(), 0);
}

}  // namespace
