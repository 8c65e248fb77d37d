// DecoreSceneBuilder: builds the decoration scene (scene 2): the photo canvas (background,
// capture area, placed objects) under the scene controls (top bar, catalogue tabs and pages,
// photo and background slots), its questions, notices, colour picker and flash.
// registerDecoration() adds the scene factory for build index 2 and the component types.
#pragma once

namespace engine {
class Engine;
class ComponentRegistry;
}  // namespace engine
class DecoreSceneController;

namespace DecoreSceneBuilder {
DecoreSceneController* Build(engine::Engine& engine);
}

void registerDecorationComponents(engine::ComponentRegistry& registry);
void registerDecoration(engine::Engine& engine);
