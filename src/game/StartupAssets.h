// StartupAssets: the files the game cannot run without (the scene layouts and every other
// layout file beside them, the catalogue files), checked before the first scene. Each problem
// names the file and what is wrong with it; the app entry shows them instead of a black screen.
#pragma once

#include <string>
#include <vector>

namespace engine {
class Resources;
}

namespace game {

std::vector<std::string> checkStartupAssets(const engine::Resources& resources);

}  // namespace game
