/*
 * Shows the hints that match the stored tutorial index and removes those that no longer do. A
 * change of step first writes TutorialProgress, then UpdateTutorial() reads it back and either
 * calls SpawnTutorial() or, at maxTutorialIndex, removes the hints and the manager. g_manager is
 * the live manager of the scene, and the ITutorialSteps service reaches it through a forwarder.
 * Each step config holds the handle of its own hint, which tells whether it is showing.
 */
#include "ui/tutorial/TutorialManager.h"

#include <exception>

#include "core/GameManagerData.h"
#include "core/ScreenType.h"
#include "core/TutorialProgress.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/layout/PersistentCallBinding.h"
#include "engine/layout/RegisterComponent.h"
#include "engine/render/Canvas.h"
#include "services/FirebaseEventController.h"
#include "ui/MainPopupBridge.h"
#include "ui/CachePopup.h"

namespace {

TutorialManager* g_manager = nullptr;

// The ITutorialSteps service points at the live manager (none between scenes).
struct TutorialForwarder : ITutorialSteps {
    void NextTutorialStep() override {
        if (g_manager) g_manager->NextTutorialStep();
    }
    void ForceNextTutorialStep() override {
        if (g_manager) g_manager->ForceNextTutorialStep();
    }
    void SetTutorial(int step) override {
        if (g_manager) g_manager->SetTutorial(step);
    }
    void UpdateTutorial() override {
        if (g_manager) g_manager->UpdateTutorial();
    }
    void DestroyAllStepTutorial() override {
        if (g_manager) g_manager->DestroyAllStepTutorial();
    }
};

FirebaseEventController* analytics(engine::Engine& e) { return e.service<FirebaseEventController>(); }

// Returns the outermost canvas object above o, or o itself if it is the only one; null when there
// is none.
engine::GameObject* rootCanvasObject(engine::GameObject* o) {
    engine::GameObject* found = nullptr;
    for (; o; o = o->parent())
        if (o->getComponent<engine::Canvas>()) found = o;
    return found;
}

void logProgress(engine::Engine& e, int index) {
    if (auto* fb = analytics(e)) fb->LogEvent("tutorial_progress", "tutorial_step", std::to_string(index));
}

}  // namespace

TutorialManager* TutorialManager::instance() { return g_manager; }

int TutorialManager::currentTutorial() const { return TutorialProgress::Current(); }

void TutorialManager::awake() {
    if (g_manager && g_manager != this) engine::Log::warning("TutorialManager: a second manager replaces the first");
    g_manager = this;
    // Registered once and kept for later managers, since the forwarder looks up g_manager at each
    // call.
    if (!engine().service<ITutorialSteps>()) engine().setService<ITutorialSteps>(std::make_shared<TutorialForwarder>());
    PlaceSkipButton(skipButtonPosition);
    // The short delay puts the first hint after awake(), so the work there does not depend on
    // targets being ready.
    invoke("LoadTutorial", 0.03f, [this] { LoadTutorial(); });
}

void TutorialManager::PlaceSkipButton(engine::Vec2 anchoredPosition) {
    auto* gm = GameManagerData::instance();
    engine::GameObject* holder = gm ? gm->goButtonSkipTutorial.get() : nullptr;
    if (!holder) return;
    // The first child is moved if there is one, otherwise the holder itself.
    engine::GameObject* button = holder->childCount() > 0 ? holder->child(0) : holder;
    button->transform().setAnchoredPosition(anchoredPosition);
}

void TutorialManager::onDestroy() {
    // A replaced manager may be destroyed after the new one has taken over, so it must not clear
    // the new pointer.
    if (g_manager == this) g_manager = nullptr;
}

void TutorialManager::LoadTutorial() {
    int index = currentTutorial();
    if (index >= maxTutorialIndex) {
        DestroyTutorial();
        return;
    }
    // Only the decoration scene turns "not started" into the first step; other scenes leave the
    // stored value alone.
    if (index == TutorialProgress::NOT_STARTED && engine().activeSceneIndex() == ScreenType::decore) {
        TutorialProgress::Set(TutorialProgress::FIRST_STEP);
        // The local copy must follow the stored value, or the progress event below would be
        // missed.
        index = TutorialProgress::FIRST_STEP;
        auto* gm = GameManagerData::instance();
        if (gm && !gm->isEnableBattle)
            if (auto* fb = analytics(engine())) fb->LogEvent(FirebaseEventController::EventTutorialBegin);
    }
    SpawnTutorial();
    // Later steps are logged by UpdateTutorial() when the index changes, so loading a scene in the
    // middle of the tutorial does not log them again.
    if (index == TutorialProgress::FIRST_STEP) logProgress(engine(), index);
}

void TutorialManager::NextTutorialStep() {
    // Stray taps before the first play cannot start the tutorial.
    if (currentTutorial() == TutorialProgress::NOT_STARTED) return;
    ForceNextTutorialStep();
}

// Moves on even from "not started", which NextTutorialStep() refuses.
void TutorialManager::ForceNextTutorialStep() {
    const int index = currentTutorial();
    // Tested before the index moves, so completion is logged on leaving the last step, not on
    // reaching it.
    if (index == TutorialProgress::LAST_STEP)
        if (auto* fb = analytics(engine())) fb->LogEvent(FirebaseEventController::EventTutorialComplete);
    TutorialProgress::Set(index + 1);
    UpdateTutorial();
}

// Accepts any step, backwards too; the update then swaps the hints to match.
void TutorialManager::SetTutorial(int step) {
    TutorialProgress::Set(step);
    UpdateTutorial();
}

void TutorialManager::UpdateTutorial() {
    const int index = currentTutorial();
    if (index < maxTutorialIndex) {
        logProgress(engine(), index);
        SpawnTutorial();
    } else {
        // The hints must go first: they may hang on another object's canvas, so removing the
        // manager alone would leave them on screen.
        DestroyAllStepTutorial();
        DestroyTutorial();
    }
}

engine::GameObject* TutorialManager::findTarget(const std::string& path) const {
    if (path.empty()) return nullptr;
    // Paths are written from the scene's root object, as the driver shows them. A last part
    // ending in '*' is the first active child whose name starts with the rest (cells made at
    // run time, "DollCell_*").
    if (path.back() != '*') return engine().find(path);
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return nullptr;
    engine::GameObject* parent = engine().find(std::string_view(path).substr(0, slash));
    if (!parent) return nullptr;
    // For "Root/List/DollCell_*" the slash is at 9 and the size is 20, so this takes 9 characters
    // from position 10: "DollCell_". A bare "*" after the slash gives an empty prefix, which
    // matches the first active child.
    const std::string prefix = path.substr(slash + 1, path.size() - slash - 2);
    for (size_t i = 0; i < parent->childCount(); ++i) {
        engine::GameObject* c = parent->child(i);
        if (c->activeSelf() && c->name().rfind(prefix, 0) == 0) return c;
    }
    return nullptr;
}

// Catches only std::exception and logs it under the given name; calls in the list after the
// failing one may not have run.
void TutorialManager::runEvents(std::vector<engine::PersistentCall>& calls, const char* what) {
    // A failing step event must not stop the tutorial.
    try {
        engine::invokeAll(calls, *gameObject());
    } catch (const std::exception& e) {
        engine::Log::warning(std::string("TutorialManager: ") + what + " failed: " + e.what());
    }
}

// Makes the hints agree with the stored index in one pass over all steps. Several steps may share
// an index and show together. Events run in list order, so a step listed before the one being left
// starts before that one ends.
void TutorialManager::SpawnTutorial() {
    // Hidden until the new hint is in place; BlurResize shows the button again when its zoom ends.
    if (auto* gm = GameManagerData::instance()) gm->DisplayButtonSkip(false);
    const int index = currentTutorial();
    for (auto& step : stepConfigs) {
        if (step.stepIndex == index) {
            // A hint already showing is kept rather than built twice, but the start events below
            // run again on each call.
            if (!step.goCurrentTutorial) {
                engine::GameObject* target = findTarget(step.targetTransform);
                if (!target && !step.targetTransform.empty())
                    engine::Log::warning("TutorialManager: step " + std::to_string(index) + ": no target " +
                                         step.targetTransform);
                // Hints go on the target's canvas, above everything on it: the lists and masks
                // around a target must neither move nor clip its hint.
                engine::GameObject* parent = target ? rootCanvasObject(target) : gameObject();
                engine::LayoutResult hint = engine::loadLayout(engine(), kHintFolder + step.filename, parent);
                if (hint.root) {
                    step.goCurrentTutorial = hint.root;
                    // Set in world space, because the hint's parent is the canvas and not the
                    // target's own parent.
                    if (target) hint.root->transform().setPosition(target->transform().position());
                }
            }
            // Runs even when the hint's layout could not be built, so the step's actions still
            // happen.
            runEvents(step.actionStarted, "a step's start event");
        } else if (step.goCurrentTutorial) {
            // Only a step whose hint was showing gets its end event; the reset keeps it from
            // running again on the next pass.
            engine().destroy(step.goCurrentTutorial.get());
            step.goCurrentTutorial.reset();
            runEvents(step.actionCompleted, "a step's end event");
        }
    }
}

// Removes the hints without running their end events, unlike a normal change of step.
void TutorialManager::DestroyAllStepTutorial() {
    for (auto& step : stepConfigs)
        if (step.goCurrentTutorial) {
            engine().destroy(step.goCurrentTutorial.get());
            step.goCurrentTutorial.reset();
        }
    if (auto* gm = GameManagerData::instance()) gm->DisplayButtonSkip(false);
}

void TutorialManager::DestroyTutorial() {
    // Cleared at once, so forwarded calls stop reaching this manager whenever the engine carries
    // out the destruction.
    if (g_manager == this) g_manager = nullptr;
    engine().destroy(this);
}

// Gives the first in list order when several hints are showing.
engine::GameObject* TutorialManager::currentHint() const {
    for (auto& step : stepConfigs)
        if (step.goCurrentTutorial) return step.goCurrentTutorial.get();
    return nullptr;
}

void TutorialManager::SetSkipButtonToFirst() {
    auto* gm = GameManagerData::instance();
    if (gm && gm->goButtonSkipTutorial) gm->goButtonSkipTutorial->setSiblingIndex(0);
}

void TutorialManager::SetSkipButtonToLast() {
    auto* gm = GameManagerData::instance();
    auto* hub = MainPopupBridge::instance();
    CachePopup* confirmation = hub ? hub->Slot("PopupSkipTutorial") : nullptr;
    if (!gm || !gm->goButtonSkipTutorial || !confirmation) return;
    const int slot = confirmation->gameObject()->siblingIndex();
    // With the popup at index 5 the button goes to 4 and so stays before it in sibling order;
    // index 0 is the floor. This relies on both having the same parent.
    gm->goButtonSkipTutorial->setSiblingIndex(slot > 0 ? slot - 1 : 0);
}

PD_REGISTER_COMPONENT(TutorialManager) {
    bind.field("maxTutorialIndex", &TutorialManager::maxTutorialIndex)
        .field("skipButtonPosition", &TutorialManager::skipButtonPosition)
        .custom("stepConfigs",
                [](TutorialManager& m, const nlohmann::json& v, const engine::BindContext& ctx) {
                    if (!v.is_array()) return false;
                    bool ok = true;
                    for (auto& s : v) {
                        // An entry that is not an object stops the reading; steps already added
                        // stay in the list.
                        if (!s.is_object()) return false;
                        TutorialStepConfig step;
                        step.stepIndex = s.value("stepIndex", 0);
                        step.targetTransform = s.value("targetTransform", "");
                        step.filename = s.value("filename", "");
                        if (s.contains("actionStarted"))
                            ok = engine::readPersistentCalls(s["actionStarted"], step.actionStarted, ctx) && ok;
                        if (s.contains("actionCompleted"))
                            ok = engine::readPersistentCalls(s["actionCompleted"], step.actionCompleted, ctx) && ok;
                        // The step is kept even if some of its calls could not be read; only the
                        // returned result reports that.
                        m.stepConfigs.push_back(std::move(step));
                    }
                    return ok;
                })
        .handler("NextTutorialStep", &TutorialManager::NextTutorialStep)
        .handler("ForceNextTutorialStep", &TutorialManager::ForceNextTutorialStep)
        .handler("SetTutorial", &TutorialManager::SetTutorial)
        .handler("UpdateTutorial", &TutorialManager::UpdateTutorial)
        .handler("DestroyAllStepTutorial", &TutorialManager::DestroyAllStepTutorial)
        .handler("SetSkipButtonToFirst", &TutorialManager::SetSkipButtonToFirst)
        .handler("SetSkipButtonToLast", &TutorialManager::SetSkipButtonToLast);
}
