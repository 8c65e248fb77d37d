// SplashController: the first scene's screen. It is drawn from the first frame (backdrop, title,
// the loading bar and a tip) and starts the game (GameManagerData::StartGame) once it has been
// on screen for kSeenSeconds, so the game manager's 5 s fallback stays a fallback. The bar fills
// over that time and then creeps on until the menu replaces the splash.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

class SplashController : public engine::Component {
    PD_COMPONENT(SplashController)
public:
    static constexpr float kSeenSeconds = 0.5f;

    engine::Handle<engine::Image> bar;  // a filled image, 0..1
    engine::Handle<engine::Label> tip;

    void start() override;
    void update() override;

private:
    float shownSeconds_ = 0;
    bool started_ = false;
};
