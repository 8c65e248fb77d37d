// ErrorScreen: a plain screen built in code that tells the player why the game cannot go on
// (files it cannot start without). It needs no layout file, no sprite and no catalogue, since
// those may be what is missing; only the text renderer.
#pragma once

#include <string>
#include <vector>

namespace engine {

class Engine;
class GameObject;

GameObject* buildErrorScreen(Engine& engine, const std::string& title, const std::vector<std::string>& lines);

}  // namespace engine
