// buildUiDemo: the developer gallery (`paperdoll --demo ui`): one screen with every UI element
// in its states (buttons normal / pressed / disabled, toggles, slider, text fields, a scrolling
// grid, a snapping page list, labels, image types, a mask, a faded canvas group), built into
// the active scene on a 1080x1920 reference canvas. Returns the canvas object.
#pragma once

namespace engine {

class Engine;
class GameObject;

GameObject* buildUiDemo(Engine& engine);

}  // namespace engine
