// DecorePartAnimation: reveals one side's score after the submit. The worn clothing parts pulse
// group by group, a spark flies from each along a curve to the score label, and the label
// counts up (one point every 0.02 s of game time). A part is worn when its doll layer shows; a
// group is available when one of its parts is worn.
//
// The parts are anchor objects of the layout (listParts1..3). Their doll layers are given as
// categories of `characterImage` (listCategories1..3, parallel to the parts) because the doll
// builds its layers when it wakes; a category of -1 means the part always counts as worn.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class DollImage;
class EffectManager;
namespace engine {
class GameObject;
class Image;
class Label;
}  // namespace engine

class DecorePartAnimation : public engine::Component {
    PD_COMPONENT_NOCLONE(DecorePartAnimation)
public:
    static constexpr float kCountStepSeconds = 0.02f;

    bool isPlayer = true;
    engine::Handle<EffectManager> effectManager;
    engine::Handle<engine::Label> textScore;
    engine::Handle<DollImage> characterImage;
    std::vector<engine::Handle<engine::GameObject>> listParts1, listParts2, listParts3;
    std::vector<int> listCategories1, listCategories2, listCategories3;

    // Number of available groups, 0..3.
    int GetCountPartAvailable() const;
    bool IsGroupAvailable(int group) const;  // group 1..3

    // Reveal group 1, 2 or 3 and count the label up to score; each ends when its reveal has.
    engine::Routine StartAnimation1(int score) { return AnimationAppear(1, score); }
    engine::Routine StartAnimation2(int score) { return AnimationAppear(2, score); }
    engine::Routine StartAnimation3(int score) { return AnimationAppear(3, score); }
    // Pulses the label and counts it up to score (never down).
    engine::Routine UpdateScoreText(int score);

    // The label's number (0 when it holds none).
    int LabelValue() const;

private:
    struct Part {
        engine::GameObject* anchor;
        engine::Image* image;  // nullptr: always worn
    };
    std::vector<Part> parts(int group) const;
    static bool worn(const Part& p);
    engine::Routine AnimationAppear(int group, int score);
};
