// Frame loop cost, headless on a simulated clock: an empty frame, a frame with 100 updating
// objects, and a frame that carries 10,000 pending delayed calls and 1,000 running tweens.
// Budgets: an empty or light frame well under 50 us; calls plus tweens under 2 ms.
// BM_DriverTree: the driver's answer to "tree" (built and written as one line) for a photo of
// 10,000 placed items, each with three parts (< 1 s).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/driver/Driver.h"
#include "engine/Scheduler.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

using namespace engine;

namespace {

class Bobber : public Component {
    PD_COMPONENT(Bobber)
public:
    void update() override {
        phase += engine().time().deltaTime();
        transform().setLocalPosition({0, phase, 0});
    }
    float phase = 0;
};

void BM_EmptyFrame(benchmark::State& state) {
    Engine engine(std::make_shared<SimulatedClock>(1.0 / 60));
    engine.frame();
    for (auto _ : state) engine.frame();
}
BENCHMARK(BM_EmptyFrame);

void BM_FrameWithObjects(benchmark::State& state) {
    Engine engine(std::make_shared<SimulatedClock>(1.0 / 60));
    for (int i = 0; i < state.range(0); ++i) engine.createObject("Obj" + std::to_string(i))->addComponent<Bobber>();
    engine.frame();
    for (auto _ : state) engine.frame();
}
BENCHMARK(BM_FrameWithObjects)->Arg(100)->Arg(1000);

// Pending calls sit far in the future; tweens yoyo forever, so every frame steps all of them.
void BM_FrameWithCallsAndTweens(benchmark::State& state) {
    const int calls = static_cast<int>(state.range(0));
    const int tweens = static_cast<int>(state.range(1));
    Engine engine(std::make_shared<SimulatedClock>(1.0 / 60));
    GameObject* holder = engine.createObject("Timers");
    auto* owner = holder->addComponent<Bobber>();
    for (int i = 0; i < calls; ++i) owner->invoke("later" + std::to_string(i % 50), 1000.0f + i * 0.01f, [] {});
    for (int i = 0; i < tweens; ++i) {
        GameObject* g = engine.createObject("Sparkle" + std::to_string(i));
        switch (i % 4) {
            case 0: tween::move(engine, g, Vec3{100, 50, 0}, 2.0f).setLoops(-1, LoopType::Yoyo); break;
            case 1: tween::scale(engine, g, 1.5f, 1.0f).setLoops(-1, LoopType::Yoyo).setEase(Ease::OutBack); break;
            case 2: tween::rotate(engine, g, 360, 3.0f).setLoops(-1).setEase(Ease::Linear); break;
            default:
                tween::movePath(engine, g, {{50, 0}, {50, 50}, {0, 50}}, 2.0f).setLoops(-1, LoopType::Yoyo);
                break;
        }
    }
    engine.frame();
    for (auto _ : state) engine.frame();
    state.counters["pendingCalls"] = static_cast<double>(engine.scheduler().pendingCount());
    state.counters["tweens"] = static_cast<double>(engine.tweens().activeCount());
}
BENCHMARK(BM_FrameWithCallsAndTweens)->Args({10000, 1000})->Args({10000, 0})->Args({0, 1000})->Unit(benchmark::kMicrosecond);

// Worst case for the scheduler: every one of 10,000 calls fires every frame.
void BM_FrameWithFiringCalls(benchmark::State& state) {
    Engine engine(std::make_shared<SimulatedClock>(1.0 / 60));
    auto* owner = engine.createObject("Timers")->addComponent<Bobber>();
    int fired = 0;
    for (int i = 0; i < 10000; ++i) owner->invokeRepeating("tick", 0.0f, 0.0f, [&fired] { ++fired; });
    engine.frame();
    for (auto _ : state) engine.frame();
    benchmark::DoNotOptimize(fired);
}
BENCHMARK(BM_FrameWithFiringCalls)->Unit(benchmark::kMicrosecond);

void BM_DriverTree(benchmark::State& state) {
    Engine engine(std::make_shared<SimulatedClock>(1.0 / 60));
    GameObject* view = engine.createObject("DecoreScene");
    for (const char* part : {"UICanvas", "MainUI", "Photo", "View"}) view = engine.createObject(part, view);
    for (int i = 0; i < state.range(0); ++i) {
        GameObject* item = engine.createObject("Item_" + std::to_string(i), view);
        item->addComponent<Bobber>();
        for (const char* part : {"Picture", "Frame", "Handles"}) engine.createObject(part, item);
    }
    engine.frame();
    Driver driver(engine, {});
    size_t bytes = 0;
    for (auto _ : state) bytes = driver.handleLine(R"({"cmd":"tree"})").size();
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_DriverTree)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
