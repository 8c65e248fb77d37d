// Driver requests about the devices around the game: what the sound device was asked to play
// ("sounds") and the screen's safe area ("safe-area"). Answers as in Driver.h.
#pragma once

#include <nlohmann/json.hpp>

namespace engine {

class Engine;

nlohmann::json driverSounds(Engine& engine, const nlohmann::json& request);
nlohmann::json driverSafeArea(Engine& engine, const nlohmann::json& request);

}  // namespace engine
