// Loading the baked art: parse atlas.json and decode every page PNG (what start-up pays).
// BM_LoadBakedAtlas uses this build's baked folder (BM_LoadBakedDollPages: one screen's pages); BM_LoadDollSizedAtlas first bakes a stand-in
// set of 600 SVGs (420 doll layers on a 600x1200 canvas, deco, icons) so the figure is meaningful
// before the real art has landed. Page decode uses stb_image (the renderer may use SDL_image).
#include "engine/SpriteAtlas.h"
#include "engine/Log.h"

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#include <stb_image.h>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Parses the manifest and decodes the pages (all, or one group's) on `threads` threads;
// returns decoded bytes.
std::size_t loadAtlas(const fs::path& manifest, int threads, const std::string& group = {}) {
    engine::SpriteAtlas atlas;
    if (!atlas.load(manifest)) return 0;
    std::vector<fs::path> pages;
    for (std::size_t i = 0; i < atlas.pagePaths().size(); ++i)
        if (group.empty() || atlas.pageGroups()[i] == group) pages.push_back(atlas.pagePaths()[i]);
    std::vector<std::size_t> bytes(pages.size(), 0);
    auto decode = [&](std::size_t i) {
        int w = 0, h = 0, comp = 0;
        unsigned char* px = stbi_load(pages[i].string().c_str(), &w, &h, &comp, 4);
        if (px) bytes[i] = static_cast<std::size_t>(w) * h * 4;
        stbi_image_free(px);
    };
    if (threads <= 1) {
        for (std::size_t i = 0; i < pages.size(); ++i) decode(i);
    } else {
        std::vector<std::thread> pool;
        for (int t = 0; t < threads; ++t)
            pool.emplace_back([&, t] {
                for (std::size_t i = static_cast<std::size_t>(t); i < pages.size(); i += static_cast<std::size_t>(threads))
                    decode(i);
            });
        for (auto& th : pool) th.join();
    }
    std::size_t total = atlas.size();
    for (std::size_t b : bytes) total += b;
    return total;
}

void runLoad(benchmark::State& state, const fs::path& manifest, const std::string& group = {}) {
    if (!fs::exists(manifest)) {
        state.SkipWithError(("no manifest at " + manifest.string()).c_str());
        return;
    }
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = loadAtlas(manifest, static_cast<int>(state.range(0)), group);
        benchmark::DoNotOptimize(bytes);
    }
    engine::SpriteAtlas atlas;
    atlas.load(manifest);
    state.counters["pages"] =
        static_cast<double>(group.empty() ? atlas.pagePaths().size() : atlas.pagesOfGroup(group).size());
    state.counters["sprites"] = static_cast<double>(atlas.size());
    state.counters["MB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
}

void BM_LoadBakedAtlas(benchmark::State& state) { runLoad(state, fs::path(PD_BAKED_ASSETS) / "atlas.json"); }
// What the doll maker pays: only the doll pages.
void BM_LoadBakedDollPages(benchmark::State& state) {
    runLoad(state, fs::path(PD_BAKED_ASSETS) / "atlas.json", "doll");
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

BENCHMARK(BM_LoadBakedAtlas)->Arg(1)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadBakedDollPages)->Arg(1)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadDollSizedAtlas)->Arg(1)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
