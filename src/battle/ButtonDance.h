// ButtonDance: one falling dance icon. It falls from above the dance area to below it in one of
// `stepCount` lanes over `movingDuration`, dimmed; from `movingDuration` - 1.5 s it can be
// tapped (full colour) until `movingDuration` - 0.6 s, when it disappears. A tap in that window
// scores and removes it; earlier taps do nothing.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

class ButtonDance : public engine::Component {
    PD_COMPONENT(ButtonDance)
public:
    engine::Handle<engine::Button> btnDance;
    engine::Handle<engine::Image> iconDance;
    float movingDuration = 3.0f;
    float boundVertical = 200;
    int stepCount = 6;
    bool isCanTap = false;

    void OnDanceTapped();
    void start() override;
    void remapHandles(const std::function<engine::HandleTable::Id(engine::HandleTable::Id)>& map) override;

private:
    void stopFalling();
};
