// Preference store speed: the game writes prefs from the frame loop (coins, settings), so a write
// should stay under 100 us and a read under 10 us.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/Log.h"
#include "engine/MemoryPrefStore.h"
#include "platform/SqlitePrefStore.h"

namespace {

namespace fs = std::filesystem;

// A fresh database in the temp folder for one benchmark, removed afterwards.
struct TempDb {
    TempDb() {
        dir = fs::temp_directory_path() / ("pd_bench_prefs_" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        store = platform::SqlitePrefStore::open((dir / "prefs.db").string());
        // A realistic amount of existing data: a few hundred keys.
        for (int i = 0; i < 300; ++i) store->setString("item_" + std::to_string(i), "owned,color=" + std::to_string(i));
    }
    ~TempDb() {
        store.reset();
        fs::remove_all(dir);
    }
    fs::path dir;
    std::unique_ptr<platform::SqlitePrefStore> store;
};

void BM_SqliteWriteInt(benchmark::State& state) {
    TempDb db;
    int32_t i = 0;
    for (auto _ : state) db.store->setInt("coins", ++i);
}
BENCHMARK(BM_SqliteWriteInt);

void BM_SqliteWriteString(benchmark::State& state) {
    TempDb db;
    const std::string value(static_cast<size_t>(state.range(0)), 'd');
    for (auto _ : state) db.store->setString("doll_0_layers", value);
}
BENCHMARK(BM_SqliteWriteString)->Arg(64)->Arg(4096);

void BM_SqliteWriteManyKeys(benchmark::State& state) {
    TempDb db;
    int i = 0;
    for (auto _ : state) {
        ++i;
        db.store->setInt("seen_" + std::to_string(i % 1000), i);
    }
}
BENCHMARK(BM_SqliteWriteManyKeys);

void BM_SqliteReadInt(benchmark::State& state) {
    TempDb db;
    db.store->setInt("coins", 120);
    for (auto _ : state) benchmark::DoNotOptimize(db.store->getInt("coins"));
}
BENCHMARK(BM_SqliteReadInt);

void BM_SqliteReadString(benchmark::State& state) {
    TempDb db;
    for (auto _ : state) benchmark::DoNotOptimize(db.store->getString("item_150"));
}
BENCHMARK(BM_SqliteReadString);

void BM_MemoryReadInt(benchmark::State& state) {
    engine::MemoryPrefStore store;
    for (int i = 0; i < 300; ++i) store.setInt("item_" + std::to_string(i), i);
    for (auto _ : state) benchmark::DoNotOptimize(store.getInt("item_150"));
}
BENCHMARK(BM_MemoryReadInt);

}  // namespace

int main(int argc, char** argv) {
    engine::Log::clearSinks();  // only errors would print; keep the report clean
    engine::Log::addSink(std::make_shared<engine::StderrSink>());
    engine::Log::setMinLevel(engine::LogLevel::Error);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
