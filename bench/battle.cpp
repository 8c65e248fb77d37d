// The battle's heaviest frame, on the real layouts, catalogue and baked art at 1080x1920: both
// dolls on stage, the score reveal's part effects and sparks, the audience's reaction cells.
// A seeded battle is played once to find the frame with the most quads; a second copy of the
// same battle is stopped at that frame and its picture is drawn again and again.
//   BM_BattleHeaviestFrame/recording  draw list built and sent to the recording device; < 2 ms
//   BM_BattleHeaviestFrame/software   the same frame rasterised by SDL's software renderer; < 60 ms
//   BM_BattleFrame                    whole frames (update, layout, draw list) through a battle's
//                                     reveal on the recording device; < 2 ms per frame
// Counters: draw calls, quads, graphics of the frame, and at which second of the battle it falls.
#include <benchmark/benchmark.h>

#include <memory>

#include "support/BenchGame.h"

#include "battle/BattleController.h"
#include "dollmaker/DollSkinController.h"
#include "engine/Random.h"
#include "platform/render/SdlRenderDevice.h"

namespace {

using namespace engine;

// The game booted headless to the home screen, then the battle screen, dressed and submitted.
struct BattleScreen {
    explicit BattleScreen(std::shared_ptr<RenderDevice> device) {
        Log::setMinLevel(LogLevel::Warning);
        Screen::reset();
        Screen::setSize(1080, 1920);
        eng.setPrefs(std::make_shared<MemoryPrefStore>());
        eng.setResources(std::make_shared<Resources>(std::vector<std::filesystem::path>{
            benchgame::kAssets / "layouts", benchgame::kAssets / "text", benchgame::kAssets / "catalogue",
            benchgame::kAssets}));
        eng.setService(std::make_shared<InputQueue>());
        auto atlas = std::make_shared<SpriteAtlas>();
        ok = atlas->load(benchgame::kBakedManifest);
        eng.setService(atlas);
        eng.setService<TextRasterizer>(std::make_shared<platform::SdlTextRasterizer>());
        eng.setService<AudioDevice>(std::make_shared<SilentAudio>());
        auto registry = std::make_shared<ComponentRegistry>();
        registerEngineTypes(*registry);
        eng.setService(registry);
        eng.addSystem<EventSystem>(eng);
        eng.addSystem<LayoutRebuilder>();
        renderer = eng.addSystem<Renderer>(eng, std::move(device));
        game::registerGame(eng);
        eng.random().seed(7);
        eng.loadSceneNow(0);
        GameManagerData::instance()->StartGame();
        for (int i = 0; i < 900 && eng.activeSceneIndex() != 3; ++i) eng.frame();
        eng.runSeconds(2);
        eng.loadScene(4);
        for (int i = 0; i < 10; ++i) eng.frame();
        eng.runSeconds(1.5);
        battle = BattleController::instance();
        auto* skin = DollSkinController::instance();
        ok = ok && battle && skin && eng.activeSceneIndex() == 4;
        if (!ok) return;
        // A full look: a dress or a top and a bottom, shoes, a hat, a bag and a necklace.
        for (auto [category, item] : {std::pair{11, 2}, {8, 2}, {9, 2}, {10, 2}, {6, 1}, {13, 2}, {14, 1}, {15, 1}, {16, 1}})
            skin->ChangeDecoreItem(category, item);
        eng.frame();
        battle->OnSubmitLookTapped();
        ok = battle->submitted();
    }
    Engine eng{std::make_shared<SimulatedClock>(1.0 / 60)};
    Renderer* renderer = nullptr;
    BattleController* battle = nullptr;
    bool ok = true;
};

// The frame of the battle (counted from the submit) that draws the most quads.
int heaviestFrame(double* second) {
    static int frame = -1;
    static double at = 0;
    if (frame < 0) {
        BattleScreen s(std::make_shared<RecordingRenderDevice>(1080, 1920));
        size_t most = 0;
        frame = 0;
        for (int f = 1; s.ok && f < 60 * 40 && !s.battle->finished(); ++f) {
            s.eng.frame();
            if (s.renderer->stats().quads > most) {
                most = s.renderer->stats().quads;
                frame = f;
            }
        }
        at = frame / 60.0;
    }
    if (second) *second = at;
    return frame;
}

void report(benchmark::State& state, Renderer& r, double second) {
    state.counters["drawCalls"] = r.stats().drawCalls;
    state.counters["quads"] = double(r.stats().quads);
    state.counters["graphics"] = r.stats().graphics;
    state.counters["atSecond"] = second;
}

void BM_BattleHeaviestFrame(benchmark::State& state, bool software) {
    std::shared_ptr<RenderDevice> device;
    if (software)
        device = platform::createOffscreenDevice(1080, 1920);
    else
        device = std::make_shared<RecordingRenderDevice>(1080, 1920);
    if (!device) {
        state.SkipWithError("no software renderer");
        return;
    }
    benchgame::ErrorTrap errors;
    double second = 0;
    const int target = heaviestFrame(&second);
    BattleScreen s(device);
    if (errors.failed(state)) return;
    if (!s.ok || target <= 0) {
        state.SkipWithError("the battle did not start");
        return;
    }
    for (int f = 1; f <= target; ++f) s.eng.frame();
    for (auto _ : state) s.renderer->renderFrame();
    report(state, *s.renderer, second);
}
BENCHMARK_CAPTURE(BM_BattleHeaviestFrame, recording, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BattleHeaviestFrame, software, true)->Unit(benchmark::kMillisecond);

void BM_BattleFrame(benchmark::State& state) {
    benchgame::ErrorTrap errors;
    auto s = std::make_unique<BattleScreen>(std::make_shared<RecordingRenderDevice>(1080, 1920));
    if (errors.failed(state)) return;
    if (!s->ok) {
        state.SkipWithError("the battle did not start");
        return;
    }
    s->eng.runSeconds(6.5);  // the countdown and the opponent's entrance: the reveal is next
    int frames = 0;
    for (auto _ : state) {
        s->eng.frame();
        if (++frames == 60 * 12) {  // the reveal is over: play a fresh battle
            state.PauseTiming();
            s.reset();
            s = std::make_unique<BattleScreen>(std::make_shared<RecordingRenderDevice>(1080, 1920));
            s->eng.runSeconds(6.5);
            frames = 0;
            state.ResumeTiming();
        }
    }
    report(state, *s->renderer, 0);
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
