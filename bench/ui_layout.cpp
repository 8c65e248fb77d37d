// UI toolkit costs per frame on a screen with 500 laid-out elements: the Layout phase when
// nothing changed (fingerprint checks only), after one grid changed, and one raycast (a tap).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/layout/ContentSizeFitter.h"
#include "engine/layout/GridLayoutGroup.h"
#include "engine/layout/HorizontalOrVerticalLayoutGroup.h"
#include "engine/layout/LayoutRebuilder.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"

namespace {

using namespace engine;

struct Screen500 {
    Engine eng{std::make_shared<SimulatedClock>(1.0 / 60)};
    LayoutRebuilder* rebuilder;
    EventSystem* events;
    GridLayoutGroup* grid = nullptr;

    GameObject* rect(GameObject* parent, const std::string& name, Vec2 size) {
        GameObject* g = eng.createObject(name, parent);
        g->transform().setRect(true);
        g->transform().setSizeDelta(size);
        return g;
    }

    Screen500() {
        Screen::setSize(1080, 1920);
        eng.setService(std::make_shared<InputQueue>());
        rebuilder = eng.addSystem<LayoutRebuilder>(&eng);
        events = eng.addSystem<EventSystem>(eng);
        GameObject* root = eng.createObject("Canvas");
        root->addComponent<Canvas>();
        // A catalogue page: 400 item cells (image + icon) in a grid growing with a size fitter.
        GameObject* content = rect(root, "Content", {1000, 100});
        grid = content->addComponent<GridLayoutGroup>();
        grid->cellSize = {180, 180};
        grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
        grid->constraintCount = 5;
        content->addComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
        for (int i = 0; i < 200; ++i) {
            GameObject* cell = rect(content, "Cell" + std::to_string(i), {180, 180});
            cell->addComponent<Image>();
            cell->addComponent<Button>();
            rect(cell, "Icon", {120, 120})->addComponent<Image>();
        }
        // A tab bar and a few rows / columns of controlled children: 100 more.
        for (int r = 0; r < 10; ++r) {
            GameObject* row = rect(root, "Row" + std::to_string(r), {1000, 100});
            auto* h = row->addComponent<HorizontalLayoutGroup>();
            h->childControlWidth = h->childControlHeight = true;
            for (int i = 0; i < 10; ++i) rect(row, "Tab" + std::to_string(i), {90, 90})->addComponent<Image>();
        }
        eng.frame();
    }
};

void BM_LayoutPhaseNothingChanged(benchmark::State& state) {
    Screen500 s;
    for (auto _ : state) s.rebuilder->settle();
    state.counters["rebuilt"] = static_cast<double>(s.rebuilder->lastRebuildCount());
}
BENCHMARK(BM_LayoutPhaseNothingChanged);

void BM_LayoutPhaseOneGridChanged(benchmark::State& state) {
    Screen500 s;
    float size = 180;
    for (auto _ : state) {
        size = size == 180 ? 181 : 180;
        s.grid->cellSize = {size, size};
        s.rebuilder->settle();
    }
    state.counters["rebuilt"] = static_cast<double>(s.rebuilder->lastRebuildCount());
}
BENCHMARK(BM_LayoutPhaseOneGridChanged);

// A whole idle frame of that screen: 200 buttons following their state, layout checks.
void BM_IdleFrame(benchmark::State& state) {
    Screen500 s;
    for (auto _ : state) s.eng.frame();
}
BENCHMARK(BM_IdleFrame);

void BM_RaycastOneTap(benchmark::State& state) {
    Screen500 s;
    for (auto _ : state) benchmark::DoNotOptimize(s.events->raycast({540, 300}));
}
BENCHMARK(BM_RaycastOneTap);

}  // namespace
