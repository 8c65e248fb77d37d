// A small test world for the renderer: an engine on a simulated clock, a screen size, a tiny
// atlas (one 64x64 page written to a temp folder) and helpers to build rect objects.
//
// Page layout (page pixels):
//   "red"    8x8 solid red at (0,0)
//   "body"   trimmed 10x20 at (16,0); original 40x40, offset (5,10)  (blue)
//   "shirt"  trimmed 20x10 at (32,0); original 40x40, offset (10,15) (green)
//   "panel"  16x16 at (0,32), nine-slice borders 4 on every side     (white frame, grey centre)
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/SpriteAtlas.h"
#include "engine/render/Canvas.h"
#include "engine/render/PngCodec.h"
#include "engine/render/RecordingRenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

namespace rendertest {

inline void fillRect(engine::Bitmap& b, int x, int y, int w, int h, uint32_t rgba) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) b.setPixel(i, j, rgba);
}

inline std::filesystem::path writeTestAtlasPage(const std::string& tag) {
    const auto dir = std::filesystem::temp_directory_path() / ("pd_render_" + tag + "_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    engine::Bitmap page(64, 64, 0x00000000);
    fillRect(page, 0, 0, 8, 8, 0xFF0000FF);
    fillRect(page, 16, 0, 10, 20, 0x0000FFFF);
    fillRect(page, 32, 0, 20, 10, 0x00FF00FF);
    fillRect(page, 0, 32, 16, 16, 0xFFFFFFFF);
    fillRect(page, 4, 36, 8, 8, 0x808080FF);
    std::string err;
    EXPECT_TRUE(engine::PngCodec::writeFile(dir / "page0.png", page, &err)) << err;
    return dir;
}

inline const char* kTestManifest = R"({"version":1,"pages":["page0.png"],"sprites":{
  "red":   {"page":0,"x":0,"y":0,"w":8,"h":8},
  "body":  {"page":0,"x":16,"y":0,"w":10,"h":20,"ox":5,"oy":10,"ow":40,"oh":40},
  "shirt": {"page":0,"x":32,"y":0,"w":20,"h":10,"ox":10,"oy":15,"ow":40,"oh":40},
  "panel": {"page":0,"x":0,"y":32,"w":16,"h":16,"border":[4,4,4,4]}
}})";

class RenderFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Screen::reset();
        dir = writeTestAtlasPage(::testing::UnitTest::GetInstance()->current_test_info()->name());
        atlas = std::make_shared<engine::SpriteAtlas>();
        ASSERT_TRUE(atlas->loadFromText(kTestManifest, dir, "test atlas"));
        eng.setService(atlas);
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
        engine::Screen::reset();
    }

    // A root canvas at a constant scale of 1: canvas units are screen pixels (y flipped).
    engine::Canvas* pixelCanvas(int w, int h) {
        engine::Screen::setSize(w, h);
        auto* go = eng.createObject("Canvas");
        auto* c = go->addComponent<engine::Canvas>();
        c->setScaleMode(engine::ScaleMode::ConstantPixelSize);
        c->refresh();
        return c;
    }

    // A rect child with the given bottom-left corner and size (parent's bottom-left origin).
    engine::GameObject* rectAt(engine::GameObject* parent, const char* name, engine::Rect r) {
        auto* go = eng.createObject(name, parent);
        auto& t = go->transform();
        t.setRect(true);
        t.setAnchors({0, 0}, {0, 0});
        t.setPivot({0, 0});
        t.setAnchoredPosition({r.x, r.y});
        t.setSizeDelta({r.w, r.h});
        return go;
    }

    engine::Engine eng{std::make_shared<engine::SimulatedClock>(1.0 / 60)};
    std::shared_ptr<engine::SpriteAtlas> atlas;
    std::filesystem::path dir;
};

}  // namespace rendertest
