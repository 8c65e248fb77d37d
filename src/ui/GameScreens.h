// Builders of the screens made in code: the popup hub under the persistent game manager and the
// root canvas the code-built scenes share. The main menu is a layout file (Scenes/Main).
#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

// The hub's canvas with one CachePopup slot per line of Popups/manifest, under parent (the game
// manager).
engine::GameObject* buildPopupHub(engine::Engine& engine, engine::GameObject* parent);
// A root canvas laid out for phones and tablets (reference 1080 x 1920).
engine::GameObject* makeScreenCanvas(engine::Engine& engine, const char* name, int sortingOrder = 0);
