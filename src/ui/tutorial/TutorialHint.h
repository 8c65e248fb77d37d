// TutorialHint: the words of a tutorial hint. Shows the message in the hint's bubble and puts
// the bubble above the target when the target is in the lower half of the screen, below it
// otherwise, kept inside the screen.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

class TutorialHint : public engine::Component {
    PD_COMPONENT(TutorialHint)
public:
    std::string message;
    engine::Handle<engine::Label> messageLabel;
    engine::Handle<engine::GameObject> bubble, pointer;
    float bubbleDistance = 330;  // from the target to the bubble's centre

    void start() override;
};
