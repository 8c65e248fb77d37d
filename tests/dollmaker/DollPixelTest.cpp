// The paper doll as pixels: a 40 x 40 doll drawn by the software device from a tiny atlas in
// which every layer covers its own part of the doll. Shows that the coat (not the dress) is
// drawn over a doll wearing both, that the default shirt covers a bare top, that arm pieces
// take the skin colour except their "NotArm" parts, that only the hair takes the hair colour,
// and that wings put the back hair under them.
#include <gtest/gtest.h>

#include "core/DollItemType.h"
#include "dollmaker/DollArtSet.h"
#include "dollmaker/DollImage.h"
#include "engine/render/Image.h"
#include "platform/render/SdlRenderDevice.h"
#include "render/RenderFixture.h"

using namespace engine;

namespace {

enum { SKIN, FHAIR, BHAIR, SHIRT = 7, COAT = 8, DRESS = 11, WING = 17 };

// Page blocks and where each sprite sits inside the doll's 40 x 40 canvas (top-left origin):
// the body is the column x 10..30; back hair and wings hang beside it at the bottom.
const char* kDollManifest = R"({"version":1,"pages":["doll.png"],"sprites":{
  "t/skin":       {"page":0,"x":0,"y":0,"w":20,"h":40,"ox":10,"oy":0,"ow":40,"oh":40},
  "t/shirt":      {"page":0,"x":40,"y":0,"w":20,"h":10,"ox":10,"oy":10,"ow":40,"oh":40},
  "t/outcoat_01": {"page":0,"x":64,"y":0,"w":30,"h":15,"ox":5,"oy":10,"ow":40,"oh":40},
  "t/dress_01":   {"page":0,"x":0,"y":40,"w":30,"h":25,"ox":5,"oy":10,"ow":40,"oh":40},
  "t/fhair":      {"page":0,"x":40,"y":16,"w":20,"h":8,"ox":10,"oy":0,"ow":40,"oh":40},
  "t/bhair":      {"page":0,"x":64,"y":16,"w":40,"h":12,"ox":0,"oy":28,"ow":40,"oh":40},
  "t/wing":       {"page":0,"x":40,"y":40,"w":10,"h":12,"ox":0,"oy":28,"ow":40,"oh":40},
  "t/arm":        {"page":0,"x":104,"y":0,"w":4,"h":20,"ox":36,"oy":10,"ow":40,"oh":40},
  "t/notarm":     {"page":0,"x":110,"y":0,"w":4,"h":20,"ox":0,"oy":10,"ow":40,"oh":40},
  "t/clear":      {"page":0,"x":120,"y":120,"w":4,"h":4}
}})";

constexpr uint32_t kTan = 0xE6B48CFF, kYellow = 0xFFFF00FF, kGreen = 0x00FF00FF, kBlue = 0x0000FFFF,
                   kWhite = 0xFFFFFFFF, kPurple = 0x800080FF, kOrange = 0xFF8000FF;
const Color kSkinTint = Color::rgba8(200, 120, 80);

std::shared_ptr<DollArtSet> pixelArt() {
    auto set = std::make_shared<DollArtSet>();
    set->sprites.assign(kDollItemTypeCount, {"t/clear"});
    set->sprites[SKIN] = {"t/skin"};
    set->sprites[FHAIR] = {"t/fhair"};
    set->sprites[BHAIR] = {"t/bhair"};
    set->sprites[SHIRT] = {"t/shirt"};
    set->sprites[COAT] = {"t/clear", "t/outcoat_01"};
    set->sprites[DRESS] = {"t/clear", "t/dress_01"};
    set->sprites[WING] = {"t/wing"};
    for (auto& s : set->sprites) set->conditions.emplace_back(s.size(), ItemConditionType::NONE);
    set->listArmsBottom = {{"arm_default", {{"Arm", "t/arm"}}}};
    set->listArmsTop = {{"outcoat_01", {{"Arm", "t/arm"}, {"NotArm", "t/notarm"}}}};
    set->listSkinColors = {kSkinTint};
    return set;
}

class DollPixelTest : public rendertest::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        Bitmap page(128, 128, 0x00000000);
        using rendertest::fillRect;
        fillRect(page, 0, 0, 20, 40, kTan);
        fillRect(page, 40, 0, 20, 10, kYellow);
        fillRect(page, 64, 0, 30, 15, kGreen);
        fillRect(page, 0, 40, 30, 25, kBlue);
        fillRect(page, 40, 16, 20, 8, kWhite);
        fillRect(page, 64, 16, 40, 12, kWhite);
        fillRect(page, 40, 40, 10, 12, kPurple);
        fillRect(page, 104, 0, 4, 20, kWhite);
        fillRect(page, 110, 0, 4, 20, kOrange);
        std::string err;
        ASSERT_TRUE(PngCodec::writeFile(dir / "doll.png", page, &err)) << err;
        auto dollAtlas = std::make_shared<SpriteAtlas>();
        ASSERT_TRUE(dollAtlas->loadFromText(kDollManifest, dir, "doll atlas"));
        eng.setService(dollAtlas);

        auto dev = platform::createOffscreenDevice(64, 64);
        ASSERT_NE(dev, nullptr);
        Canvas* canvas = pixelCanvas(64, 64);
        renderer = eng.addSystem<Renderer>(eng, std::shared_ptr<RenderDevice>(std::move(dev)));
        renderer->setClearColor({0, 0, 0, 1});
        // Canvas y 24..64 is screen y 0..40: doll pixel (x, y) is screen pixel (x, y).
        GameObject* obj = rectAt(canvas->gameObject(), "Doll", {0, 24, 40, 40});
        doll = obj->addComponent<DollImage>();
        doll->decoreConfig = pixelArt();
    }

    void wear(std::vector<int> look, Color hair) {
        look.resize(kDollItemTypeCount, -1);
        doll->UpdateSkinWithData(look, hair);
        eng.runFrames(1);
        ASSERT_TRUE(renderer->screenshot(shot));
    }
    uint32_t rgbAt(int x, int y) const { return shot.pixel(x, y) | 0xFF; }
    static uint32_t rgb(Color c) {
        auto b = [](float v) { return uint32_t(v * 255 + 0.5f); };
        return b(c.r) << 24 | b(c.g) << 16 | b(c.b) << 8 | 0xFF;
    }

    Renderer* renderer = nullptr;
    DollImage* doll = nullptr;
    Bitmap shot;
};

TEST_F(DollPixelTest, BareTopGetsTheDefaultShirtAndOnlyHairIsTinted) {
    wear({0, 0, -1, 0, 0, 0, -1, -1}, Color{1, 0, 0, 1});
    EXPECT_EQ(rgbAt(20, 4), 0xFF0000FFu) << "front hair in the hair colour";
    EXPECT_EQ(rgbAt(20, 15), kYellow) << "no shirt, coat or dress: the default shirt";
    EXPECT_EQ(rgbAt(38, 20), rgb(kSkinTint)) << "the default arm in the skin colour";
    EXPECT_EQ(rgbAt(20, 38), kTan) << "back hair -1 is not drawn; the skin keeps its colours";
    EXPECT_EQ(rgbAt(2, 20), 0x000000FFu) << "nothing beside the body";
}

TEST_F(DollPixelTest, CoatOverDressShowsTheCoatAndItsSleeve) {
    wear({0, 0, -1, 0, 0, 0, -1, -1, 1, -1, -1, 1}, Color{1, 1, 1, 1});
    EXPECT_EQ(rgbAt(20, 15), kGreen) << "the coat, not the dress nor the default shirt";
    EXPECT_EQ(rgbAt(20, 30), kTan) << "the dress is not drawn below the coat";
    EXPECT_EQ(rgbAt(38, 20), rgb(kSkinTint)) << "the sleeve's arm part takes the skin colour";
    EXPECT_EQ(rgbAt(2, 20), kOrange) << "the sleeve's NotArm part keeps its own colour";

    // The dress alone: the coat goes, the dress shows with the default arm.
    std::vector<int> look = doll->listItemId();
    look[DRESS] = 1;
    doll->ChangeSpriteItem(look, DRESS);
    eng.runFrames(1);
    ASSERT_TRUE(renderer->screenshot(shot));
    EXPECT_EQ(rgbAt(20, 15), kBlue);
    EXPECT_EQ(rgbAt(20, 30), kBlue);
    EXPECT_EQ(rgbAt(2, 20), 0x000000FFu) << "no sleeve piece any more";
}

TEST_F(DollPixelTest, WingsPutTheBackHairUnderThem) {
    wear({0, 0, 0, 0, 0, 0, -1, 0}, Color{1, 0, 0, 1});
    EXPECT_EQ(rgbAt(5, 34), 0xFF0000FFu) << "back hair in the hair colour";
    std::vector<int> look = doll->listItemId();
    look[WING] = 0;
    doll->ChangeSpriteItem(look, WING);
    eng.runFrames(1);
    ASSERT_TRUE(renderer->screenshot(shot));
    EXPECT_EQ(rgbAt(5, 34), kPurple) << "the wing is drawn over the back hair";
    EXPECT_EQ(rgbAt(35, 34), 0xFF0000FFu) << "the back hair still shows beside the wing";
    EXPECT_EQ(rgbAt(20, 34), kTan) << "and stays behind the body";
}

}  // namespace
