// TutorialManager: the guided tutorial of one scene. Its step configs (layout data) say which
// hint view shows at which tutorial index, next to which control; game actions move the index
// on (TutorialProgress::Next, the hints' next buttons) and the manager shows the matching hint.
// The index is the stored one (TutorialProgress): the manager keeps no copy of its own, so the
// profile and the screen always agree. A manager removes itself once the index reaches
// maxTutorialIndex; steps at or past it belong to other scenes.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "ui/tutorial/TutorialStepConfig.h"

class TutorialManager : public engine::Component {
    PD_COMPONENT_NOCLONE(TutorialManager)
public:
    static constexpr const char* kHintFolder = "Tutorial/";
    static TutorialManager* instance();

    int maxTutorialIndex = 15;
    std::vector<TutorialStepConfig> stepConfigs;
    // Where this scene wants the skip button (from the top centre of the safe area).
    engine::Vec2 skipButtonPosition{0, -70};
    static void PlaceSkipButton(engine::Vec2 anchoredPosition);

    // The tutorial index (the stored value).
    int currentTutorial() const;

    void LoadTutorial();
    void NextTutorialStep();
    void ForceNextTutorialStep();
    void SetTutorial(int step);
    void UpdateTutorial();
    void SpawnTutorial();
    void DestroyAllStepTutorial();
    void DestroyTutorial();
    void SetSkipButtonToFirst();
    void SetSkipButtonToLast();

    // The hint shown now, or nullptr.
    engine::GameObject* currentHint() const;

    void awake() override;
    void onDestroy() override;

private:
    engine::GameObject* findTarget(const std::string& path) const;
    void runEvents(std::vector<engine::PersistentCall>& calls, const char* what);
};
