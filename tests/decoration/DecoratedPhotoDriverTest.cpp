// Plays a whole decorated photo through the game binary: make a doll in the doll maker, put it
// on the canvas with two stickers and a bubble with a message, move, scale, rotate and flip
// them, save, take a gallery picture, restart the game and find the scene, its drawing order,
// the bubble's text and the photo slot's miniature as they were left.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <fstream>

#include "engine/render/PngCodec.h"
#include "support/DriverClient.h"

using nlohmann::json;
using testing_support::DriverClient;
using testing_support::TempDir;

namespace {

const std::string kView = "DecoreScene/DecoreCanvas/DecoreHolder/DecoreView";
const std::string kPanel = "DecoreScene/UICanvas/MainUI/BottomPanel/";
const std::string kSaveNoti = "DecoreScene/UICanvas/Popups/SaveNoti";

struct Placement {
    json position, scale;
    double rotation = 0;
};

class Session {
public:
    explicit Session(const std::filesystem::path& data) : game(data, {"--assets", PD_SOURCE_ASSETS}) {}

    json send(const json& r) { return game.send(r); }
    void wait(double seconds = 0.4) { game.send({{"cmd", "advance"}, {"seconds", seconds}}); }
    bool tap(const std::string& path) {
        auto a = game.send({{"cmd", "tap"}, {"path", path}});
        wait();
        return a.value("ok", false) && a.value("reached", false);
    }
    // Taps an object and leaves the grace time of a fresh panel behind, so the panel stays.
    void select(const std::string& path) {
        game.send({{"cmd", "tap"}, {"path", path}});
        wait(0.1);
    }
    std::array<double, 2> centre(const std::string& path) {
        auto r = game.send({{"cmd", "get"}, {"path", path}})["rect"];
        if (!r.is_array()) return {0, 0};
        return {r[0].get<double>() + r[2].get<double>() / 2, r[1].get<double>() + r[3].get<double>() / 2};
    }
    void drag(std::array<double, 2> from, std::array<double, 2> to) {
        game.send({{"cmd", "drag"}, {"from", {from[0], from[1]}}, {"to", {to[0], to[1]}}, {"frames", 12}});
        wait();
    }
    Placement placement(const std::string& name) {
        auto g = game.send({{"cmd", "get"}, {"path", kView + "/" + name}});
        return {g["localPosition"], g["scale"], g.value("rotation", 0.0)};
    }
    // Names of the placed objects under a view, bottom of the drawing order first.
    std::vector<std::string> order(const std::string& view = kView) {
        std::vector<std::string> out;
        const size_t depth = std::count(view.begin(), view.end(), '/') + 1;
        const json tree = game.send({{"cmd", "tree"}});
        for (auto& n : tree["nodes"]) {
            const std::string p = n["path"];
            if (p.rfind(view + "/", 0) == 0 && size_t(std::count(p.begin(), p.end(), '/')) == depth && n["active"])
                out.push_back(p.substr(view.size() + 1));
        }
        return out;
    }
    bool active(const std::string& path) { return game.send({{"cmd", "get"}, {"path", path}}).value("active", false); }
    void openDecoration() {
        wait(8);
        game.send({{"cmd", "tap"}, {"handler", "HomeController.OnDollMakerTapped"}});
        // The scene opens without a "saved" notice (nothing was saved on the way in).
        for (int i = 0; i < 6; ++i) {
            wait(0.5);
            EXPECT_FALSE(active(kSaveNoti)) << "saved notice at " << (i + 1) * 0.5 << " s after opening";
        }
        ASSERT_EQ(game.send({{"cmd", "scene"}})["index"], 2);
    }

    DriverClient game;
};

std::pair<uint32_t, uint32_t> pngSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char h[24] = {};
    in.read(reinterpret_cast<char*>(h), sizeof h);
    auto be = [&](int o) { return uint32_t(h[o]) << 24 | uint32_t(h[o + 1]) << 16 | uint32_t(h[o + 2]) << 8 | h[o + 3]; };
    return {be(16), be(20)};
}

void expectSame(const Placement& a, const Placement& b, const std::string& what) {
    // Positions are stored truncated to whole units.
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(a.position[i].get<double>(), b.position[i].get<double>(), 1.0) << what << " position";
        EXPECT_NEAR(a.scale[i].get<double>(), b.scale[i].get<double>(), 1e-4) << what << " scale";
    }
    const double turn = std::remainder(a.rotation - b.rotation, 360.0);  // -90 and 270 are one angle
    EXPECT_NEAR(turn, 0, 0.05) << what << " rotation " << a.rotation << " vs " << b.rotation;
}

}  // namespace

TEST(DecoratedPhotoDriver, DollStickersAndBubbleComeBackAsTheyWereLeftAfterARestart) {
    TempDir data;
    std::map<std::string, Placement> before;
    std::vector<std::string> orderBefore;
    std::filesystem::path scenePicture;
    const std::vector<std::string> names{"Doll_1", "Item_1_0", "Item_1_1", "Item_2_0"};
    {
        Session s(data.path());
        ASSERT_NO_FATAL_FAILURE(s.openDecoration());

        // A new doll from the doll list's add cell, dressed and saved in the doll maker.
        ASSERT_TRUE(s.tap(kPanel + "Pages/Page0/Content/AddDoll"));
        s.wait(3);
        ASSERT_EQ(s.send({{"cmd", "scene"}})["index"], 1);
        auto items = s.send({{"cmd", "find"}, {"component", "ItemButton"}})["paths"];
        ASSERT_GE(items.size(), 3u);
        ASSERT_TRUE(s.tap(items[2]));
        s.send({{"cmd", "tap"}, {"handler", "DollSkinController.OnSaveTapped"}});
        s.wait(0.5);
        s.send({{"cmd", "tap"}, {"handler", "DollNamePopup.StartSaving"}});
        bool noticed = false;
        for (int i = 0; i < 20 && !noticed; ++i) {
            s.wait(0.15);
            noticed = s.active(kSaveNoti);
        }
        EXPECT_TRUE(noticed) << "back from saving a doll the scene says so";
        s.wait(2);
        ASSERT_EQ(s.send({{"cmd", "scene"}})["index"], 2);

        // The doll: placed from its cell, moved by its touch area.
        ASSERT_TRUE(s.tap(kPanel + "Pages/Page0/Content/DollCell_1"));
        auto a = s.centre(kView + "/Doll_1/CharacterControl");
        s.drag(a, {a[0] - 200, a[1] + 50});

        // Sticker 0: moved, then scaled down by its handle.
        ASSERT_TRUE(s.tap(kPanel + "Tabs/Tab2"));
        ASSERT_TRUE(s.tap(kPanel + "Pages/Page2/Content/Item0"));
        a = s.centre(kView + "/Item_1_0");
        s.drag(a, {a[0] + 250, a[1] + 350});
        s.select(kView + "/Item_1_0");
        ASSERT_TRUE(s.active(kView + "/Item_1_0/ItemSettingUI"));
        auto h = s.centre(kView + "/Item_1_0/ItemSettingUI/Box/ScaleHandle");
        s.drag(h, {h[0] - 120, h[1] - 120});

        // Sticker 1: moved, turned a quarter by the rotate handle, flipped.
        ASSERT_TRUE(s.tap(kPanel + "Pages/Page2/Content/Item1"));
        a = s.centre(kView + "/Item_1_1");
        s.drag(a, {a[0] - 250, a[1] + 250});  // its rotate handle clear of the controls
        s.select(kView + "/Item_1_1");
        h = s.centre(kView + "/Item_1_1/ItemSettingUI/Box/RotateHandle");
        const auto o = s.centre(kView + "/Item_1_1");
        s.drag(h, {o[0] - (h[1] - o[1]), o[1] + (h[0] - o[0])});  // the handle a quarter turn on
        s.select(kView + "/Item_1_1");
        ASSERT_TRUE(s.tap(kView + "/Item_1_1/ItemSettingUI/Box/FlipButton"));

        // A room background (bg_house1): its floor, walls and shelf are drawn once.
        ASSERT_TRUE(s.tap(kPanel + "Tabs/Tab1"));
        ASSERT_TRUE(s.tap(kPanel + "Pages/Page1/Content/Item7"));

        // The bubble: moved, and a message typed into it.
        ASSERT_TRUE(s.tap(kPanel + "Tabs/Tab3"));
        ASSERT_TRUE(s.tap(kPanel + "Pages/Page3/Content/Item0"));
        a = s.centre(kView + "/Item_2_0");
        s.drag(a, {a[0], a[1] - 150});
        ASSERT_TRUE(s.tap(kView + "/Item_2_0/InputText"));
        s.send({{"cmd", "type"}, {"text", "Hello dolls!"}});
        s.tap(kView + "/Item_1_0");  // a tap on sticker 0 brings it to the top

        for (auto& n : names) before[n] = s.placement(n);
        orderBefore = s.order();
        ASSERT_EQ(orderBefore, (std::vector<std::string>{"Doll_1", "Item_1_1", "Item_2_0", "Item_1_0"}));
        // Each gesture did what it says.
        EXPECT_NEAR(before["Doll_1"].position[0].get<double>(), -200, 1);
        EXPECT_LT(before["Item_1_0"].scale[0].get<double>(), 0.95);
        EXPECT_GT(before["Item_1_0"].scale[0].get<double>(), 0.35);
        EXPECT_NEAR(std::fabs(before["Item_1_1"].rotation), 90, 1);
        EXPECT_LT(before["Item_1_1"].scale[0].get<double>(), 0) << "flipped";
        EXPECT_NEAR(before["Item_2_0"].scale[0].get<double>(), 1.5, 1e-6);

        ASSERT_TRUE(s.tap("DecoreScene/UICanvas/MainUI/TopBar/ButtonSave"));
        auto doc = json::parse(s.send({{"cmd", "prefs-get"}, {"key", "keyUserDecoreImageData"}})["value"].get<std::string>());
        auto stored = doc["listImageDatas"][0]["listImageDecoreItems"];
        ASSERT_EQ(stored.size(), 4u) << stored.dump();
        // Stored top first.
        EXPECT_EQ(stored[0]["itemId"], 0);
        EXPECT_EQ(stored[1]["messageText"], "Hello dolls!");
        EXPECT_EQ(stored[2]["itemId"], 1);
        EXPECT_EQ(stored[3]["characterId"], 1);

        // A gallery picture: a PNG with a 2:3 size in the data folder's pictures.
        ASSERT_TRUE(s.tap("DecoreScene/UICanvas/MainUI/TopBar/ButtonDownload"));
        s.wait(2);
        const auto album = data.path() / "pictures" / "Paper Doll Atelier";
        std::vector<std::filesystem::path> pictures;
        for (auto& e : std::filesystem::directory_iterator(album)) pictures.push_back(e.path());
        ASSERT_EQ(pictures.size(), 1u);
        scenePicture = pictures[0];
        EXPECT_EQ(pictures[0].filename().string().rfind("decore_", 0), 0u);
        EXPECT_EQ(pictures[0].extension(), ".png");
        auto [w, h2] = pngSize(pictures[0]);
        EXPECT_GT(w, 0u);
        EXPECT_EQ(w, uint32_t(2.0 / 3.0 * h2)) << w << "x" << h2;
        EXPECT_TRUE(s.active("DecoreScene/UICanvas/MainUI")) << "the controls come back after the capture";
        s.game.quit();
    }

    Session s(data.path());
    ASSERT_NO_FATAL_FAILURE(s.openDecoration());
    EXPECT_EQ(s.order(), orderBefore);
    for (auto& n : names) expectSame(s.placement(n), before[n], n);
    auto text = s.send({{"cmd", "get"}, {"path", kView + "/Item_2_0/InputText/Text"}});
    EXPECT_EQ(text.value("text", ""), "Hello dolls!");
    EXPECT_TRUE(text.value("activeInHierarchy", false));
    auto doll = s.send({{"cmd", "find"}, {"path", kView + "/Doll_1/CharacterImage/dress"}});
    EXPECT_EQ(doll["paths"].size(), 1u) << "the doll wears its dress, drawn once";

    // The photo list's first slot shows the same objects in the same order, with the message.
    ASSERT_TRUE(s.tap(kPanel + "Tabs/Tab4"));
    auto views = s.send({{"cmd", "find"}, {"path", kPanel + "Pages/Page4/Content/PhotoSlot_0/Mask/DecoreView"}});
    ASSERT_EQ(views["paths"].size(), 1u) << views.dump();
    const std::string mini = views["paths"][0];
    EXPECT_EQ(s.order(mini), orderBefore);
    EXPECT_EQ(s.send({{"cmd", "get"}, {"path", mini + "/Item_2_0/Text"}}).value("text", ""), "Hello dolls!");
    auto miniSticker = s.send({{"cmd", "get"}, {"path", mini + "/Item_1_1"}});
    EXPECT_LT(miniSticker["scale"][0].get<double>(), 0) << "the miniature keeps the flip";

    // The slot's preview shows the same photo large; its picture matches the scene's size, and
    // removing the photo empties the slot and the canvas.
    ASSERT_TRUE(s.tap(kPanel + "Pages/Page4/Content/PhotoSlot_0/ButtonPreview"));
    const std::string popup = "DecoreScene/PreviewCanvas/PreviewPhotoPopup";
    const std::string copy = popup + "/Frame/Clip/DecoreView/PreviewImage/DecoreView";
    EXPECT_EQ(s.order(copy), orderBefore);
    ASSERT_TRUE(s.tap(popup + "/Buttons/ButtonDownload"));
    s.wait(2);
    int pictures = 0;
    std::filesystem::path previewPicture;
    for (auto& e : std::filesystem::directory_iterator(data.path() / "pictures" / "Paper Doll Atelier")) {
        auto [w, h] = pngSize(e.path());
        EXPECT_EQ(w, uint32_t(2.0 / 3.0 * h)) << e.path();
        if (e.path() != scenePicture) previewPicture = e.path();
        ++pictures;
    }
    EXPECT_EQ(pictures, 2);
    // What was arranged is what the preview gives: the preview's picture is the scene's picture
    // (background, dolls, stickers and bubble in the same places), up to filtering.
    {
        auto a = engine::PngCodec::readFile(scenePicture), b = engine::PngCodec::readFile(previewPicture);
        ASSERT_TRUE(a.ok && b.ok) << a.error << b.error;
        ASSERT_EQ(a.image.width, b.image.width);
        ASSERT_EQ(a.image.height, b.image.height);
        double diff = 0;
        long differing = 0, n = 0;
        for (int y = 0; y < a.image.height; y += 2)
            for (int x = 0; x < a.image.width; x += 2, ++n) {
                const uint32_t p = a.image.pixel(x, y), q = b.image.pixel(x, y);
                int d = 0;
                for (int sh = 8; sh < 32; sh += 8) d = std::max(d, std::abs(int((p >> sh) & 255) - int((q >> sh) & 255)));
                diff += d;
                if (d > 40) ++differing;
            }
        EXPECT_LT(diff / double(n), 3.0) << "mean difference between the scene's and the preview's picture";
        EXPECT_LT(double(differing) / double(n), 0.02) << "share of clearly different pixels";
    }
    EXPECT_TRUE(s.active(popup + "/Buttons")) << "the buttons come back after the picture";
    ASSERT_TRUE(s.tap(popup + "/Buttons/ButtonRemove"));
    EXPECT_FALSE(s.active(popup));
    auto doc = json::parse(s.send({{"cmd", "prefs-get"}, {"key", "keyUserDecoreImageData"}})["value"].get<std::string>());
    EXPECT_TRUE(doc["listImageDatas"][0]["listImageDecoreItems"].empty());
    EXPECT_TRUE(s.order().empty()) << "the removed photo was on the canvas";
}
