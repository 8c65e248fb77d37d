/*
 * Thin access to the stored tutorial step and to the scene's live tutorial service.
 */
#include "core/TutorialProgress.h"

#include "core/DataKeyname.h"
#include "core/UserData.h"
#include "engine/Engine.h"
#include "engine/PrefStore.h"

namespace TutorialProgress {

int Current() { return UserData::currentTutorial(); }
void Set(int index) { UserData::setCurrentTutorial(index); }

void StartFreshInstall(bool battleModeOn) {
    // Tests the key itself, because an absent step reads as completed through Current().
    if (UserData::store().hasKey(DataKeyname::keynameCurrentTutorialIndex)) return;
    Set(battleModeOn ? NOT_STARTED : FIRST_STEP);
}

ITutorialSteps* Live(engine::Engine& engine) { return engine.service<ITutorialSteps>(); }

void Next(engine::Engine& engine) {
    if (auto* t = Live(engine)) t->NextTutorialStep();
}

}  // namespace TutorialProgress
