// DecoreSceneBuilder: makes the decoration scene (scene 2). Its fixed tree is the layout
// Scenes/Decore (the photo canvas and capture area, top bar, tabs and pages, questions, notices,
// colour picker, flash); Build loads it (background edit drops the photo buttons from the top
// bar), fills the pages from the catalogue and the saved dolls and adds the photo preview, which
// is sized to the running canvas. Returns the controller, nullptr when the file is unusable.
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
