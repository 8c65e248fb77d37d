// The baker end to end: real SVGs in, pages + atlas.json out, read back through engine::SpriteAtlas.
#include "PipelineSupport.h"

#include "engine/SpriteAtlas.h"
#include "engine/render/AtlasPageFile.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <random>

using namespace pipeline_test;

namespace {

// Taking 1 away flips the lowest set bit and the bits below it, so the AND is zero just when a
// single bit is set: 8 & 7 = 0, but 12 & 11 = 8.
bool isPowerOfTwo(int v) { return v > 0 && (v & (v - 1)) == 0; }

// With exceptions off, a missing or broken file gives a discarded value instead of a throw; a test
// can check is_discarded before it reads fields.
nlohmann::json readManifest(const fs::path& dir) {
    std::ifstream in(dir / "atlas.json");
    return nlohmann::json::parse(in, nullptr, false);
}

// Fixture bake shared by the tests that only read it.
class FixtureBake : public ::testing::Test {
protected:
    // One bake serves the whole suite, so its tests must not change the output folder. The exit
    // code is just stored here; tests that depend on it check it and can print the baker's output.
    static void SetUpTestSuite() {
        out_ = new ScratchDir("fixture");
        run_ = new RunResult(runSvgbake({"--bake", fixtureArt().string(), out_->path.string()}));
    }
    static void TearDownTestSuite() {
        // Deleting the ScratchDir runs its destructor, which removes the baked folder from disk.
        delete out_;
        delete run_;
    }
    static ScratchDir* out_;
    static RunResult* run_;
};
ScratchDir* FixtureBake::out_ = nullptr;
RunResult* FixtureBake::run_ = nullptr;

}  // namespace

TEST_F(FixtureBake, LayersOfOneCanvasKeepTheirPlaceAfterTrimming) {
    ASSERT_EQ(run_->exitCode, 0) << run_->output;
    engine::SpriteAtlas atlas;
    ASSERT_TRUE(atlas.load(out_->path / "atlas.json"));
    const engine::SpriteInfo* body = atlas.find("doll/body/body_01");
    const engine::SpriteInfo* dress = atlas.find("doll/dress/dress_01");
    ASSERT_NE(body, nullptr);
    ASSERT_NE(dress, nullptr);

    // bake.json default scale 0.5: the 600x1200 canvas is 300x600 px for every layer.
    EXPECT_EQ(body->originalW, 300);
    EXPECT_EQ(body->originalH, 600);
    EXPECT_EQ(dress->originalW, body->originalW);
    EXPECT_EQ(dress->originalH, body->originalH);
    // The dress rectangle spans units (200,400)-(400,700): trimmed to exactly that, in pixels.
    EXPECT_EQ(dress->offsetX, 100);
    // Units times 0.5: top 400 gives 200 px, width 200 gives 100 and height 300 gives 150.
    EXPECT_EQ(dress->offsetY, 200);
    EXPECT_EQ(dress->w, 100);
    EXPECT_EQ(dress->h, 150);
    // Body: head circle from y=100 units down to the torso's end at y=800 units.
    EXPECT_EQ(body->offsetX, 100);
    EXPECT_EQ(body->offsetY, 50);
    EXPECT_EQ(body->h, 350);

    // Drawing both at canvas origin puts the right colour at the same canvas pixel.
    const Pixels page = loadPng(atlas.pagePaths().at(static_cast<std::size_t>(dress->page)));
    ASSERT_GT(page.width, 0);
    // Turns a canvas pixel into a page pixel by taking off the trimmed margin and adding the
    // sprite's place on the page. Canvas (150, 275) is 50 right and 75 down inside the dress's 100
    // x 150 rectangle. Points outside the trimmed rectangle would read padding or a neighbour.
    auto canvasPixel = [&](const engine::SpriteInfo& s, int cx, int cy) {
        return page.at(s.x + cx - s.offsetX, s.y + cy - s.offsetY);
    };
    const std::uint8_t* dressPx = canvasPixel(*dress, 150, 275);  // units (300, 550)
    EXPECT_EQ(dressPx[0], 0xe0);
    EXPECT_EQ(dressPx[1], 0x45);
    EXPECT_EQ(dressPx[2], 0x7b);
    EXPECT_EQ(dressPx[3], 255);
    // Just the dress's page was loaded, so the head may be read from it only when both sprites
    // share it.
    ASSERT_EQ(body->page, dress->page);  // same folder, same page
    const std::uint8_t* headPx = canvasPixel(*body, 150, 100);  // units (300, 200): centre of the head
    EXPECT_EQ(headPx[0], 0xf2);
    EXPECT_EQ(headPx[3], 255);
}

TEST_F(FixtureBake, EdgesAreExtrudedThenPaddedWithTransparency) {
    engine::SpriteAtlas atlas;
    ASSERT_TRUE(atlas.load(out_->path / "atlas.json"));
    const engine::SpriteInfo* dress = atlas.find("doll/dress/dress_01");
    ASSERT_NE(dress, nullptr);
    const Pixels page = loadPng(atlas.pagePaths().at(static_cast<std::size_t>(dress->page)));
    const int midY = dress->y + dress->h / 2;
    const int midX = dress->x + dress->w / 2;
    // One extruded pixel that repeats the opaque edge on every side...
    EXPECT_EQ(page.at(dress->x - 1, midY)[3], 255);
    EXPECT_EQ(page.at(dress->x + dress->w, midY)[3], 255);
    EXPECT_EQ(page.at(midX, dress->y - 1)[3], 255);
    EXPECT_EQ(page.at(midX, dress->y + dress->h)[3], 255);
    // ...then transparent padding, so a neighbour never bleeds in.
    EXPECT_EQ(page.at(dress->x - 2, midY)[3], 0);
    // x + w is the first column past the sprite and holds the extruded copy, so x + w + 1 is the
    // first clear one. On the left the same pair is x - 1 and x - 2.
    EXPECT_EQ(page.at(dress->x + dress->w + 1, midY)[3], 0);
}

TEST_F(FixtureBake, BakeJsonSettingsReachTheManifest) {
    const nlohmann::json m = readManifest(out_->path);
    ASSERT_FALSE(m.is_discarded());
    const auto& button = m["sprites"]["ui/button/button_pink"];
    // Folder "ui/button": scale 1 and a 20-unit border; nine-slices are not trimmed.
    EXPECT_EQ(button["ow"], 120);
    EXPECT_EQ(button["oh"], 60);
    EXPECT_EQ(button["w"], 120);
    EXPECT_EQ(button["ox"], 0);
    EXPECT_EQ(button["border"], nlohmann::json::array({20, 20, 20, 20}));
    // Per-sprite pivot beats the default.
    EXPECT_EQ(m["sprites"]["doll/dress/dress_01"]["pivot"], nlohmann::json::array({0.5, 0.0}));
    EXPECT_EQ(m["sprites"]["doll/body/body_01"]["pivot"], nlohmann::json::array({0.5, 0.5}));
    // Top folders get their own pages.
    const int dollPage = m["sprites"]["doll/body/body_01"]["page"];
    const int uiPage = button["page"];
    EXPECT_NE(dollPage, uiPage);
    EXPECT_EQ(m["pageGroups"][dollPage], "doll");
    EXPECT_EQ(m["pageGroups"][uiPage], "ui");
}

TEST_F(FixtureBake, QuickPagesHoldTheSamePixelsAsThePngs) {
    ASSERT_EQ(run_->exitCode, 0) << run_->output;
    engine::SpriteAtlas atlas;
    ASSERT_TRUE(atlas.load(out_->path / "atlas.json"));
    ASSERT_FALSE(atlas.pagePaths().empty());
    ASSERT_EQ(atlas.fastPagePaths().size(), atlas.pagePaths().size());
    for (std::size_t i = 0; i < atlas.pagePaths().size(); ++i) {
        SCOPED_TRACE(atlas.pagePaths()[i].string());
        EXPECT_EQ(atlas.fastPagePaths()[i].extension(), ".pdpage");
        const Pixels png = loadPng(atlas.pagePaths()[i]);
        const auto quick = engine::AtlasPageFile::readFile(atlas.fastPagePaths()[i]);
        ASSERT_TRUE(quick.ok) << quick.error;
        EXPECT_EQ(quick.image.width, png.width);
        EXPECT_EQ(quick.image.height, png.height);
        // The PNG is decoded by stb_image and the quick page by the engine's own reader, so equal
        // bytes show that both files of a page carry one image.
        EXPECT_TRUE(quick.image.rgba == png.rgba);
        EXPECT_EQ(atlas.pageSizes()[i], (std::array<int, 2>{png.width, png.height}));
    }
}

TEST_F(FixtureBake, SpritesBakedAtLowerDensityKeepTheirSizeInUnits) {
    const nlohmann::json m = readManifest(out_->path);
    // Default scale 0.5 for the doll, 1.0 for the button folder (written only when not 1).
    EXPECT_EQ(m["sprites"]["doll/body/body_01"]["scale"], 0.5);
    EXPECT_FALSE(m["sprites"]["ui/button/button_pink"].contains("scale"));
    engine::SpriteAtlas atlas;
    ASSERT_TRUE(atlas.load(out_->path / "atlas.json"));
    const engine::SpriteInfo* body = atlas.find("doll/body/body_01");
    ASSERT_NE(body, nullptr);
    // 300 px of a 600-unit canvas: drawn at 1/0.5 it covers the 600 units again.
    EXPECT_FLOAT_EQ(body->downscale, 0.5f);
    EXPECT_FLOAT_EQ(body->originalW / body->downscale, 600.0f);
    EXPECT_FLOAT_EQ(atlas.find("ui/button/button_pink")->downscale, 1.0f);
}

TEST_F(FixtureBake, UnreadableSvgIsNamedSkippedAndTheRestStillBakes) {
    // One bad SVG does not fail the bake: the exit code stays 0, and the printed file name is the
    // sign of trouble.
    EXPECT_EQ(run_->exitCode, 0);
    const std::string broken = (fixtureArt() / "broken.svg").string();
    EXPECT_NE(run_->output.find("svgbake: " + broken + ": "), std::string::npos) << run_->output;
    engine::SpriteAtlas atlas;
    ASSERT_TRUE(atlas.load(out_->path / "atlas.json"));
    EXPECT_EQ(atlas.find("broken"), nullptr);
    EXPECT_EQ(atlas.size(), 3u);
}

TEST(SvgBake, PackingNeverOverlapsAndStaysOnPowerOfTwoPages) {
    ScratchDir art("packart"), out("packout");
    // Many sizes across two folders, plus one sprite bigger than any page.
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> size(3, 420);
    for (int i = 0; i < 140; ++i) {
        const int w = size(rng), h = size(rng);
        // Every third item goes to deco, 47 in all, and the other 93 to doll/top, so two page
        // groups are packed in one bake.
        const std::string folder = i % 3 == 0 ? "deco" : "doll/top";
        // The canvas is 10 units larger than the rectangle, which leaves a clear margin of 5 on
        // each side for the baker to trim.
        writeFile(art.path / folder / ("item_" + std::to_string(i) + ".svg"), rectSvg(w + 10, h + 10, 5, 5, w, h));
    }
    writeFile(art.path / "deco" / "huge.svg", rectSvg(5000, 900, 0, 0, 5000, 900));
    const RunResult run = runSvgbake({"--bake", art.path.string(), out.path.string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("huge.svg: larger than"), std::string::npos) << run.output;

    const nlohmann::json m = readManifest(out.path);
    // 140 items plus the huge one: the oversized sprite is shrunk, not dropped.
    ASSERT_EQ(m["sprites"].size(), 141u);
    std::vector<Pixels> pages;
    for (const auto& name : m["pages"]) pages.push_back(loadPng(out.path / name.get<std::string>()));
    for (std::size_t p = 0; p < pages.size(); ++p) {
        // isPowerOfTwo also fails for a page file that could not be opened, as its width stays 0.
        EXPECT_TRUE(isPowerOfTwo(pages[p].width) && pages[p].width <= 2048) << p;
        EXPECT_TRUE(isPowerOfTwo(pages[p].height) && pages[p].height <= 2048) << p;
    }
    // x1 and y1 lie one past the last pixel, so a sprite of width w with its two edge pixels runs
    // from x - 1 to x + w + 1.
    struct Box {
        int page, x0, y0, x1, y1;
        std::string name;
    };
    std::vector<Box> boxes;
    for (auto it = m["sprites"].begin(); it != m["sprites"].end(); ++it) {
        const auto& s = it.value();
        const int page = s["page"];
        ASSERT_LT(page, static_cast<int>(pages.size()));
        const int x = s["x"], y = s["y"], w = s["w"], h = s["h"];
        // Each sprite's extruded edge (1 px all round) must be on the page and its own.
        Box b{page, x - 1, y - 1, x + w + 1, y + h + 1, it.key()};
        EXPECT_GE(b.x0, 0) << b.name;
        EXPECT_GE(b.y0, 0) << b.name;
        EXPECT_LE(b.x1, pages[static_cast<std::size_t>(page)].width) << b.name;
        EXPECT_LE(b.y1, pages[static_cast<std::size_t>(page)].height) << b.name;
        // The group is the text before the first slash: "doll/top/item_1" gives "doll".
        const std::string group = it.key().substr(0, it.key().find('/'));
        EXPECT_EQ(m["pageGroups"][page], group) << b.name;
        boxes.push_back(b);
    }
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            const Box &a = boxes[i], &b = boxes[j];
            // Boxes overlap when they share a page and both ranges cross. The strict comparisons
            // let two boxes touch: one ending at x 50 and another starting at 50 have no common
            // pixel.
            const bool overlap = a.page == b.page && a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
            EXPECT_FALSE(overlap) << a.name << " and " << b.name;
        }
    const auto& huge = m["sprites"]["deco/huge"];
    ASSERT_TRUE(huge.contains("downscale"));
    // 5000 units in at most 2044 px is a factor of about 0.41. The 4 px kept free on a 2048 page
    // are room for one extruded and one clear pixel on each side.
    EXPECT_LT(huge["downscale"].get<double>(), 0.5);
    EXPECT_LE(huge["w"].get<int>(), 2044);
}

TEST(SvgBake, RebakesOnlyWhenAnInputChanged) {
    ScratchDir art("incart"), out("incout");
    writeFile(art.path / "icon" / "a.svg", rectSvg(40, 40, 0, 0, 40, 40));
    writeFile(art.path / "icon" / "b.svg", rectSvg(40, 40, 0, 0, 20, 20));
    auto bake = [&] { return runSvgbake({"--bake", art.path.string(), out.path.string()}); };
    ASSERT_EQ(bake().exitCode, 0);
    const auto firstTime = fs::last_write_time(out.path / "atlas.json");

    RunResult again = bake();
    EXPECT_NE(again.output.find("up to date"), std::string::npos) << again.output;
    EXPECT_EQ(fs::last_write_time(out.path / "atlas.json"), firstTime);

    // An edited SVG (newer than the manifest) is picked up.
    writeFile(art.path / "icon" / "b.svg", rectSvg(40, 40, 0, 0, 30, 10));
    // The time is set by hand, 5 seconds past the manifest's, because a file written right after
    // the bake could carry the same time on a coarse clock.
    fs::last_write_time(art.path / "icon" / "b.svg", firstTime + std::chrono::seconds(5));
    ASSERT_EQ(bake().exitCode, 0);
    EXPECT_EQ(readManifest(out.path)["sprites"]["icon/b"]["w"], 30);

    // So is a deleted one, even though nothing is newer.
    fs::remove(art.path / "icon" / "a.svg");
    ASSERT_EQ(bake().exitCode, 0);
    engine::SpriteAtlas atlas;
    ASSERT_TRUE(atlas.load(out.path / "atlas.json"));
    EXPECT_EQ(atlas.find("icon/a"), nullptr);
    EXPECT_NE(atlas.find("icon/b"), nullptr);
}

TEST(SvgBake, RenderWritesAPreviewAtTheRequestedScale) {
    ScratchDir out("render");
    const fs::path png = out.path / "dress.png";
    const RunResult run = runSvgbake(
        {"--render", (fixtureArt() / "doll" / "dress" / "dress_01.svg").string(), png.string(), "--scale", "0.25"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // 600 x 1200 units at 0.25 give 150 x 300 px, so a preview keeps the whole canvas untrimmed.
    // Pixel (75, 150) is unit (300, 600), inside the dress.
    const Pixels p = loadPng(png);
    EXPECT_EQ(p.width, 150);
    EXPECT_EQ(p.height, 300);
    EXPECT_EQ(p.at(75, 150)[3], 255);  // inside the dress
    EXPECT_EQ(p.at(10, 10)[3], 0);     // empty canvas corner

    const RunResult bad = runSvgbake({"--render", (fixtureArt() / "broken.svg").string(), png.string()});
    // Rendering a single broken file fails with a non-zero code, unlike a bake, which skips it and
    // goes on.
    EXPECT_NE(bad.exitCode, 0);
    EXPECT_NE(bad.output.find("broken.svg: "), std::string::npos);
}
