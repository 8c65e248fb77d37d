// A tiny scene drawn by the SDL software device with no display: the pixels of the screenshot
// (after a PNG round trip) show sprites, tints, rotation, alpha, masks, captures and text.
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/Random.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/render/RectMask.h"
#include "platform/render/SdlRenderDevice.h"
#include "platform/render/SdlTextRasterizer.h"

using namespace engine;
using rendertest::RenderFixture;

namespace {

struct Rgb {
    int r, g, b;
};
Rgb rgbAt(const Bitmap& b, int x, int y) {
    const uint32_t p = b.pixel(x, y);
    return {int(p >> 24), int((p >> 16) & 0xFF), int((p >> 8) & 0xFF)};
}
void expectRgb(const Bitmap& b, int x, int y, Rgb want, int tol = 3) {
    const Rgb got = rgbAt(b, x, y);
    EXPECT_NEAR(got.r, want.r, tol) << "at " << x << "," << y;
    EXPECT_NEAR(got.g, want.g, tol) << "at " << x << "," << y;
    EXPECT_NEAR(got.b, want.b, tol) << "at " << x << "," << y;
}

class HeadlessRender : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        auto dev = platform::createOffscreenDevice(64, 64);
        ASSERT_NE(dev, nullptr);
        canvas = pixelCanvas(64, 64);
        renderer = eng.addSystem<Renderer>(eng, std::shared_ptr<RenderDevice>(std::move(dev)));
        renderer->setClearColor({0, 0, 0, 1});
    }
    Image* image(GameObject* parent, const char* name, const char* sprite, Rect r) {
        return rectAt(parent, name, r)->addComponent<Image>(sprite);
    }
    // Screenshot through a PNG round trip, kept in the temp folder to look at.
    Bitmap shot(const char* name) {
        Bitmap b;
        EXPECT_TRUE(renderer->screenshot(b));
        const auto bytes = PngCodec::encode(b);
        PngCodec::writeFile(std::filesystem::temp_directory_path() / (std::string("pd_headless_") + name + ".png"), b);
        PngResult r = PngCodec::decode(bytes, name);
        EXPECT_TRUE(r.ok) << r.error;
        return r.image;
    }
    Canvas* canvas = nullptr;
    Renderer* renderer = nullptr;
};

TEST_F(HeadlessRender, SceneShowsSpritesTintsRotationAndAlpha) {
    GameObject* root = canvas->gameObject();
    image(root, "Paper", "", {0, 0, 64, 64});                         // white background
    image(root, "Red", "red", {8, 48, 8, 8});                          // 1:1 blit at screen 8..16
    image(root, "Pink", "red", {24, 48, 8, 8})->setColor({1, 1, 1, 0.5f});  // half-clear red over white
    auto* diamond = image(root, "Diamond", "", {30, 30, 20, 20});      // screen centre (40,24)
    diamond->setColor({0, 0, 1, 1});
    diamond->transform().setPivot({0.5f, 0.5f});
    diamond->transform().setAnchoredPosition({40, 40});
    diamond->transform().setLocalRotation(45);
    image(root, "Glass", "", {0, 0, 20, 20})->setColor({0, 1, 0, 0.5f});  // screen x 0..20, y 44..64

    eng.runFrames(1);
    const Bitmap b = shot("scene");
    ASSERT_EQ(b.width, 64);
    expectRgb(b, 12, 12, {255, 0, 0});
    expectRgb(b, 7, 12, {255, 255, 255});   // just outside the red sprite
    expectRgb(b, 28, 12, {255, 128, 128}, 4);
    expectRgb(b, 40, 24, {0, 0, 255});
    expectRgb(b, 40 + 12, 24, {0, 0, 255});  // the diamond's tip reaches 14 px out
    expectRgb(b, 40 + 9, 24 + 9, {255, 255, 255});  // its old square corner is empty now
    expectRgb(b, 5, 60, {128, 255, 128}, 4);
    EXPECT_LE(renderer->stats().drawCalls, 5);
}

TEST_F(HeadlessRender, MaskClipsAndCaptureScalesARegion) {
    GameObject* root = canvas->gameObject();
    image(root, "Paper", "", {0, 0, 64, 64});
    auto* view = rectAt(root, "View", {0, 32, 32, 32});  // screen top-left quarter
    view->addComponent<RectMask>();
    image(view, "Big", "red", {16, 16, 40, 40});  // would spill over to x 56, y 56
    eng.runFrames(1);
    const Bitmap b = shot("mask");
    expectRgb(b, 20, 10, {255, 0, 0});
    expectRgb(b, 40, 10, {255, 255, 255});  // clipped on the right
    expectRgb(b, 20, 40, {255, 255, 255});  // and below

    Bitmap cap;
    ASSERT_TRUE(renderer->capture(cap, 40, 60, Rect{0, 0, 32, 48}));
    ASSERT_EQ(cap.width, 40);
    ASSERT_EQ(cap.height, 60);
    expectRgb(cap, 30, 10, {255, 0, 0});   // screen (24,8) scaled by 1.25
    expectRgb(cap, 10, 10, {255, 255, 255});
    expectRgb(cap, 30, 50, {255, 255, 255});  // screen (24,40): below the mask
    // The screen is untouched by the capture.
    eng.runFrames(1);
    expectRgb(shot("after_capture"), 40, 10, {255, 255, 255});
}

TEST_F(HeadlessRender, MissingSpriteShowsMagentaChecker) {
    image(canvas->gameObject(), "Lost", "never/baked", {0, 0, 64, 64});
    eng.runFrames(1);
    const Bitmap b = shot("placeholder");
    int magenta = 0, black = 0;
    for (int y = 0; y < 64; y += 2)
        for (int x = 0; x < 64; x += 2) {
            const Rgb c = rgbAt(b, x, y);
            if (c.r > 200 && c.g < 50 && c.b > 200) ++magenta;
            if (c.r < 50 && c.g < 50 && c.b < 50) ++black;
        }
    EXPECT_GT(magenta, 300);
    EXPECT_GT(black, 300);
}

TEST_F(HeadlessRender, LabelDrawsTextInItsColour) {
    auto text = std::make_shared<platform::SdlTextRasterizer>();
    if (!text->ready()) GTEST_SKIP() << "no font installed";
    eng.setService<TextRasterizer>(text);
    image(canvas->gameObject(), "Paper", "", {0, 0, 64, 64});
    auto* label = rectAt(canvas->gameObject(), "Label", {0, 0, 64, 64})->addComponent<Label>("<color=#0000FF>Ab</color>");
    label->setFontSize(30);
    label->setAlignment(TextAnchor::MiddleCenter);
    eng.runFrames(1);
    const Bitmap b = shot("label");
    int blue = 0, other = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const Rgb c = rgbAt(b, x, y);
            if (c.b > 200 && c.r < 60 && c.g < 60) ++blue;
            if (c.r < 200 && c.b < 200) ++other;  // neither white nor blue-ish: wrong colour
        }
    EXPECT_GT(blue, 40);
    EXPECT_EQ(other, 0);
    EXPECT_GT(label->preferredSize().x, 10);
}

}  // namespace

// A big turned sprite (a lucky wheel) is drawn whole and in place: the software device draws it
// in pieces, each with its own part of the texture.
TEST(HeadlessRenderBig, ALargeTurnedSpriteCoversItsWholeTurnedSquare) {
    engine::Screen::reset();
    // A full-size atlas page: the red sprite is 800 px across, the rest of the page blue.
    const auto dir = std::filesystem::temp_directory_path() / ("pd_render_big_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    Bitmap page(2048, 2048, 0x0000FFFF);
    rendertest::fillRect(page, 1100, 900, 800, 800, 0xFF0000FF);
    ASSERT_TRUE(PngCodec::writeFile(dir / "page0.png", page));
    auto atlas = std::make_shared<SpriteAtlas>();
    ASSERT_TRUE(atlas->loadFromText(R"({"version":1,"pages":["page0.png"],"sprites":{
        "wheel": {"page":0,"x":1100,"y":900,"w":800,"h":800}}})", dir, "big atlas"));
    Engine eng(std::make_shared<SimulatedClock>(1.0 / 60));
    eng.setService(atlas);
    Screen::setSize(1080, 1080);
    auto dev = platform::createOffscreenDevice(1080, 1080);
    ASSERT_NE(dev, nullptr);
    GameObject* root = eng.createObject("Canvas");
    root->transform().setRect(true);
    auto* c = root->addComponent<Canvas>();
    c->setReferenceResolution({1080, 1080});
    auto* renderer = eng.addSystem<Renderer>(eng, std::shared_ptr<RenderDevice>(std::move(dev)));
    renderer->setClearColor({0, 0, 0, 1});
    GameObject* wheel = eng.createObject("Wheel", root);
    wheel->transform().setRect(true);
    wheel->transform().setSizeDelta({800, 800});
    wheel->addComponent<Image>("wheel");
    const float pi = 3.14159265f;
    for (float deg : {30.0f, 100.0f, 211.0f}) {
        wheel->transform().setLocalRotation(deg);
        eng.runFrames(1);
        Bitmap b;
        ASSERT_TRUE(renderer->screenshot(b));
        const float a = deg * pi / 180;
        // Points of the turned square (centre 540,540; y down on screen, turned counter-clockwise).
        for (auto [lx, ly] : std::vector<std::pair<float, float>>{{0, 0}, {370, 370}, {-370, 370}, {370, -370}, {-370, -370}}) {
            const int x = int(540 + lx * std::cos(a) - ly * std::sin(a));
            const int y = int(540 - (lx * std::sin(a) + ly * std::cos(a)));
            expectRgb(b, x, y, {255, 0, 0}, 8);
        }
    }
}

namespace {

// Overlapping and separate sprites of one page interleaved with solid quads (another texture):
// the regrouped draw calls must give exactly the pixels of the drawing order.
TEST_F(HeadlessRender, RegroupedDrawCallsKeepEveryPixel) {
    GameObject* root = canvas->gameObject();
    engine::Random rng(7);
    const char* sprites[] = {"red", "body", "shirt", ""};
    for (int i = 0; i < 80; ++i) {
        const float x = float(rng.range(0, 56)), y = float(rng.range(0, 56));
        const float w = float(rng.range(3, 20)), h = float(rng.range(3, 20));
        Image* img = image(root, "Q", sprites[rng.range(0, 4)], {x, y, w, h});
        img->setColor({rng.value(), rng.value(), rng.value(), 0.4f + 0.6f * rng.value()});
        if (i % 7 == 0) img->gameObject()->transform().setLocalRotation(30);
    }
    renderer->setMergeBatches(false);
    const Bitmap inOrder = shot("merge_off");
    const int callsInOrder = renderer->stats().drawCalls;
    renderer->setMergeBatches(true);
    const Bitmap merged = shot("merge_on");
    ASSERT_EQ(inOrder.width, merged.width);
    ASSERT_EQ(inOrder.height, merged.height);
    EXPECT_TRUE(inOrder.rgba == merged.rgba) << "regrouping changed pixels";
    EXPECT_LT(renderer->stats().drawCalls, callsInOrder);
}

}  // namespace

// Text turned by exactly a quarter (the amounts on the sides of the lucky wheel) keeps its turn:
// its corners lie on an axis-aligned rect, which the software device must not copy as a plain
// unturned rect (the text came out squeezed into thin columns). The turned label's ink is the
// unturned label's ink turned about the centre.
TEST(HeadlessRenderBig, QuarterTurnedTextIsTurnedNotSqueezed) {
    engine::Screen::reset();
    auto text = std::make_shared<platform::SdlTextRasterizer>();
    if (!text->ready()) GTEST_SKIP() << "no font installed";
    Engine eng(std::make_shared<SimulatedClock>(1.0 / 60));
    eng.setService(std::make_shared<SpriteAtlas>());
    eng.setService<TextRasterizer>(text);
    Screen::setSize(240, 240);
    auto dev = platform::createOffscreenDevice(240, 240);
    ASSERT_NE(dev, nullptr);
    GameObject* root = eng.createObject("Canvas");
    root->transform().setRect(true);
    root->addComponent<Canvas>()->setReferenceResolution({240, 240});
    auto* renderer = eng.addSystem<Renderer>(eng, std::shared_ptr<RenderDevice>(std::move(dev)));
    renderer->setClearColor({0, 0, 0, 1});
    GameObject* go = eng.createObject("Amount", root);
    go->transform().setRect(true);
    go->transform().setSizeDelta({200, 70});
    auto* label = go->addComponent<Label>("<color=#FFFFFF>1000</color>");
    label->setFontSize(46);
    label->setAlignment(TextAnchor::MiddleCenter);
    auto ink = [](const Bitmap& b, int x, int y) {
        if (x < 0 || y < 0 || x >= b.width || y >= b.height) return false;
        return rgbAt(b, x, y).r > 128;
    };
    eng.runFrames(1);
    Bitmap flat;
    ASSERT_TRUE(renderer->screenshot(flat));
    // Counter-clockwise on screen (y down): the offset (dx, dy) from the centre goes to (dy, -dx)
    // at 90 degrees and to (-dy, dx) at 270.
    for (float deg : {90.0f, 270.0f}) {
        go->transform().setLocalRotation(deg);
        eng.runFrames(1);
        Bitmap turned;
        ASSERT_TRUE(renderer->screenshot(turned));
        int inked = 0, missed = 0;
        for (int y = 0; y < 240; ++y)
            for (int x = 0; x < 240; ++x) {
                if (!ink(flat, x, y)) continue;
                ++inked;
                const int dx = x - 120, dy = y - 120;
                const int tx = deg == 90.0f ? 120 + dy : 120 - dy, ty = deg == 90.0f ? 120 - dx : 120 + dx;
                bool near = false;  // a pixel of slack for rounding
                for (int oy = -1; oy <= 1 && !near; ++oy)
                    for (int ox = -1; ox <= 1 && !near; ++ox) near = ink(turned, tx + ox, ty + oy);
                if (!near) ++missed;
            }
        ASSERT_GT(inked, 200) << "the label drew no text";
        EXPECT_LT(missed, inked / 10) << deg << " degrees: " << missed << " of " << inked << " ink pixels not where the turn puts them";
    }
}
