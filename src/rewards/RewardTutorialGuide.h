// RewardTutorialGuide: a reward popup's own hint during the guided tutorial: a pointer that
// follows one control of the popup (the quest row to claim, the deal given for free) and a
// bubble with the words and, where the step needs one, its own button. It never blocks the
// popup's taps: the pointed control works as usual.
#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace engine {
class Engine;
class Label;
}

class RewardTutorialGuide : public engine::Component {
    PD_COMPONENT(RewardTutorialGuide)
public:
    engine::Handle<engine::GameObject> pointer, bubble, button;
    engine::Handle<engine::Label> message, buttonText;
    // The bubble sits this far below the pointed control (above it in the lower third).
    float bubbleDistance = 250;

    // Shows the hint at target (none: the bubble alone, in the middle); a button caption shows
    // the button, whose tap runs onButton.
    void Show(engine::GameObject* target, const std::string& text, const std::string& buttonCaption = "");
    void Hide();
    bool shown() const;
    void OnButtonTapped();

    std::function<void()> onButton;

    void lateUpdate() override;

private:
    void follow();
    engine::Handle<engine::GameObject> target_;
};

namespace rewards {
// The guided tutorial's steps that reward popups run themselves.
inline constexpr int TUTORIAL_QUEST_CLAIM_STEP = 14;  // the quest popup: claim a quest
inline constexpr int TUTORIAL_STORE_GIFT_STEP = 16;   // the store: one deal as a gift (last step)
// Moves the guided tutorial one step on through the live tutorial, or, when no tutorial runs
// in this scene, in the stored index itself, so the tutorial never waits on a hint it cannot
// show. Nothing before the first play or once it is over.
void AdvanceTutorial(engine::Engine& engine);
}  // namespace rewards
