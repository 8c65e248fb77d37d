// Game core speed: a big profile (1,000 dolls, 100 photos of 30 placed objects) must load and
// save in under 20 ms each way through the SQLite store, and a fresh start must reach the first
// frame of the main menu in under 300 ms of real work headless (simulated clock: the prescribed
// delays cost nothing, only the work done in the frames is measured).
#include <benchmark/benchmark.h>

#include "support/BenchGame.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "core/CollectionStore.h"
#include "core/GameManagerData.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/MemoryPrefStore.h"
#include "game/GameModule.h"
#include "platform/SqlitePrefStore.h"

namespace {

namespace fs = std::filesystem;

UserDollData bigDolls() {
    UserDollData d;
    for (int i = 0; i < 1000; ++i) {
        auto doll = std::make_shared<DollDecoreData>(i + 1, "Doll number " + std::to_string(i));
        for (int c = 0; c < 21; ++c) doll->listSelectedItemId[static_cast<size_t>(c)] = (i * 7 + c) % 40 - 1;
        doll->SetHairColor({0.8f, 0.35f, 0.62f, 1});
        d.listCharacters.push_back(doll);
    }
    return d;
}

UserDecoreData bigPhotos() {
    UserDecoreData p;
    p.listImageDatas.clear();
    for (int i = 0; i < 100; ++i) {
        auto photo = std::make_shared<ImageDecoreData>(i);
        photo->idBackground = i % 12;
        photo->bgColor = {0.9f, 0.8f, 0.7f, 1};
        for (int k = 0; k < 30; ++k) {
            ImageDecoreItemData it;
            it.messageText = k % 5 == 0 ? "Hello there!" : "";
            it.characterId = k % 6 == 0 ? k : -1;
            it.decoreId = k % 6;
            it.itemId = k * 3;
            it.posX = k * 17 - 200;
            it.posY = 300 - k * 11;
            it.scaleX = it.scaleY = 0.75f + 0.01f * k;
            it.localRotation = engine::Quat::fromEulerZ(k * 12.0f);
            photo->listImageDecoreItems.push_back(it);
        }
        p.listImageDatas.push_back(photo);
    }
    return p;
}

struct TempStore {
    TempStore() {
        engine::Log::setMinLevel(engine::LogLevel::Warning);
        dir = fs::temp_directory_path() / ("pd_bench_core_" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        store = platform::SqlitePrefStore::open((dir / "prefs.db").string());
    }
    ~TempStore() {
        store.reset();
        fs::remove_all(dir);
    }
    fs::path dir;
    std::unique_ptr<platform::SqlitePrefStore> store;
};

void BM_SaveBigProfile(benchmark::State& state) {
    TempStore t;
    const UserDollData dolls = bigDolls();
    const UserDecoreData photos = bigPhotos();
    for (auto _ : state) {
        CollectionStore::save(*t.store, "keyUserData", dolls);
        CollectionStore::save(*t.store, "keyUserDecoreImageData", photos);
    }
    state.counters["bytes"] = static_cast<double>(t.store->getString("keyUserData").size() +
                                                  t.store->getString("keyUserDecoreImageData").size());
}
BENCHMARK(BM_SaveBigProfile)->Unit(benchmark::kMillisecond);

void BM_LoadBigProfile(benchmark::State& state) {
    TempStore t;
    CollectionStore::save(*t.store, "keyUserData", bigDolls());
    CollectionStore::save(*t.store, "keyUserDecoreImageData", bigPhotos());
    for (auto _ : state) {
        UserDollData dolls;
        UserDecoreData photos;
        CollectionStore::load(*t.store, "keyUserData", "", dolls);
        CollectionStore::load(*t.store, "keyUserDecoreImageData", "", photos);
        benchmark::DoNotOptimize(dolls.listCharacters.size() + photos.listImageDatas.size());
    }
}
BENCHMARK(BM_LoadBigProfile)->Unit(benchmark::kMillisecond);

// From an empty engine to the first rendered frame of the main menu scene.
void BM_FreshStartToMainMenu(benchmark::State& state) {
    engine::Log::setMinLevel(engine::LogLevel::Warning);
    benchgame::ErrorTrap errors;
    for (auto _ : state) {
        // The whole game as the app builds it (layouts, catalogue, atlas, every component), from
        // its first scene to the menu's first drawn frame.
        benchgame::HeadlessGame g;
        int frames = 0;
        while (g.eng.activeSceneIndex() != 3 && frames < 600) {
            g.eng.frame();
            ++frames;
        }
        g.eng.frame();
        g.renderer->buildFrame();  // the menu's first frame as it would be drawn
        if (errors.failed(state)) return;
        if (g.eng.activeSceneIndex() != 3) {
            state.SkipWithError("the main menu was never reached");
            return;
        }
        if (!g.eng.find("Canvas/Bottom/ButtonCharacter")) {
            state.SkipWithError("the main menu has no doll maker button: its layout was not built");
            return;
        }
        state.counters["frames"] = frames + 1;
        state.counters["quads"] = static_cast<double>(g.renderer->lastDrawList().quadCount());
    }
}
BENCHMARK(BM_FreshStartToMainMenu)->Unit(benchmark::kMillisecond);

// The longest frame of a fresh start drawn as the player sees it (scene 0's first frames, the
// menu's first frame): every frame's update, layout and draw list with the pages it decodes, on
// the recording device. Counters: the longest frame, the frame it was, and the menu's first.
void BM_StartupLongestFrame(benchmark::State& state) {
    engine::Log::setMinLevel(engine::LogLevel::Warning);
    benchgame::ErrorTrap errors;
    for (auto _ : state) {
        state.PauseTiming();
        benchgame::HeadlessGame g(false);
        g.renderer->setEnabled(true);
        state.ResumeTiming();
        double longest = 0, menuFirst = 0;
        int longestAt = 0;
        auto timed = [&](auto&& fn) {
            const auto t0 = std::chrono::steady_clock::now();
            fn();
            return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        };
        double ms = timed([&] { g.eng.loadSceneNow(0); g.eng.frame(); });
        longest = ms;
        int frame = 1;
        while (g.eng.activeSceneIndex() != 3 && frame < 600) {
            ms = timed([&] { g.eng.frame(); });
            ++frame;
            if (ms > longest) {
                longest = ms;
                longestAt = frame;
            }
        }
        menuFirst = timed([&] { g.eng.frame(); });
        if (errors.failed(state)) return;
        if (g.eng.activeSceneIndex() != 3) {
            state.SkipWithError("the main menu was never reached");
            return;
        }
        state.counters["longestMs"] = std::max(longest, menuFirst);
        state.counters["longestFrame"] = menuFirst > longest ? frame + 1 : longestAt;
        state.counters["menuFirstMs"] = menuFirst;
    }
}
BENCHMARK(BM_StartupLongestFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
