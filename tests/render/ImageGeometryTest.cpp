// Image geometry: trimmed sprites drawn where the untrimmed ones would be, nine-slice and tiled
// quads, horizontal/vertical/radial fills, preserveAspect and native size.
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/Image.h"

using namespace engine;
using rendertest::RenderFixture;

namespace {

Rect quadBounds(const DrawList& l, size_t q) {
    const Vertex* v = l.quad(q);
    float x0 = v[0].pos.x, x1 = x0, y0 = v[0].pos.y, y1 = y0;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, v[i].pos.x);
        x1 = std::max(x1, v[i].pos.x);
        y0 = std::min(y0, v[i].pos.y);
        y1 = std::max(y1, v[i].pos.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

float quadArea(const DrawList& l, size_t q) {
    const Vertex* v = l.quad(q);
    float a = 0;
    for (int i = 0; i < 4; ++i) a += v[i].pos.x * v[(i + 1) % 4].pos.y - v[(i + 1) % 4].pos.x * v[i].pos.y;
    return std::fabs(a) * 0.5f;
}

float totalArea(const DrawList& l) {
    float a = 0;
    for (size_t q = 0; q < l.quadCount(); ++q) a += quadArea(l, q);
    return a;
}

void expectRect(Rect got, Rect want) {
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
    EXPECT_NEAR(got.w, want.w, 1e-3f);
    EXPECT_NEAR(got.h, want.h, 1e-3f);
}

class ImageGeometry : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        canvas = pixelCanvas(100, 100);
        renderer = std::make_unique<Renderer>(eng, std::make_shared<RecordingRenderDevice>(100, 100));
    }
    Image* image(const char* sprite, Rect r) {
        return rectAt(canvas->gameObject(), sprite, r)->addComponent<Image>(sprite);
    }
    const DrawList& draw() { return renderer->buildFrame(); }

    Canvas* canvas = nullptr;
    std::unique_ptr<Renderer> renderer;
};

TEST_F(ImageGeometry, TrimmedLayersSharingARectLineUp) {
    // Both layers stand for a 40x40 original; the rect's top is at screen y 60.
    image("body", {0, 0, 40, 40});
    image("shirt", {0, 0, 40, 40});
    const DrawList& l = draw();
    ASSERT_EQ(l.quadCount(), 2u);
    expectRect(quadBounds(l, 0), {5, 70, 10, 20});   // offset (5,10), 10x20
    expectRect(quadBounds(l, 1), {10, 75, 20, 10});  // offset (10,15), 20x10
    // uv picks exactly the trimmed picture on the 64x64 page.
    const Vertex* v = l.quad(0);
    float u0 = 1, u1 = 0;
    for (int i = 0; i < 4; ++i) u0 = std::min(u0, v[i].uv.x), u1 = std::max(u1, v[i].uv.x);
    EXPECT_FLOAT_EQ(u0, 16.0f / 64);
    EXPECT_FLOAT_EQ(u1, 26.0f / 64);
}

TEST_F(ImageGeometry, TrimOffsetsScaleWithTheRectAndPreserveAspect) {
    auto* body = image("body", {0, 0, 80, 80});  // twice the original
    expectRect(quadBounds(draw(), 0), {10, 40, 20, 40});
    // A wide rect with preserveAspect keeps the 40x40 original square, centred by the pivot.
    body->transform().setSizeDelta({100, 50});
    body->setPreserveAspect(true);
    expectRect(quadBounds(draw(), 0), {6.25f, 62.5f, 12.5f, 25});  // pivot 0,0: left-aligned 50x50
}

TEST_F(ImageGeometry, NativeSizeIsTheUntrimmedOriginal) {
    auto* body = image("body", {0, 0, 5, 5});
    body->setNativeSize();
    EXPECT_EQ(body->transform().size(), (Vec2{40, 40}));
    EXPECT_EQ(body->preferredSize(), (Vec2{40, 40}));
}

TEST_F(ImageGeometry, SpritesBakedAtLowerDensityDrawAtTheirOriginalSize) {
    // The same page pixels as "body" and "panel", baked at half density (2 units per pixel),
    // and once more shrunk by half to fit a page.
    ASSERT_TRUE(atlas->loadFromText(R"({"version":1,"pages":["page0.png"],"sprites":{
      "half":      {"page":0,"x":16,"y":0,"w":10,"h":20,"ox":5,"oy":10,"ow":40,"oh":40,"scale":0.5},
      "quarter":   {"page":0,"x":16,"y":0,"w":10,"h":20,"ox":5,"oy":10,"ow":40,"oh":40,"scale":0.5,"downscale":0.5},
      "halfpanel": {"page":0,"x":0,"y":32,"w":16,"h":16,"border":[4,4,4,4],"scale":0.5},
      "halftile":  {"page":0,"x":0,"y":0,"w":8,"h":8,"scale":0.5}}})",
                                    dir, "half density atlas"));
    auto* half = image("half", {0, 0, 1, 1});
    half->setNativeSize();
    EXPECT_EQ(half->transform().size(), (Vec2{80, 80}));
    // Trim offset (5,10) px and 10x20 px are (10,20) and 20x40 units; the rect's top is at y 20.
    expectRect(quadBounds(draw(), 0), {10, 40, 20, 40});
    half->gameObject()->setActive(false);

    auto* quarter = image("quarter", {0, 0, 1, 1});
    quarter->setNativeSize();
    EXPECT_EQ(quarter->transform().size(), (Vec2{160, 160}));
    quarter->gameObject()->setActive(false);

    // Nine-slice borders of 4 px are 8 units; tiles of 8 px repeat every 16 units.
    auto* panel = image("halfpanel", {0, 0, 100, 50});
    panel->setType(ImageType::Sliced);
    expectRect(quadBounds(draw(), 0), {0, 92, 8, 8});
    panel->gameObject()->setActive(false);
    auto* tile = image("halftile", {0, 0, 32, 16});
    tile->setType(ImageType::Tiled);
    EXPECT_EQ(draw().quadCount(), 2u);
}

TEST_F(ImageGeometry, SlicedKeepsBordersAndDropsEmptyParts) {
    auto* panel = image("panel", {0, 0, 100, 50});
    panel->setType(ImageType::Sliced);
    const DrawList& l = draw();
    ASSERT_EQ(l.quadCount(), 9u);
    EXPECT_EQ(l.vertices().size(), 36u);
    expectRect(quadBounds(l, 0), {0, 96, 4, 4});   // bottom-left corner stays 4x4
    expectRect(quadBounds(l, 4), {4, 54, 92, 42});  // centre stretches
    panel->setFillCenter(false);
    EXPECT_EQ(draw().quadCount(), 8u);
    // Smaller than its borders: borders shrink in proportion, the empty middle goes.
    panel->setFillCenter(true);
    panel->transform().setSizeDelta({6, 6});
    const DrawList& small = draw();
    EXPECT_EQ(small.quadCount(), 4u);
    EXPECT_NEAR(totalArea(small), 36, 1e-3f);
    // A higher density makes the borders thinner.
    panel->transform().setSizeDelta({100, 50});
    panel->setPixelsPerUnitMultiplier(2);
    expectRect(quadBounds(draw(), 0), {0, 98, 2, 2});
}

TEST_F(ImageGeometry, TiledRepeatsAtNativeSizeAndCutsTheLastTiles) {
    auto* red = image("red", {0, 0, 20, 12});  // 8x8 tiles: 3 x 2, the last ones cut
    red->setType(ImageType::Tiled);
    const DrawList& l = draw();
    ASSERT_EQ(l.quadCount(), 6u);
    EXPECT_NEAR(totalArea(l), 240, 1e-3f);
    expectRect(quadBounds(l, 2), {16, 92, 4, 8});  // bottom row, third tile: 4 wide
}

struct FillCase {
    const char* name;
    FillMethod method;
    FillOrigin origin;
    bool clockwise;
    float amount;
    size_t quads;
    float area;           // of 40x40 = 1600
    Rect mustStayInside;  // screen pixels; the rect occupies x 0..40, y 60..100
};

TEST_F(ImageGeometry, FillsCoverTheRightPart) {
    const FillCase cases[] = {
        {"horizontal empty", FillMethod::Horizontal, FillOrigin::Left, true, 0, 0, 0, {0, 60, 40, 40}},
        {"horizontal half from left", FillMethod::Horizontal, FillOrigin::Left, true, 0.5f, 1, 800, {0, 60, 20, 40}},
        {"horizontal half from right", FillMethod::Horizontal, FillOrigin::Right, true, 0.5f, 1, 800, {20, 60, 20, 40}},
        {"horizontal full", FillMethod::Horizontal, FillOrigin::Left, true, 1, 1, 1600, {0, 60, 40, 40}},
        {"vertical half from top", FillMethod::Vertical, FillOrigin::Top, true, 0.5f, 1, 800, {0, 60, 40, 20}},
        {"vertical quarter from bottom", FillMethod::Vertical, FillOrigin::Bottom, true, 0.25f, 1, 400, {0, 90, 40, 10}},
        {"radial empty", FillMethod::Radial360, FillOrigin::Bottom, true, 0, 0, 0, {0, 60, 40, 40}},
        {"radial full", FillMethod::Radial360, FillOrigin::Bottom, true, 1, 1, 1600, {0, 60, 40, 40}},
        // From six o'clock clockwise: half is the left side, a quarter the lower-left.
        {"radial half clockwise", FillMethod::Radial360, FillOrigin::Bottom, true, 0.5f, 3, 800, {0, 60, 20, 40}},
        {"radial quarter clockwise", FillMethod::Radial360, FillOrigin::Bottom, true, 0.25f, 2, 400, {0, 80, 20, 20}},
        {"radial quarter counter-clockwise", FillMethod::Radial360, FillOrigin::Bottom, false, 0.25f, 2, 400,
         {20, 80, 20, 20}},
        {"radial half from top clockwise", FillMethod::Radial360, FillOrigin::Top, true, 0.5f, 3, 800, {20, 60, 20, 40}},
    };
    auto* img = image("red", {0, 0, 40, 40});
    img->setType(ImageType::Filled);
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        img->setFillMethod(k.method);
        img->setFillOrigin(k.origin);
        img->setFillClockwise(k.clockwise);
        img->setFillAmount(k.amount);
        const DrawList& l = draw();
        EXPECT_EQ(l.quadCount(), k.quads);
        EXPECT_NEAR(totalArea(l), k.area, 0.5f);
        for (const Vertex& v : l.vertices()) {
            EXPECT_GE(v.pos.x, k.mustStayInside.x - 1e-3f);
            EXPECT_LE(v.pos.x, k.mustStayInside.x + k.mustStayInside.w + 1e-3f);
            EXPECT_GE(v.pos.y, k.mustStayInside.y - 1e-3f);
            EXPECT_LE(v.pos.y, k.mustStayInside.y + k.mustStayInside.h + 1e-3f);
        }
    }
}

TEST_F(ImageGeometry, RadialFillOfATrimmedSpriteIsMeasuredOverTheOriginal) {
    // "shirt" covers x 10..30 of its 40-wide original: the left half of the sweep shows x 10..20.
    auto* shirt = image("shirt", {0, 0, 40, 40});
    shirt->setType(ImageType::Filled);
    shirt->setFillMethod(FillMethod::Radial360);
    shirt->setFillAmount(0.5f);
    const DrawList& l = draw();
    EXPECT_NEAR(totalArea(l), 100, 0.5f);
    for (const Vertex& v : l.vertices()) {
        EXPECT_GE(v.pos.x, 10 - 1e-3f);
        EXPECT_LE(v.pos.x, 20 + 1e-3f);
        // uv follows the position: page x 32..42 for screen x 10..20
        EXPECT_NEAR(v.uv.x * 64, 32 + (v.pos.x - 10), 1e-3f);
    }
}

}  // namespace
