// Loading the baked art the way the renderer does (engine::TextureCache: the quick .pdpage pages,
// PNG only where a page has none) and the texture memory of the heaviest screens.
//  BM_LoadBakedAtlas/<threads>      every page of this build's atlas (0 = the default thread count)
//  BM_LoadBakedAtlasFromPng/<t>     the same from the PNG pages (what loading cost before)
//  BM_LoadBakedDollPages/<t>        one screen's pages: the doll group
//  BM_ScreenTextureBytes/<screen>   0 main menu, 1 doll maker (doll + catalogue grid): the game
//                                   builds the screen headless, one frame is rendered, the counters
//                                   give the device's texture bytes (atlas pages + text + photos)
//  BM_LoadDollSizedAtlas/<t>        a stand-in set of 600 SVGs baked once per run
// The device is a RecordingRenderDevice: uploads cost nothing, so the figures are decode + I/O.
#include "core/DollDecoreData.h"
#include "core/GameManagerData.h"
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/InputEvent.h"
#include "engine/Log.h"
#include "engine/MemoryPrefStore.h"
#include "engine/Resources.h"
#include "engine/SpriteAtlas.h"
#include "engine/Time.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/layout/EngineTypes.h"
#include "engine/layout/LayoutRebuilder.h"
#include "engine/render/RecordingRenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/EventSystem.h"
#include "game/GameModule.h"
#include "platform/render/SdlTextRasterizer.h"

#include <benchmark/benchmark.h>

#include "support/BenchGame.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

namespace {

// PD_BENCH_BAKED=<folder> measures another bake (e.g. an older build's) with the same code.
const fs::path kBakedManifest =
    fs::path(std::getenv("PD_BENCH_BAKED") ? std::getenv("PD_BENCH_BAKED") : PD_BAKED_ASSETS) / "atlas.json";

std::string readText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The manifest, optionally without its quick pages (so the PNGs are read).
bool loadManifest(engine::SpriteAtlas& atlas, const fs::path& manifest, bool pngOnly) {
    if (!pngOnly) return atlas.load(manifest);
    nlohmann::json j = nlohmann::json::parse(readText(manifest), nullptr, false);
    if (j.is_discarded()) return false;
    j.erase("fastPages");
    return atlas.loadFromText(j.dump(), manifest.parent_path(), manifest.string());
}

void runLoad(benchmark::State& state, const fs::path& manifest, const std::string& group = {}, bool pngOnly = false) {
    if (!fs::exists(manifest)) {
        state.SkipWithError(("no manifest at " + manifest.string()).c_str());
        return;
    }
    const int threads = static_cast<int>(state.range(0));
    std::size_t bytes = 0, pages = 0;
    for (auto _ : state) {
        engine::SpriteAtlas atlas;
        loadManifest(atlas, manifest, pngOnly);
        engine::RecordingRenderDevice device;
        engine::TextureCache cache(&device);
        cache.setAtlas(&atlas);
        if (group.empty())
            cache.preloadAllPages(threads);
        else
            cache.preloadPages(atlas.pagesOfGroup(group), threads);
        bytes = cache.pageBytes();
        pages = cache.pagesLoaded();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["pages"] = static_cast<double>(pages);
    state.counters["MB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
}

void BM_LoadBakedAtlas(benchmark::State& state) { runLoad(state, kBakedManifest); }
void BM_LoadBakedAtlasFromPng(benchmark::State& state) { runLoad(state, kBakedManifest, {}, true); }
void BM_LoadBakedDollPages(benchmark::State& state) { runLoad(state, kBakedManifest, "doll"); }

using benchgame::HeadlessGame;

// 0: the main menu; 1: the doll maker with the doll and its catalogue grid.
void BM_ScreenTextureBytes(benchmark::State& state) {
    engine::Log::setMinLevel(engine::LogLevel::Warning);
    const int screen = static_cast<int>(state.range(0));
    state.SetLabel(screen == 0 ? "main menu" : "doll maker");
    if (!fs::exists(kBakedManifest)) {
        state.SkipWithError("no baked atlas");
        return;
    }
    benchgame::ErrorTrap errors;
    HeadlessGame g;
    if (errors.failed(state)) return;
    if (!g.runUntilScene(3)) {
        state.SkipWithError("the main menu was never reached");
        return;
    }
    if (screen == 1) {
        GameManagerData::instance()->SetSelectedCharacter(std::make_shared<DollDecoreData>());
        GameManagerData::instance()->LoadSceneCharacterDecore();
        if (!g.runUntilScene(1)) {
            state.SkipWithError("the doll maker was never reached");
            return;
        }
    }
    engine::TextureCache& cache = g.renderer->textures();
    const engine::RecordingRenderDevice& dev = *g.device;
    for (auto _ : state) {
        // Start from an empty page set: what this screen alone needs (pages are lazy).
        cache.setAtlas(nullptr);
        const std::size_t before = dev.textureBytes();
        g.renderer->renderFrame();
        benchmark::DoNotOptimize(dev.textureBytes() - before);
    }
    state.counters["pages"] = static_cast<double>(cache.pagesLoaded());
    state.counters["pageMB"] = static_cast<double>(cache.pageBytes()) / (1024.0 * 1024.0);
    state.counters["textureMB"] = static_cast<double>(g.renderer->stats().textureBytes) / (1024.0 * 1024.0);
    state.counters["peakMB"] = static_cast<double>(g.renderer->stats().peakTextureBytes) / (1024.0 * 1024.0);
    state.counters["drawCalls"] = g.renderer->stats().drawCalls;
    for (int p : cache.loadedPages()) state.counters[g.atlas->pageGroups()[static_cast<std::size_t>(p)]] += 1;
}

// 600 stand-in SVGs baked once per run into the temp folder.
fs::path dollSizedManifest() {
    static fs::path manifest = [] {
        const fs::path root = fs::temp_directory_path() / "pd_bench_atlas";
        const fs::path art = root / "art", out = root / "baked";
        std::mt19937 rng(3);
        auto r = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
        const char* cats[] = {"hair", "dress", "shirt", "skirt", "pant", "shoes", "hat", "bag", "glasses", "necklace"};
        for (int i = 0; i < 420; ++i) {
            std::ostringstream s;
            s << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 600 1200\">";
            const int cx = r(150, 450), cy = r(200, 1000);
            for (int k = 0; k < 12; ++k) {
                s << "<polygon points=\"";
                for (int p = 0; p < 6; ++p) s << cx + r(-150, 150) << ',' << cy + r(-250, 250) << ' ';
                s << "\" fill=\"#" << std::hex << r(0, 0xffffff) << std::dec << "\" stroke=\"#333\" stroke-width=\"3\"/>";
            }
            s << "</svg>";
            const fs::path file = art / "doll" / cats[i % 10] / (std::string(cats[i % 10]) + std::to_string(i) + ".svg");
            fs::create_directories(file.parent_path());
            std::ofstream(file) << s.str();
        }
        for (int i = 0; i < 180; ++i) {
            const int sz = i < 120 ? r(40, 300) : 128;
            const fs::path file = art / (i < 120 ? "deco" : "icon") / ("item" + std::to_string(i) + ".svg");
            fs::create_directories(file.parent_path());
            std::ofstream(file) << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " << sz << ' ' << sz
                                << "\"><circle cx=\"" << sz / 2 << "\" cy=\"" << sz / 2 << "\" r=\"" << sz / 3
                                << "\" fill=\"#fc6\"/></svg>";
        }
        std::ofstream(art / "bake.json") << R"({"defaults": {"scale": 0.5}})";
        const fs::path svgbake = fs::path(PD_BAKED_ASSETS).parent_path() / "tools" / "svgbake" / "svgbake";
        const std::string cmd = "'" + svgbake.string() + "' --bake '" + art.string() + "' '" + out.string() + "' > /dev/null";
        if (std::system(cmd.c_str()) != 0) engine::Log::error("bench: svgbake failed for the stand-in art");
        return out / "atlas.json";
    }();
    return manifest;
}

void BM_LoadDollSizedAtlas(benchmark::State& state) { runLoad(state, dollSizedManifest()); }

}  // namespace

BENCHMARK(BM_LoadBakedAtlas)->Arg(1)->Arg(4)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadBakedAtlasFromPng)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadBakedDollPages)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScreenTextureBytes)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadDollSizedAtlas)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
