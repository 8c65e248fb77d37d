// TutorialProgress: the guided tutorial's step number, kept in one place: the profile value
// "keynameCurrentTutorialIndex". Everything that asks "which step" or "is it over" reads it
// here, so the stored index and what the screens believe can never disagree.
//   -1        first play not started (fresh install with battle mode on)
//   0 .. 16   a running step (16 is the last)
//   17        the main menu was reached during the tutorial: finished
//   19        finished (also a profile from before the tutorial existed)
// Game code advances it through the tutorial service (ITutorialSteps) so the live tutorial
// redraws its hints; without a live tutorial those calls do nothing.
#pragma once

namespace engine {
class Engine;
}

namespace TutorialProgress {

constexpr int NOT_STARTED = -1;
constexpr int FIRST_STEP = 0;
constexpr int PHOTO_PERMISSION_STEP = 12;
constexpr int LAST_STEP = 16;
constexpr int MENU_REACHED = 17;
constexpr int COMPLETED = 19;

int Current();
void Set(int index);
// 17, 19 and anything above the last step read as finished.
constexpr bool IsFinished(int index) { return index > LAST_STEP; }
inline bool IsFinished() { return IsFinished(Current()); }
// A step 0..16 is running.
constexpr bool IsRunning(int index) { return index >= FIRST_STEP && index <= LAST_STEP; }
inline bool IsRunning() { return IsRunning(Current()); }
// A fresh install (no stored index) starts at -1 with battle mode on, else at 0.
void StartFreshInstall(bool battleModeOn);

}  // namespace TutorialProgress

// The live tutorial as game code sees it (the tutorial manager of the scene installs it).
class ITutorialSteps {
public:
    virtual ~ITutorialSteps() = default;
    // One step on, except before the first play (-1).
    virtual void NextTutorialStep() = 0;
    virtual void ForceNextTutorialStep() = 0;
    virtual void SetTutorial(int step) = 0;
    virtual void UpdateTutorial() = 0;
    // Removes every hint of the scene (a photo being captured must not show them).
    virtual void DestroyAllStepTutorial() = 0;
};

namespace TutorialProgress {
// The engine's tutorial service, or nullptr when no tutorial runs in this scene.
ITutorialSteps* Live(engine::Engine& engine);
// Shorthands for game actions that advance the tutorial: nothing happens without a live one.
void Next(engine::Engine& engine);
}  // namespace TutorialProgress
