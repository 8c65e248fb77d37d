// DecoreSceneBuilder: makes the decoration scene (scene 2). Its fixed tree is the layout
// Scenes/Decore (the photo canvas and capture area, top bar, tabs and pages, questions, notices,
// colour picker, flash); Build loads it (background edit drops the photo buttons from the top
// bar), fills the pages from the catalogue and the saved dolls and adds the photo preview, which
// is sized to the running canvas. Returns the controller, nullptr when the file is unusable.
#pragma once

namespace engine {
class Engine;
}  // namespace engine
class DecoreSceneController;

namespace DecoreSceneBuilder {
DecoreSceneController* Build(engine::Engine& engine);
}
