// Rendering speed on the heaviest kind of screen: 500 visible images and 50 labels at 1080x1920.
//   BM_FrameDrawListBuild   update + layout + draw-list build with the recording device (< 2 ms)
//   BM_FrameSoftwareRender  the same frame drawn by SDL's software renderer (< 60 ms)
//   BM_CapturePhotoPng      a 2:3 capture of the full screen height encoded as PNG (< 150 ms)
// Counters: draw calls and quads per frame, bytes of textures created.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SpriteAtlas.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/render/PngCodec.h"
#include "engine/render/RecordingRenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "platform/render/SdlRenderDevice.h"
#include "platform/render/SdlTextRasterizer.h"
#include "platform/Allocator.h"

// The game sets its allocator policy at start-up (platform/AppMain); measure under the same.
static const bool kGameAllocator = (platform::configureAllocator(), true);

namespace {

namespace fs = std::filesystem;
using namespace engine;

// One 2048x2048 page of 20x20 sprites of 96x96 px (different colours, some transparency).
struct BenchAtlas {
    // The page goes to disk because the manifest handed to the atlas names it as a file in dir.
    // The process id in the folder name keeps two runs at the same time apart.
    BenchAtlas() {
        dir = fs::temp_directory_path() / ("pd_bench_render_" + std::to_string(getpid()));
        fs::create_directories(dir);
        Bitmap page(2048, 2048);
        std::string sprites;
        for (int i = 0; i < 400; ++i) {
            // Cells step by 100 px while a sprite is 96 px, so 4 px stay free between neighbours.
            // The last one, i = 399, starts at 1900,1900 and ends at 1996, inside the 2048 page.
            const int x = (i % 20) * 100, y = (i / 20) * 100;
            // The colour fills the upper three bytes and leaves the low byte, the alpha, at zero
            // for the pixel loop. For i = 1 this gives 0x255B3500.
            const uint32_t c = (uint32_t(i * 37 % 256) << 24) | (uint32_t(i * 91 % 256) << 16) | (uint32_t(i * 53 % 256) << 8);
            for (int yy = 0; yy < 96; ++yy)
                for (int xx = 0; xx < 96; ++xx) {
                    // Pixels less than 48 px from the centre are opaque, the rest keep their
                    // colour with alpha 0. Each sprite is thus a disc with transparent corners,
                    // which gives the renderer something to blend.
                    const int dx = xx - 48, dy = yy - 48;
                    page.setPixel(x + xx, y + yy, c | (dx * dx + dy * dy < 48 * 48 ? 0xFF : 0x00));
                }
            sprites += (i ? "," : "") + std::string("\"s") + std::to_string(i) + "\":{\"page\":0,\"x\":" +
                       std::to_string(x) + ",\"y\":" + std::to_string(y) + ",\"w\":96,\"h\":96}";
        }
        PngCodec::writeFile(dir / "page0.png", page, nullptr, 1);
        atlas = std::make_shared<SpriteAtlas>();
        atlas->loadFromText("{\"version\":1,\"pages\":[\"page0.png\"],\"sprites\":{" + sprites + "}}", dir, "bench");
    }
    ~BenchAtlas() { fs::remove_all(dir); }
    fs::path dir;
    std::shared_ptr<SpriteAtlas> atlas;
};

// Built on the first call, inside the first screen's set-up and so before its timed loop, then
// shared by the later benchmarks. The folder is removed at program exit, when the static is
// destroyed.
BenchAtlas& benchAtlas() {
    static BenchAtlas a;
    return a;
}

struct Screen500 {
    // The device is the one thing that differs between the benchmarks; the scene is the same for
    // each.
    explicit Screen500(std::shared_ptr<RenderDevice> device) {
        Log::setMinLevel(LogLevel::Warning);
        Screen::reset();
        Screen::setSize(1080, 1920);
        eng.setService(benchAtlas().atlas);
        eng.setService<TextRasterizer>(std::make_shared<platform::SdlTextRasterizer>());
        auto* root = eng.createObject("Canvas");
        root->addComponent<Canvas>();
        auto* bg = eng.createObject("Background", root);
        bg->transform().setRect(true);
        bg->transform().setAnchors({0, 0}, {1, 1});
        bg->transform().setSizeDelta({0, 0});
        bg->addComponent<Image>()->setColor({1, 0.95f, 0.97f, 1});
        for (int i = 0; i < 500; ++i) {  // a catalogue grid: 10 x 50, overlapping rows
            auto* go = eng.createObject("Item" + std::to_string(i), root);
            auto& t = go->transform();
            t.setRect(true);
            t.setAnchors({0, 0}, {0, 0});
            t.setSizeDelta({96, 96});
            // Columns step by 105, wider than a sprite, but rows step by only 36, so each row
            // covers 60 of the 96 units of its neighbour. The last item sits at 1005,1824.
            t.setAnchoredPosition({60.0f + (i % 10) * 105, 60.0f + (i / 10) * 36});
            // There are 400 sprites for 500 items, so items 400 to 499 show s0 to s99 again.
            go->addComponent<Image>("s" + std::to_string(i % 400));
        }
        for (int i = 0; i < 50; ++i) {
            auto* go = eng.createObject("Label" + std::to_string(i), root);
            auto& t = go->transform();
            t.setRect(true);
            t.setAnchors({0, 0}, {0, 0});
            t.setSizeDelta({300, 50});
            // Three columns, at x 180, 530 and 880, and 17 rows, the last at y 1800. The steps
            // exceed the 300x50 size, so labels don't overlap each other.
            t.setAnchoredPosition({180.0f + (i % 3) * 350, 40.0f + (i / 3) * 110});
            // The number differs in each label, from 0 to 6125, so no two texts are equal.
            auto* l = go->addComponent<Label>("Coins <color=#FF8800>" + std::to_string(i * 125) + "</color>");
            l->setFontSize(36);
            l->setColor({0.3f, 0.2f, 0.4f, 1});
        }
        renderer = eng.addSystem<Renderer>(eng, std::move(device));
        // These warm-up frames keep the one-time work out of the timed loops.
        eng.runFrames(2);  // pages decoded, text rasterised
    }
    Engine eng{std::make_shared<SimulatedClock>(1.0 / 60)};
    Renderer* renderer = nullptr;
};

// Called after the timed loop, while the screen still lives. The texture figure is a peak, not
// what is held at the time of the call.
void report(benchmark::State& state, Renderer& r) {
    state.counters["drawCalls"] = r.stats().drawCalls;
    state.counters["quads"] = double(r.stats().quads);
    state.counters["textureMB"] = double(r.device().peakTextureBytes()) / (1024.0 * 1024.0);
}

void BM_FrameDrawListBuild(benchmark::State& state) {
    Screen500 s(std::make_shared<RecordingRenderDevice>(1080, 1920));
    for (auto _ : state) s.eng.frame();
    report(state, *s.renderer);
}
BENCHMARK(BM_FrameDrawListBuild)->Unit(benchmark::kMillisecond);

void BM_FrameSoftwareRender(benchmark::State& state) {
    std::shared_ptr<RenderDevice> dev = platform::createOffscreenDevice(1080, 1920);
    // Checked before the screen is built, since the scene is of no use without a device.
    if (!dev) {
        state.SkipWithError("no software renderer");
        return;
    }
    Screen500 s(dev);
    for (auto _ : state) s.eng.frame();
    report(state, *s.renderer);
}
BENCHMARK(BM_FrameSoftwareRender)->Unit(benchmark::kMillisecond);

void BM_CapturePhotoPng(benchmark::State& state) {
    std::shared_ptr<RenderDevice> dev = platform::createOffscreenDevice(1080, 1920);
    if (!dev) {
        state.SkipWithError("no software renderer");
        return;
    }
    Screen500 s(dev);
    // The photo: 2/3 of the screen height wide, centred.
    const int h = 1920, w = h * 2 / 3;
    // The photo is 1280 wide, more than the 1080 screen, so x starts at -100 and the region
    // reaches 100 units past both side edges.
    const Rect region{(1080 - w) * 0.5f, 0, float(w), float(h)};
    size_t bytes = 0;
    for (auto _ : state) {
        // A new bitmap for each pass, so its allocation counts in the time. No frame runs in this
        // loop: only the capture and the encoding are measured.
        Bitmap b;
        s.renderer->capture(b, w, h, region);
        bytes = PngCodec::encode(b, 1).size();
        benchmark::DoNotOptimize(bytes);
    }
    // Size of the last photo encoded.
    state.counters["pngKB"] = double(bytes) / 1024.0;
    report(state, *s.renderer);
}
BENCHMARK(BM_CapturePhotoPng)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
