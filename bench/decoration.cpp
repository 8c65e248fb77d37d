// The decoration scene's costs, on the real scene with the game's catalogue and baked sprites:
//   BM_DecoreSceneFrame       one frame (update, layout, draw list on the recording device) of a
//                             canvas with 10 dolls and 40 items (< 2 ms)
//   BM_GalleryTenMiniatures   the photo list rebuilt: ten miniatures of 5 dolls and 20 items
//                             each, plus the frame that lays them out and draws them (< 50 ms)
//   BM_SavePhoto              saving the 50-object canvas into the photo collection (< 5 ms)
//   BM_CaptureOnly            the capture alone (where the time of the next one goes)
//   BM_CaptureAndPng          a 2:3 capture of the canvas by the software renderer, PNG encoded
//                             (< 100 ms)
#include <benchmark/benchmark.h>

#include "support/BenchGame.h"

#include <algorithm>
#include <memory>

#include "core/CoreModule.h"
#include "core/DollUtilities.h"
#include "core/GameManagerData.h"
#include "core/UserData.h"
#include "core/ports/RemoteConfig.h"
#include "decoration/DecoreCamera.h"
#include "decoration/DecorePopup.h"
#include "decoration/DecoreSceneBuilder.h"
#include "decoration/DecoreSceneController.h"
#include "decoration/PhotoDecoreController.h"
#include "decoration/ButtonPhotoPreview.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/InputEvent.h"
#include "engine/Log.h"
#include "engine/MemoryPrefStore.h"
#include "engine/Resources.h"
#include "engine/SpriteAtlas.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/layout/EngineTypes.h"
#include "engine/layout/LayoutRebuilder.h"
#include "engine/render/PngCodec.h"
#include "engine/render/RecordingRenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "platform/render/SdlRenderDevice.h"
#include "platform/render/SdlTextRasterizer.h"
#include "services/RecordingAnalytics.h"
#include "platform/Allocator.h"

// The game sets its allocator policy at start-up (platform/AppMain); measure under the same.
static const bool kGameAllocator = (platform::configureAllocator(), true);

namespace {

using namespace engine;

// A stored photo: `dolls` dolls and `items` stickers, bubbles and furniture spread over it.
std::shared_ptr<ImageDecoreData> makePhoto(int id, int dolls, int items) {
    auto p = std::make_shared<ImageDecoreData>(id);
    p->idBackground = 3;
    for (int i = 0; i < items; ++i) {
        ImageDecoreItemData it;
        it.decoreId = 1 + i % 3;
        it.itemId = i % 6;
        it.posX = -450 + (i * 97) % 900;
        it.posY = -300 + (i * 131) % 1100;
        it.scaleX = it.scaleY = 0.6f + 0.02f * float(i % 10);
        it.messageText = it.decoreId == 2 ? "Hi " + std::to_string(i) : "";
        p->listImageDecoreItems.push_back(it);
    }
    for (int d = 0; d < dolls; ++d) {
        ImageDecoreItemData it;
        it.characterId = 1 + d;
        it.posX = -400 + d * 200;
        it.posY = 300;
        it.scaleX = it.scaleY = 0.7f;
        p->listImageDecoreItems.push_back(it);
    }
    return p;
}

struct DecoreBench {
    explicit DecoreBench(std::shared_ptr<RenderDevice> device, int canvasDolls = 10, int canvasItems = 40) {
        Log::setMinLevel(LogLevel::Error);
        Screen::reset();
        Screen::setSize(1080, 1920);
        eng.setPrefs(std::make_shared<MemoryPrefStore>());
        const std::filesystem::path assets = PD_SOURCE_ASSETS;
        eng.setResources(std::make_shared<Resources>(std::vector<std::filesystem::path>{
            assets / "layouts", assets / "text", assets / "catalogue", assets}));
        auto atlas = std::make_shared<SpriteAtlas>();
        atlas->load(std::filesystem::path(PD_BAKED_ASSETS) / "atlas.json");
        eng.setService(atlas);
        eng.setService<TextRasterizer>(std::make_shared<platform::SdlTextRasterizer>());
        eng.setService(std::make_shared<InputQueue>());
        eng.setService<platform::AnalyticsService>(std::make_shared<RecordingAnalytics>());
        eng.setService<IRemoteConfig>(std::make_shared<LocalRemoteConfig>());
        auto registry = std::make_shared<ComponentRegistry>();
        registerEngineTypes(*registry);
        eng.setService(registry);
        eng.addSystem<EventSystem>(eng);
        eng.addSystem<LayoutRebuilder>();
        renderer = eng.addSystem<Renderer>(eng, std::move(device));
        registerCore(eng);
        eng.registerScene(0, "Splash", [](Engine& e, Scene&) { createCorePersistentObjects(e); });
        eng.registerScene(2, "Decore", [](Engine& e, Scene&) { DecoreSceneBuilder::Build(e); });
        eng.loadSceneNow(0);
        gm = GameManagerData::instance();
        for (int d = 1; d <= std::max(10, canvasDolls); ++d) {
            auto doll = std::make_shared<DollDecoreData>(d, "Doll " + std::to_string(d));
            doll->listSelectedItemId[11] = d % 4;  // a dress
            gm->userData().listCharacters.push_back(doll);
        }
        // Ten photos of 5 dolls and 20 items; the canvas shows a photo of 10 dolls and 40 items.
        auto& photos = gm->userDecoreData().listImageDatas;
        photos.clear();
        for (int i = 0; i < 10; ++i) photos.push_back(makePhoto(i, 5, 20));
        photos[0] = makePhoto(0, canvasDolls, canvasItems);
        UserData::setSelectedPhoto(0);
        eng.loadSceneNow(2);
        eng.runFrames(3);
        scene = DecoreSceneController::instance();
    }
    Engine eng{std::make_shared<SimulatedClock>(1.0 / 60)};
    Renderer* renderer = nullptr;
    GameManagerData* gm = nullptr;
    DecoreSceneController* scene = nullptr;
};

// range(0): placed objects on the canvas, one in five a doll.
void BM_DecoreSceneFrame(benchmark::State& state) {
    const int objects = int(state.range(0));
    benchgame::ErrorTrap errors;
    DecoreBench b(std::make_shared<RecordingRenderDevice>(1080, 1920), objects / 5, objects - objects / 5);
    if (errors.failed(state)) return;
    if (!b.scene || int(b.scene->placedObjects().size()) != objects) {
        state.SkipWithError("the canvas did not load its objects");
        return;
    }
    for (auto _ : state) b.eng.frame();
    state.counters["objects"] = double(b.scene->placedObjects().size());
    state.counters["drawCalls"] = b.renderer->stats().drawCalls;
    state.counters["quads"] = double(b.renderer->stats().quads);
}
BENCHMARK(BM_DecoreSceneFrame)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

// The same scene drawn into pixels by the software renderer (tests, screenshots, captures).
void BM_DecoreSoftwareFrame(benchmark::State& state) {
    const int objects = int(state.range(0));
    std::shared_ptr<RenderDevice> dev = platform::createOffscreenDevice(1080, 1920);
    if (!dev) {
        state.SkipWithError("no software renderer");
        return;
    }
    benchgame::ErrorTrap errors;
    DecoreBench b(dev, objects / 5, objects - objects / 5);
    if (errors.failed(state)) return;
    if (!b.scene || int(b.scene->placedObjects().size()) != objects) {
        state.SkipWithError("the canvas did not load its objects");
        return;
    }
    b.eng.frame();
    for (auto _ : state) b.renderer->renderFrame();
    state.counters["objects"] = double(b.scene->placedObjects().size());
    state.counters["drawCalls"] = b.renderer->stats().drawCalls;
}
BENCHMARK(BM_DecoreSoftwareFrame)->Arg(10)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_GalleryTenMiniatures(benchmark::State& state) {
    benchgame::ErrorTrap errors;
    DecoreBench b(std::make_shared<RecordingRenderDevice>(1080, 1920));
    if (errors.failed(state)) return;
    // Open the photo tab so the miniatures are laid out and drawn.
    if (auto* tabs = b.eng.findObjectOfType<PhotoDecoreController>()) tabs->OnDecoreTabClicked(PhotoDecoreController::kPhotoTab);
    b.eng.runFrames(2);
    auto* photoList = b.eng.findObjectOfType<DecorePopup>();
    if (!photoList || !b.scene) {
        state.SkipWithError("no photo list");
        return;
    }
    for (auto _ : state) {
        photoList->ForceRefreshData();
        b.eng.frame();
    }
    int objects = 0;
    for (auto* s : photoList->slots()) objects += s->miniatureObjectCount();
    state.counters["slots"] = double(photoList->slots().size());
    state.counters["objects"] = objects;
}
BENCHMARK(BM_GalleryTenMiniatures)->Unit(benchmark::kMillisecond);

void BM_SavePhoto(benchmark::State& state) {
    benchgame::ErrorTrap errors;
    DecoreBench b(std::make_shared<RecordingRenderDevice>(1080, 1920));
    if (errors.failed(state)) return;
    if (!b.scene) {
        state.SkipWithError("no scene");
        return;
    }
    for (auto _ : state) b.scene->SaveData();
    state.counters["jsonKB"] = double(UserData::store().getString("keyUserDecoreImageData", "").size()) / 1024.0;
}
BENCHMARK(BM_SavePhoto)->Unit(benchmark::kMillisecond);

// pngLevel 0: the capture alone; otherwise the PNG encoder level.
void captureBench(benchmark::State& state, int pngLevel) {
    std::shared_ptr<RenderDevice> dev = platform::createOffscreenDevice(1080, 1920);
    if (!dev) {
        state.SkipWithError("no software renderer");
        return;
    }
    benchgame::ErrorTrap errors;
    DecoreBench b(dev);
    if (errors.failed(state)) return;
    if (!b.scene) {
        state.SkipWithError("no scene");
        return;
    }
    auto* holder = b.scene->decoreHolder.get();
    size_t bytes = 0;
    int w = 0, h = 0;
    for (auto _ : state) {
        DollUtilities::CameraCapture(*b.scene->camera(), &holder->transform(), [&](const engine::Bitmap& p) {
            w = p.width;
            h = p.height;
            if (pngLevel == 0) return;
            bytes = PngCodec::encode(p, pngLevel).size();
        });
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["width"] = w;
    state.counters["height"] = h;
    state.counters["pngKB"] = double(bytes) / 1024.0;
}
void BM_CaptureOnly(benchmark::State& state) { captureBench(state, 0); }
void BM_CaptureAndPng(benchmark::State& state) { captureBench(state, 1); }
BENCHMARK(BM_CaptureOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CaptureAndPng)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
