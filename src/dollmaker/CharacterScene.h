// The doll maker scene (scene 1), built in code: the doll large in the upper half, tool buttons
// at its sides, the category tabs and the item grid in the lower panel, and the save questions.
#pragma once

namespace engine {
class Engine;
}

void buildCharacterScene(engine::Engine& engine);
