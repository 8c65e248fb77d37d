// What the game benchmarks stand on, so that each one times what it claims to time:
//   ErrorTrap    collects every error logged while it lives; a benchmark whose set-up logged one
//                (a missing layout, an unknown component, no atlas) stops with that error
//                instead of timing an empty scene
//   HeadlessGame the game as `paperdoll --headless` builds it (resources, atlas, text, sound,
//                components, input, layout and render systems) with a recording device
#pragma once

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/GameManagerData.h"
#include "engine/Audio.h"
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

namespace benchgame {

inline const std::filesystem::path kAssets = PD_SOURCE_ASSETS;
inline const std::filesystem::path kBakedManifest = std::filesystem::path(PD_BAKED_ASSETS) / "atlas.json";

class ErrorTrap {
public:
    ErrorTrap() : sink_(std::make_shared<Sink>()) { engine::Log::addSink(sink_); }
    ~ErrorTrap() { engine::Log::removeSink(sink_); }
    ErrorTrap(const ErrorTrap&) = delete;
    ErrorTrap& operator=(const ErrorTrap&) = delete;

    // The first error logged so far ("" when none).
    std::string firstError() const {
        std::lock_guard<std::mutex> lock(sink_->mutex);
        return sink_->errors.empty() ? std::string() : sink_->errors.front();
    }
    // Stops the benchmark with the first error; true when it did.
    bool failed(benchmark::State& state) const {
        const std::string e = firstError();
        if (e.empty()) return false;
        state.SkipWithError(("set-up logged: " + e).c_str());
        return true;
    }

private:
    struct Sink : engine::LogSink {
        void write(engine::LogLevel level, std::string_view line) override {
            if (level < engine::LogLevel::Error) return;
            std::lock_guard<std::mutex> lock(mutex);
            errors.emplace_back(line);
        }
        mutable std::mutex mutex;
        std::vector<std::string> errors;
    };
    std::shared_ptr<Sink> sink_;
};

struct HeadlessGame {
    std::shared_ptr<engine::RecordingRenderDevice> device = std::make_shared<engine::RecordingRenderDevice>(1080, 1920);
    engine::Engine eng{std::make_shared<engine::SimulatedClock>(1.0 / 60)};
    engine::Renderer* renderer = nullptr;
    std::shared_ptr<engine::SpriteAtlas> atlas = std::make_shared<engine::SpriteAtlas>();
    bool atlasLoaded = false;

    // start: load scene 0 and start the game at once (no start-up fallback wait).
    explicit HeadlessGame(bool start = true) {
        engine::Screen::setSize(1080, 1920);
        eng.setPrefs(std::make_shared<engine::MemoryPrefStore>());
        eng.setResources(std::make_shared<engine::Resources>(std::vector<std::filesystem::path>{
            kAssets / "layouts", kAssets / "text", kAssets / "catalogue", kAssets}));
        eng.setService(std::make_shared<engine::InputQueue>());
        atlasLoaded = atlas->load(kBakedManifest);
        if (!atlasLoaded) engine::Log::error("no baked atlas at " + kBakedManifest.string());
        eng.setService(atlas);
        eng.setService<engine::TextRasterizer>(std::make_shared<platform::SdlTextRasterizer>());
        eng.setService<engine::AudioDevice>(std::make_shared<engine::SilentAudio>());
        auto registry = std::make_shared<engine::ComponentRegistry>();
        engine::registerEngineTypes(*registry);
        eng.setService(registry);
        eng.addSystem<engine::EventSystem>(eng);
        eng.addSystem<engine::LayoutRebuilder>();
        renderer = eng.addSystem<engine::Renderer>(eng, device);
        renderer->setEnabled(false);  // frames are rendered on purpose by the benchmark
        game::registerGame(eng);
        if (!start) return;
        eng.loadSceneNow(0);
        if (auto* gm = GameManagerData::instance()) gm->StartGame();
    }
    bool runUntilScene(int index, int maxFrames = 900, double settleSeconds = 3) {
        for (int f = 0; f < maxFrames && eng.activeSceneIndex() != index; ++f) eng.frame();
        eng.runSeconds(settleSeconds);  // transitions and the loading overlay settle
        return eng.activeSceneIndex() == index;
    }
};

}  // namespace benchgame
