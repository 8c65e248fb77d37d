// Test world for skeletons and particles: an engine on a 60 fps simulated clock, a tiny atlas
// (one 32x32 page in a temp folder), a pixel canvas and a recording renderer, plus a two-bone
// arm skeleton document.
//
// Atlas: "red" 8x8 at (0,0); "blue" 8x8 at (8,0); "green" 8x8 at (16,0).
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SpriteAtlas.h"
#include "engine/anim/SkeletonJson.h"
#include "engine/render/Canvas.h"
#include "engine/render/PngCodec.h"
#include "engine/render/RecordingRenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

namespace animtest {

// root at (100, 50); "upper" on it; "lower" 40 units along "upper". Slots draw red (upper),
// blue (lower). "raise" turns the upper arm 0 -> 90 degrees over one second.
inline const char* kArm = R"({"version":1,
  "bones":[{"name":"root","x":100,"y":50},
           {"name":"upper","parent":"root"},
           {"name":"lower","parent":"upper","x":40}],
  "slots":[{"name":"upper","bone":"upper","attachment":"arm"},
           {"name":"lower","bone":"lower","attachment":"hand"}],
  "skins":{"default":{"upper":{"arm":{"sprite":"red","width":8,"height":8}},
                      "lower":{"hand":{"sprite":"blue","width":8,"height":8}}}},
  "animations":{"raise":{"bones":{"upper":{"rotate":[{"time":0,"angle":0},{"time":1,"angle":90}]}}},
                "wave":{"bones":{"lower":{"rotate":[{"time":0,"angle":0},{"time":0.5,"angle":30},{"time":1,"angle":0}]}}}}
})";

inline std::shared_ptr<engine::SkeletonData> parseOrDie(const std::string& text, const char* source = "test") {
    engine::SkeletonLoadResult r = engine::SkeletonJson::parseText(text, source);
    EXPECT_TRUE(r.ok()) << r.error;
    return r.data;
}

class AnimFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Screen::reset();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::temp_directory_path() /
              (std::string("pd_anim_") + info->test_suite_name() + "_" + info->name() + "_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        engine::Bitmap page(32, 32, 0x00000000);
        fill(page, 0, 0xFF0000FF);
        fill(page, 8, 0x0000FFFF);
        fill(page, 16, 0x00FF00FF);
        ASSERT_TRUE(engine::PngCodec::writeFile(dir / "page0.png", page));
        atlas = std::make_shared<engine::SpriteAtlas>();
        ASSERT_TRUE(atlas->loadFromText(R"({"version":1,"pages":["page0.png"],"sprites":{
            "red":{"page":0,"x":0,"y":0,"w":8,"h":8},
            "blue":{"page":0,"x":8,"y":0,"w":8,"h":8},
            "green":{"page":0,"x":16,"y":0,"w":8,"h":8}}})",
                                        dir, "anim test atlas"));
        eng.setService(atlas);
        log = std::make_shared<engine::MemorySink>();
        engine::Log::addSink(log);
    }
    void TearDown() override {
        engine::Log::removeSink(log);
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
        engine::Screen::reset();
    }

    // A 200x200 canvas where canvas units are screen pixels; the renderer records only.
    engine::GameObject* canvasRoot() {
        engine::Screen::setSize(200, 200);
        auto* go = eng.createObject("Canvas");
        auto* c = go->addComponent<engine::Canvas>();
        c->setScaleMode(engine::ScaleMode::ConstantPixelSize);
        c->refresh();
        renderer = eng.addSystem<engine::Renderer>(eng, std::make_shared<engine::RecordingRenderDevice>(200, 200));
        return go;
    }
    // A rect child whose pivot sits at the canvas's bottom-left corner (skeleton origin there).
    engine::GameObject* holder(engine::GameObject* parent, const char* name = "Holder") {
        auto* go = eng.createObject(name, parent);
        auto& t = go->transform();
        t.setRect(true);
        t.setAnchors({0, 0}, {0, 0});
        t.setPivot({0, 0});
        t.setAnchoredPosition({0, 0});
        t.setSizeDelta({200, 200});
        return go;
    }

    engine::Engine eng{std::make_shared<engine::SimulatedClock>(1.0 / 60)};
    std::shared_ptr<engine::SpriteAtlas> atlas;
    std::shared_ptr<engine::MemorySink> log;
    engine::Renderer* renderer = nullptr;
    std::filesystem::path dir;

private:
    static void fill(engine::Bitmap& b, int x0, uint32_t rgba) {
        for (int y = 0; y < 8; ++y)
            for (int x = x0; x < x0 + 8; ++x) b.setPixel(x, y, rgba);
    }
};

}  // namespace animtest
