// engine::SpriteAtlas reading manifests: good ones round-trip, bad ones log the file and stay empty.
#include "PipelineSupport.h"

#include "engine/Log.h"
#include "engine/SpriteAtlas.h"

#include <gtest/gtest.h>

#include <memory>

using namespace pipeline_test;

namespace {

// Each test gets its own sink, attached before it and removed after, so checks on sink_ see just
// the lines of that test.
class SpriteAtlasTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::addSink(sink_); }
    void TearDown() override { engine::Log::removeSink(sink_); }
    std::shared_ptr<engine::MemorySink> sink_ = std::make_shared<engine::MemorySink>();
};

// The four page lists run in parallel: entry 1 of pages, pageGroups, fastPages and pageSizes all
// describe page 1, and a sprite's "page" number indexes them. The two backgrounds leave out "ox",
// "oy", "pivot" and "border" to cover optional fields.
const char* kManifest = R"({
  "version": 1,
  "pages": ["atlas_0.png", "atlas_1.png"],
  "pageGroups": ["ui", "doll"],
  "fastPages": ["atlas_0.pdpage", ""],
  "pageSizes": [[2048, 1024], [512, 256]],
  "sprites": {
    "doll/dress/dress_03": {"page": 1, "x": 10, "y": 20, "w": 30, "h": 40, "ox": 5, "oy": 6, "ow": 300,
                            "oh": 600, "pivot": [0.5, 0.0], "border": [0, 0, 0, 0]},
    "ui/button/pink": {"page": 0, "x": 2, "y": 2, "w": 120, "h": 60, "ox": 0, "oy": 0, "ow": 120, "oh": 60,
                       "pivot": [0.5, 0.5], "border": [20, 18, 20, 18]},
    "deco/huge": {"page": 0, "x": 2, "y": 70, "w": 2000, "h": 300, "ox": 0, "oy": 0, "ow": 2000, "oh": 300,
                  "pivot": [0.5, 0.5], "border": [0, 0, 0, 0], "downscale": 0.4},
    "deco/background/bg1": {"page": 0, "x": 2, "y": 400, "w": 540, "h": 960, "ow": 540, "oh": 960, "scale": 0.5},
    "deco/background/bg2": {"page": 0, "x": 2, "y": 400, "w": 540, "h": 960, "ow": 540, "oh": 960, "scale": 0.5,
                            "downscale": 0.5}
  }
})";

}  // namespace

TEST_F(SpriteAtlasTest, ManifestRoundTripsEveryField) {
    ScratchDir dir("atlas");
    writeFile(dir.path / "atlas.json", kManifest);
    engine::SpriteAtlas atlas;
    ASSERT_TRUE(atlas.load(dir.path / "atlas.json"));
    ASSERT_EQ(atlas.pagePaths().size(), 2u);
    // Page names in the manifest are relative to its own folder.
    EXPECT_EQ(atlas.pagePaths()[1], dir.path / "atlas_1.png");
    // "doll" is entry 1 of pageGroups, so the group gives page 1; a group that has no page gives
    // an empty list.
    EXPECT_EQ(atlas.pagesOfGroup("doll"), std::vector<int>{1});
    EXPECT_TRUE(atlas.pagesOfGroup("icon").empty());
    // Names come out sorted, not in manifest order, where doll/dress/dress_03 stands first.
    EXPECT_EQ(atlas.names(), (std::vector<std::string>{"deco/background/bg1", "deco/background/bg2", "deco/huge",
                                                    "doll/dress/dress_03", "ui/button/pink"}));
    // Quick pages where named (an empty name: that page is read from its PNG); page sizes.
    ASSERT_EQ(atlas.fastPagePaths().size(), 2u);
    EXPECT_EQ(atlas.fastPagePaths()[0], dir.path / "atlas_0.pdpage");
    EXPECT_TRUE(atlas.fastPagePaths()[1].empty());
    EXPECT_EQ(atlas.pageSizes()[0], (std::array<int, 2>{2048, 1024}));

    const engine::SpriteInfo* d = atlas.find("doll/dress/dress_03");
    ASSERT_NE(d, nullptr);
    // The position, size, offset and canvas numbers of this sprite all differ, so two fields
    // swapped by the reader would show here.
    EXPECT_EQ(d->page, 1);
    EXPECT_EQ(d->x, 10);
    EXPECT_EQ(d->y, 20);
    EXPECT_EQ(d->w, 30);
    EXPECT_EQ(d->h, 40);
    EXPECT_EQ(d->offsetX, 5);
    EXPECT_EQ(d->offsetY, 6);
    EXPECT_EQ(d->originalW, 300);
    EXPECT_EQ(d->originalH, 600);
    EXPECT_FLOAT_EQ(d->pivot[1], 0.0f);
    EXPECT_FLOAT_EQ(d->downscale, 1.0f);
    EXPECT_EQ(atlas.find("ui/button/pink")->border, (std::array<int, 4>{20, 18, 20, 18}));
    EXPECT_FLOAT_EQ(atlas.find("deco/huge")->downscale, 0.4f);
    // The bake density and the shrink to fit multiply: pixels per canvas unit.
    EXPECT_FLOAT_EQ(atlas.find("deco/background/bg1")->downscale, 0.5f);
    // 0.5 x 0.5 = 0.25, where bg1 with "scale" alone keeps 0.5 and deco/huge with "downscale"
    // alone keeps 0.4.
    EXPECT_FLOAT_EQ(atlas.find("deco/background/bg2")->downscale, 0.25f);
    EXPECT_EQ(atlas.find("doll/dress"), nullptr);  // a folder is not a sprite
    EXPECT_TRUE(sink_->lines.empty());
}

TEST_F(SpriteAtlasTest, MissingOrBrokenManifestLogsTheFileAndLeavesAnEmptyAtlas) {
    ScratchDir dir("badatlas");
    struct Case {
        const char* file;
        const char* text;  // nullptr: do not create the file
    };
    const Case cases[] = {
        {"missing.json", nullptr},
        {"garbage.json", "{ this is not json"},
        {"array.json", "[1, 2, 3]"},
        {"version.json", R"({"version": 7, "pages": [], "sprites": {}})"},
        {"nopages.json", R"({"version": 1, "sprites": {}})"},
    };
    for (const Case& c : cases) {
        // Messages from the case before must go first, or they could satisfy the "[error]" check
        // of this one.
        sink_->clear();
        const fs::path path = dir.path / c.file;
        if (c.text) writeFile(path, c.text);
        engine::SpriteAtlas atlas;
        // A good manifest is loaded first so that the failing load has sprites and pages to drop;
        // on a fresh atlas the empty checks would prove nothing.
        writeFile(dir.path / "good.json", kManifest);
        ASSERT_TRUE(atlas.load(dir.path / "good.json"));
        EXPECT_FALSE(atlas.load(path)) << c.file;
        EXPECT_TRUE(atlas.empty()) << c.file;  // nothing left over from the earlier load
        EXPECT_TRUE(atlas.pagePaths().empty()) << c.file;
        EXPECT_EQ(atlas.find("ui/button/pink"), nullptr) << c.file;
        EXPECT_TRUE(sink_->contains(path.string())) << c.file;
        EXPECT_TRUE(sink_->contains("[error]")) << c.file;
    }
}

TEST_F(SpriteAtlasTest, BadSpriteEntriesAreSkippedByNameAndTheRestLoad) {
    // One entry is sound and four break one rule each: page 3 of a one-page atlas, no width, an
    // offset of 10 plus width 4 on a canvas 8 wide, and a scale of 0, which cannot serve as pixels
    // per unit.
    const char* text = R"({"version": 1, "pages": ["atlas_0.png"], "sprites": {
        "ok": {"page": 0, "x": 0, "y": 0, "w": 4, "h": 4, "ox": 0, "oy": 0, "ow": 4, "oh": 4},
        "badpage": {"page": 3, "x": 0, "y": 0, "w": 4, "h": 4},
        "nowidth": {"page": 0, "x": 0, "y": 0, "h": 4},
        "offcanvas": {"page": 0, "x": 0, "y": 0, "w": 4, "h": 4, "ox": 10, "oy": 0, "ow": 8, "oh": 4},
        "zeroscale": {"page": 0, "x": 0, "y": 0, "w": 4, "h": 4, "scale": 0}
    }})";
    engine::SpriteAtlas atlas;
    // Loading from text needs no files on disk; the last argument is the name that appears in
    // messages. Bad entries do not fail the load, so the result is true with one sprite left.
    EXPECT_TRUE(atlas.loadFromText(text, "/baked", "/baked/atlas.json"));
    EXPECT_EQ(atlas.size(), 1u);
    EXPECT_NE(atlas.find("ok"), nullptr);
    EXPECT_TRUE(sink_->contains("sprites.badpage.page"));
    EXPECT_TRUE(sink_->contains("sprites.nowidth.w"));
    EXPECT_TRUE(sink_->contains("sprites.offcanvas.ox"));
    EXPECT_TRUE(sink_->contains("sprites.zeroscale.scale"));
    // An older manifest without quick pages or sizes: every page is read from its PNG.
    ASSERT_EQ(atlas.fastPagePaths().size(), 1u);
    // Both lists still have one entry per page, empty or 0 x 0, so they can be indexed by page
    // number as usual.
    EXPECT_TRUE(atlas.fastPagePaths()[0].empty());
    EXPECT_EQ(atlas.pageSizes()[0], (std::array<int, 2>{0, 0}));
    EXPECT_TRUE(sink_->contains("/baked/atlas.json"));
}
