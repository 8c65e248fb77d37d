// Doll maker speed, on the real catalogue and baked art at 1080x1920 with the recording device
// (the draw list is built, no pixels):
//   BM_SwitchTabFirstTime   open a category tab whose page was never built: page build + the
//                           next frame (update, layout, draw list); < 16 ms. Arg = category tab.
//   BM_ApplyWholeSelection  a whole look and hair colour applied to the screen's DollImage
//                           (alternating a coat look and a dress look: arms change); < 0.5 ms
//   BM_DollMakerFrame       one idle frame of the doll maker: update + layout + draw list; < 1 ms
#include <benchmark/benchmark.h>

#include "support/BenchGame.h"

#include <memory>
#include <vector>

#include "core/DollDecoreData.h"
#include "core/GameManagerData.h"
#include "dollmaker/DollDecoreController.h"
#include "dollmaker/DollImage.h"
#include "dollmaker/DollSkinController.h"
#include "engine/Engine.h"
#include "engine/InputEvent.h"
#include "engine/Log.h"
#include "engine/MemoryPrefStore.h"
#include "engine/Resources.h"
#include "engine/SpriteAtlas.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/layout/EngineTypes.h"
#include "engine/layout/LayoutRebuilder.h"
#include "engine/render/RecordingRenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "game/GameModule.h"
#include "platform/render/SdlTextRasterizer.h"

namespace {

using namespace engine;

// The game booted headless up to the doll maker with a new doll.
struct DollMakerScreen {
    DollMakerScreen() {
        Log::setMinLevel(LogLevel::Warning);
        Screen::reset();
        Screen::setSize(1080, 1920);
        const std::filesystem::path assets = PD_SOURCE_ASSETS;
        eng.setPrefs(std::make_shared<MemoryPrefStore>());
        eng.setResources(std::make_shared<Resources>(std::vector<std::filesystem::path>{
            assets / "layouts", assets / "text", assets / "catalogue", assets}));
        eng.setService(std::make_shared<InputQueue>());
        auto atlas = std::make_shared<SpriteAtlas>();
        if (!atlas->load(std::filesystem::path(PD_BAKED_ASSETS) / "atlas.json")) ok = false;
        eng.setService(atlas);
        eng.setService<TextRasterizer>(std::make_shared<platform::SdlTextRasterizer>());
        auto registry = std::make_shared<ComponentRegistry>();
        registerEngineTypes(*registry);
        eng.setService(registry);
        eng.addSystem<EventSystem>(eng);
        eng.addSystem<LayoutRebuilder>();
        renderer = eng.addSystem<Renderer>(eng, std::make_shared<RecordingRenderDevice>(1080, 1920));
        game::registerGame(eng);
        eng.loadSceneNow(0);
        GameManagerData::instance()->StartGame();
        for (int i = 0; i < 900 && eng.activeSceneIndex() != 3; ++i) eng.frame();
        GameManagerData::instance()->SetSelectedCharacter(std::make_shared<DollDecoreData>());
        eng.loadScene(1);
        for (int i = 0; i < 10; ++i) eng.frame();
        skin = DollSkinController::instance();
        ok = ok && eng.activeSceneIndex() == 1 && skin && skin->characterImage && skin->decoreController;
        eng.runSeconds(2);  // tweens and the loading overlay are over
    }
    Engine eng{std::make_shared<SimulatedClock>(1.0 / 60)};
    Renderer* renderer = nullptr;
    DollSkinController* skin = nullptr;
    bool ok = true;
};

void BM_SwitchTabFirstTime(benchmark::State& state) {
    benchgame::ErrorTrap errors;
    DollMakerScreen s;
    if (errors.failed(state)) return;
    if (!s.ok) {
        state.SkipWithError("the doll maker did not open");
        return;
    }
    DollDecoreController& tabs = *s.skin->decoreController;
    const int tab = int(state.range(0));
    const int other = tab == 0 ? 1 : 0;
    for (auto _ : state) {
        state.PauseTiming();
        tabs.OnDecoreTabClicked(other);
        if (GameObject* page = tabs.listScrollCache[tab].get()) {  // forget the page: it is built again
            page->setActive(false);
            s.eng.destroy(page);
        }
        tabs.listScrollCache[tab].reset();
        s.eng.frame();
        state.ResumeTiming();
        tabs.OnDecoreTabClicked(tab);
        s.eng.frame();
    }
    state.counters["drawCalls"] = s.renderer->stats().drawCalls;
    state.counters["quads"] = double(s.renderer->stats().quads);
}
BENCHMARK(BM_SwitchTabFirstTime)->Arg(11)->Arg(6)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ApplyWholeSelection(benchmark::State& state) {
    benchgame::ErrorTrap errors;
    DollMakerScreen s;
    if (errors.failed(state)) return;
    if (!s.ok) {
        state.SkipWithError("the doll maker did not open");
        return;
    }
    DollImage& doll = *s.skin->characterImage;
    std::vector<int> coat = {2, 3, 4, 2, 1, 2, 1, 2, 3, 2, -1, -1, 1, 2, 1, 1, 1, 1, 1, 1, 1};
    std::vector<int> dress = {1, 2, 3, 1, 2, 1, -1, -1, -1, -1, -1, 4, 2, 3, -1, 2, -1, -1, 2, -1, 2};
    const Color hair = Color::rgba8(168, 108, 72);
    int64_t n = 0;
    for (auto _ : state) {
        std::vector<int> look = (n++ & 1) ? coat : dress;
        doll.UpdateSkinWithData(look, hair);
        if ((n & 63) == 0) {  // let the replaced arm pieces go, as a frame would
            state.PauseTiming();
            s.eng.frame();
            state.ResumeTiming();
        }
    }
    if (!doll.isLayerShown(8) && !doll.isLayerShown(11)) state.SkipWithError("the looks were not applied");
    state.counters["layersShown"] = [&] {
        int k = 0;
        for (int c = 0; c < 21; ++c) k += doll.isLayerShown(c);
        return k;
    }();
}
BENCHMARK(BM_ApplyWholeSelection)->Unit(benchmark::kMicrosecond);

void BM_DollMakerFrame(benchmark::State& state) {
    benchgame::ErrorTrap errors;
    DollMakerScreen s;
    if (errors.failed(state)) return;
    if (!s.ok) {
        state.SkipWithError("the doll maker did not open");
        return;
    }
    for (auto _ : state) s.eng.frame();
    state.counters["drawCalls"] = s.renderer->stats().drawCalls;
    state.counters["quads"] = double(s.renderer->stats().quads);
}
BENCHMARK(BM_DollMakerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
