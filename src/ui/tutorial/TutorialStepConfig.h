// TutorialStepConfig: one step of a scene's guided tutorial, as the scene layout lists it.
// The target is a path in the running scenes, looked up when the step shows (catalogue cells
// and doll cells are made after the layout is loaded).
#pragma once

#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/ui/PersistentCall.h"

namespace engine {
class GameObject;
}

struct TutorialStepConfig {
    int stepIndex = 0;
    std::string targetTransform;  // path of the control the hint belongs to
    std::string filename;         // hint view resource: "Tutorial/" + filename
    std::vector<engine::PersistentCall> actionStarted;    // run when the step is shown
    std::vector<engine::PersistentCall> actionCompleted;  // run when its hint is removed
    engine::Handle<engine::GameObject> goCurrentTutorial;  // the created hint
};
