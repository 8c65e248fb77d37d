// The game core plus the screens' layouts: the engine's and the game's component types, the
// source assets as resources, a silent recording sound device and the sound controller.
#pragma once

#include "core/CoreFixture.h"
#include "engine/Audio.h"
#include "engine/Resources.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/layout/EngineTypes.h"
#include "engine/render/Screen.h"
#include "game/GameModule.h"

class HomeFixture : public CoreFixture {
protected:
    void SetUp() override {
        engine::Screen::reset();
        CoreFixture::SetUp();
        prepare();
    }
    void TearDown() override {
        CoreFixture::TearDown();
        engine::Screen::reset();
    }
    // Also after makeEngine(): the services a game engine gets from the app.
    void prepare() {
        const std::filesystem::path assets = PD_SOURCE_ASSETS;
        eng->setResources(std::make_shared<engine::Resources>(std::vector<std::filesystem::path>{
            assets / "layouts", assets / "text", assets / "catalogue", assets}));
        auto registry = std::make_shared<engine::ComponentRegistry>();
        engine::registerEngineTypes(*registry);
        eng->setService(registry);
        audio = std::make_shared<engine::SilentAudio>();
        eng->setService<engine::AudioDevice>(audio);
        game::registerGame(*eng, {});
    }
    std::vector<int> played() const {
        std::vector<int> out;
        for (auto& p : audio->played()) out.push_back(p.index);
        return out;
    }

    std::shared_ptr<engine::SilentAudio> audio;
};
