/*
 * Owns the scenes, the object trees and the engine systems, and drives them frame by frame.
 * Objects live in the active scene or in a persistent one that survives scene switches; parents
 * own their children and scenes own their roots. Destruction and scene loads requested during a
 * frame are only recorded, then carried out at its end by flushDestroyed and applyPendingScene.
 * That delay is what lets frame() hold raw component pointers while hooks run.
 */
#include "engine/Engine.h"
#include "engine/HookGuard.h"

#include <algorithm>
#include <exception>

#include "engine/Log.h"
#include "engine/MainThreadDispatcher.h"
#include "engine/MemoryPrefStore.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Routines.h"
#include "engine/Scheduler.h"
#include "engine/tween/TweenManager.h"  // tweens: the TweenManager system below

namespace engine {

namespace {
// The engine most recently constructed or stepped by frame(); with two engines alive it changes as
// they take turns.
Engine* g_current = nullptr;
}  // namespace

Engine* Engine::current() { return g_current; }

Engine::Engine(std::shared_ptr<Clock> clock)
    : clock_(std::move(clock)),
      activeScene_(std::make_unique<Scene>(-1, "Untitled")),
      persistent_(std::make_unique<Scene>(-2, "DontDestroyOnLoad")),
      dispatcher_(std::make_shared<MainThreadDispatcher>()),
      random_(std::make_shared<Random>()),
      prefs_(std::make_shared<MemoryPrefStore>()),
      resources_(std::make_shared<Resources>(std::vector<std::filesystem::path>{})) {
    lastClock_ = clock_->now();
    // Systems run in the order they are added here, within each phase.
    scheduler_ = addSystem<Scheduler>(*this);
    routines_ = addSystem<Routines>(*this);
    addSystem<TweenManager>(*this);  // tweens run after delayed calls and routines
    g_current = this;
}

Engine::~Engine() {
    // Every object goes through its destroy hooks, scene first, then the survivors.
    auto tearDown = [this](Scene& s) {
        // Each root leaves the list before its hooks run, and the emptiness test is repeated, so a
        // root created by a hook is torn down too.
        while (!s.roots_.empty()) {
            auto root = std::move(s.roots_.back());
            s.roots_.pop_back();
            destroyNow(std::move(root));
        }
    };
    tearDown(*activeScene_);
    tearDown(*persistent_);
    // Only now, because destroyNow reports each destroyed component to the systems.
    systems_.clear();
    if (g_current == this) g_current = nullptr;
}

GameObject* Engine::createObject(std::string name, GameObject* parent) {
    auto owned = std::make_unique<GameObject>(this, std::move(name));
    GameObject* raw = owned.get();
    if (parent) {
        raw->parent_ = parent;
        parent->children_.push_back(std::move(owned));
        raw->updateActiveInHierarchy(parent->activeInHierarchy_);
    } else {
        raw->scene_ = activeScene_.get();
        activeScene_->roots_.push_back(std::move(owned));
        raw->updateActiveInHierarchy(true);
    }
    return raw;
}

void Engine::destroy(GameObject* object) {
    // The mark keeps an object from being queued twice. It stays usable until the queue is
    // flushed.
    if (!object || object->pendingDestroy_) return;
    object->pendingDestroy_ = true;
    destroyQueue_.push_back(Handle<GameObject>(object));
}

void Engine::destroy(Component* component) {
    if (!component || component->destroyed_) return;
    // The component is not marked yet, so it can be queued twice; flushDestroyed skips the second
    // entry.
    destroyComponentQueue_.push_back(Handle<Component>(component));
}

void Engine::dontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    while (object->parent_) object = object->parent_;
    object->dontDestroyOnLoad_ = true;
    if (!object->scene_ || object->scene_ == persistent_.get()) return;  // detached trees keep the mark
    auto& roots = object->scene_->roots_;
    for (auto it = roots.begin(); it != roots.end(); ++it) {
        if (it->get() == object) {
            auto owned = std::move(*it);
            roots.erase(it);
            owned->scene_ = persistent_.get();
            persistent_->roots_.push_back(std::move(owned));
            return;
        }
    }
}

namespace {
// Maps the handle ids of the original tree to those of its copy. An unknown id comes back
// unchanged: with 7 mapped to 21, a handle to 7 becomes 21, while a handle to 40 outside the tree
// still leads to 40.
struct CloneMap {
    std::vector<std::pair<HandleTable::Id, HandleTable::Id>> pairs;
    HandleTable::Id operator()(HandleTable::Id from) const {
        for (auto& [a, b] : pairs)
            if (a == from) return b;
        return from;
    }
};

// Copies one object and its subtree without attaching it to a scene, noting each id pair and each
// new component for instantiate. A component that cannot be copied gets no pair, so handles to it
// keep pointing at the original.
std::unique_ptr<GameObject> cloneTree(Engine* engine, const GameObject& src, CloneMap& map,
                                      std::vector<Component*>& made) {
    auto copy = std::make_unique<GameObject>(engine, src.name());
    map.pairs.emplace_back(src.handleId(), copy->handleId());
    copy->transform().copyFrom(src.transform());
    copy->tag = src.tag;
    copy->layer = src.layer;
    if (!src.activeSelf()) copy->setActive(false);
    for (auto& c : src.components()) {
        auto cc = c->clone();
        if (!cc) {
            Log::warning(std::string("instantiate: ") + c->typeName() + " on '" + src.path() + "' cannot be copied");
            continue;
        }
        map.pairs.emplace_back(c->handleId(), cc->handleId());
        made.push_back(cc.get());
        copy->addComponent(std::move(cc));  // detached: awake waits for activation
    }
    for (auto& ch : src.children()) {
        copy->adoptChild(cloneTree(engine, *ch, map, made));
    }
    return copy;
}
}  // namespace

GameObject* Engine::instantiate(const GameObject& original, GameObject* parent) {
    CloneMap map;
    std::vector<Component*> made;
    auto copy = cloneTree(this, original, map, made);
    // Needs the finished map, since a handle may point to an object copied later than its holder.
    // It also has to come before adopt, which can activate the copy and let awake use the handles.
    for (Component* c : made) c->remapHandles(map);
    return adopt(std::move(copy), parent);
}

GameObject* Engine::adopt(std::unique_ptr<GameObject> object, GameObject* parent) {
    GameObject* raw = object.get();
    if (parent) {
        raw->parent_ = parent;
        parent->children_.push_back(std::move(object));
        // Last, once the object is linked to its parent, since activation can run hooks that look
        // at the hierarchy.
        raw->updateActiveInHierarchy(parent->activeInHierarchy_);
    } else {
        raw->scene_ = activeScene_.get();
        activeScene_->roots_.push_back(std::move(object));
        raw->updateActiveInHierarchy(true);
    }
    return raw;
}

std::unique_ptr<GameObject> Engine::createDetached(std::string name) {
    return std::make_unique<GameObject>(this, std::move(name));
}

GameObject* Engine::find(std::string_view path) const {
    // The active scene wins when both scenes hold the same path.
    if (GameObject* g = activeScene_->find(path)) return g;
    return persistent_->find(path);
}

void Engine::forEachRoot(const std::function<void(GameObject&)>& fn) const {
    // By index, because the callback may add roots; those are visited as well.
    for (size_t i = 0; i < activeScene_->roots_.size(); ++i) fn(*activeScene_->roots_[i]);
    for (size_t i = 0; i < persistent_->roots_.size(); ++i) fn(*persistent_->roots_[i]);
}

void Engine::registerScene(int buildIndex, std::string name, SceneFactory build) {
    factories_[buildIndex] = {std::move(name), std::move(build)};
}

void Engine::loadScene(int buildIndex) {
    if (!factories_.count(buildIndex)) {
        Log::error("loadScene: no scene with build index " + std::to_string(buildIndex));
        return;
    }
    // Only a request: a later call in the same frame replaces it, and frame() makes the switch.
    pendingScene_ = buildIndex;
}

void Engine::loadScene(std::string_view name) {
    for (auto& [index, entry] : factories_)
        if (entry.first == name) return loadScene(index);
    Log::error("loadScene: no scene named '" + std::string(name) + "'");
}

void Engine::loadSceneNow(int buildIndex) {
    if (!factories_.count(buildIndex)) {
        Log::error("loadScene: no scene with build index " + std::to_string(buildIndex));
        return;
    }
    if (inFrame_) {
        // The frame still walks the old scene's components: switch at the frame end instead.
        Log::error("loadSceneNow(" + std::to_string(buildIndex) + ") inside a frame; loading at the frame end");
        pendingScene_ = buildIndex;
        return;
    }
    switchScene(buildIndex);
}

void Engine::switchScene(int buildIndex) {
    auto& [name, build] = factories_.at(buildIndex);
    auto old = std::move(activeScene_);
    // The new scene is in place before the old roots go, so an object created by a destroy hook
    // lands in the new scene. The old scene itself lives until this function returns.
    activeScene_ = std::make_unique<Scene>(buildIndex, name);
    while (!old->roots_.empty()) {
        auto root = std::move(old->roots_.back());
        old->roots_.pop_back();
        destroyNow(std::move(root));
    }
    // Clears what the destroy hooks queued before the new scene is built.
    flushDestroyed();
    // A factory that throws leaves the new scene active with whatever it had made by then.
    try {
        build(*this, *activeScene_);
    } catch (const std::exception& ex) {
        Log::error("building scene '" + name + "' failed: " + ex.what());
    }
}

void Engine::applyPendingScene() {
    if (pendingScene_ < 0) return;
    const int index = pendingScene_;
    // Reset before the switch, so a load requested while the new scene is being built is kept for
    // the next frame.
    pendingScene_ = -1;
    switchScene(index);
}

void Engine::notifyComponentDisabled(Component& c) {
    for (auto& s : systems_) s->onComponentDisabled(c);
}

void Engine::runPhase(FramePhase phase) {
    // A system that throws is logged and the rest still get the phase.
    for (size_t i = 0; i < systems_.size(); ++i) {
        try {
            systems_[i]->onPhase(phase);
        } catch (const std::exception& ex) {
            Log::error(std::string("engine system threw: ") + ex.what());
        }
    }
}

// Lists enabled components in hierarchy order, parents before children; an inactive object cuts
// off its whole subtree. Pushing in reverse makes the stack pop in order: for roots A (children B,
// C) and D, it pushes D, A, then C, B, and visits A, B, C, D.
void Engine::collectComponents(std::vector<Component*>& out) const {
    out.clear();
    std::vector<const GameObject*> stack;
    auto walk = [&](const Scene& s) {
        for (auto it = s.roots_.rbegin(); it != s.roots_.rend(); ++it) stack.push_back(it->get());
        while (!stack.empty()) {
            const GameObject* o = stack.back();
            stack.pop_back();
            if (!o->activeInHierarchy_) continue;
            for (auto& c : o->components_)
                if (c->enabledCalled_ && !c->destroyed_) out.push_back(c.get());
            for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
        }
    };
    walk(*activeScene_);
    walk(*persistent_);
}

void Engine::frame() {
    g_current = this;
    inFrame_ = true;
    clock_->onFrame();
    const double now = clock_->now();
    time_.beginFrame(now - lastClock_);
    lastClock_ = now;

    dispatcher_->drain();
    runPhase(FramePhase::Input);

    // start() once, before the first update of each newly enabled component.
    auto starting = std::move(startQueue_);
    // Components queued while the hooks below run wait for the next frame, and started_ keeps them
    // out of update() until then.
    startQueue_.clear();
    for (auto& h : starting) {
        Component* c = h.get();
        // One disabled again before its turn is skipped without being marked as started.
        if (!c || c->started_ || !c->enabledCalled_ || c->destroyed_) continue;
        c->started_ = true;
        detail::runHook(c, "start", [c] { c->start(); });
    }

    // One snapshot serves both update passes, so a component enabled during them joins next frame.
    // The flags are tested again before each call because an earlier hook may have disabled the
    // component.
    collectComponents(scratch_);
    for (Component* c : scratch_)
        if (c->enabledCalled_ && c->started_ && !c->destroyed_) detail::runHook(c, "update", [c] { c->update(); });
    runPhase(FramePhase::Update);
    for (Component* c : scratch_)
        if (c->enabledCalled_ && c->started_ && !c->destroyed_) detail::runHook(c, "lateUpdate", [c] { c->lateUpdate(); });
    runPhase(FramePhase::LateUpdate);
    runPhase(FramePhase::Layout);
    runPhase(FramePhase::Render);
    runPhase(FramePhase::EndOfFrame);

    flushDestroyed();
    // inFrame_ is still set here, so loadSceneNow called by a scene factory is postponed instead
    // of switching scenes inside a switch.
    applyPendingScene();
    inFrame_ = false;
}

void Engine::runFrames(int count) {
    for (int i = 0; i < count && !quitRequested_; ++i) frame();
}

void Engine::runSeconds(double seconds) {
    // The small margin absorbs rounding in the clock. Ten steps of 0.1 add up to
    // 0.9999999999999999, which without it would cost an eleventh frame for one second. The loop
    // needs a clock that advances, or a quit request, to end.
    const double end = clock_->now() + seconds - 1e-9;
    while (clock_->now() < end && !quitRequested_) frame();
}

void Engine::flushDestroyed() {
    // Destroy hooks may destroy more; loop until nothing is queued.
    while (!destroyQueue_.empty() || !destroyComponentQueue_.empty()) {
        // Takes the batch out first, so hooks can queue more without disturbing the loop.
        auto comps = std::move(destroyComponentQueue_);
        destroyComponentQueue_.clear();
        for (auto& h : comps) {
            Component* c = h.get();
            if (!c || c->destroyed_) continue;
            GameObject* o = c->owner_;
            // Disabling comes before the mark, so onDisable runs ahead of onDestroy. A component
            // that never woke gets no onDestroy.
            o->disableComponent(c);
            c->destroyed_ = true;
            if (c->awoken_) detail::runHook(c, "onDestroy", [c] { c->onDestroy(); });
            for (auto& s : systems_) s->onComponentDestroyed(*c);
            auto& list = o->components_;
            list.erase(std::remove_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; }),
                       list.end());
        }
        auto objs = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& h : objs) {
            GameObject* o = h.get();
            // Already gone, for example when its parent came earlier in the same batch.
            if (!o) continue;
            std::unique_ptr<GameObject> owned;
            if (o->parent_) {
                owned = o->parent_->detachChild(o);
            } else if (o->scene_) {
                auto& roots = o->scene_->roots_;
                for (auto it = roots.begin(); it != roots.end(); ++it)
                    if (it->get() == o) {
                        owned = std::move(*it);
                        roots.erase(it);
                        break;
                    }
            }
            // A detached tree has neither parent nor scene, so there is nothing to take over and
            // it is left to its owner.
            if (owned) destroyNow(std::move(owned));
        }
    }
}

// Expects an object already unlinked from its parent or scene, and takes over its ownership.
void Engine::destroyNow(std::unique_ptr<GameObject> object) {
    GameObject* o = object.get();
    o->pendingDestroy_ = true;
    // Disable the whole subtree first (onDisable), then onDestroy, children first.
    o->activeSelf_ = false;
    o->updateActiveInHierarchy(false);
    std::vector<GameObject*> order;
    std::vector<GameObject*> stack{o};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        order.push_back(g);
        for (auto& ch : g->children_) stack.push_back(ch.get());
    }
    // The list holds parents before children, so walking it backwards gives children first. For P
    // with children A and B, and C under A, it reads P, B, A, C and the hooks run C, A, B, P.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        // By index: an onDestroy may add components to its own object.
        auto& comps = (*it)->components_;
        for (size_t i = 0; i < comps.size(); ++i) {
            if (comps[i]->destroyed_) continue;
            // Set before the hook, so a component that destroys itself in onDestroy is not queued
            // again.
            comps[i]->destroyed_ = true;
            Component* raw = comps[i].get();
            if (raw->awoken_) detail::runHook(raw, "onDestroy", [raw] { raw->onDestroy(); });
            for (auto& s : systems_) s->onComponentDestroyed(*raw);
        }
    }
    // Memory goes only after all hooks have run, so they can still reach the other objects of the
    // subtree.
    object.reset();
}

void Engine::sendApplicationPause(bool paused) {
    // A list of its own, not scratch_, so a call from inside a hook does not disturb the update
    // passes of frame().
    std::vector<Component*> list;
    collectComponents(list);
    for (Component* c : list) detail::runHook(c, "onApplicationPause", [c, paused] { c->onApplicationPause(paused); });
}

void Engine::sendApplicationFocus(bool focused) {
    std::vector<Component*> list;
    collectComponents(list);
    for (Component* c : list) detail::runHook(c, "onApplicationFocus", [c, focused] { c->onApplicationFocus(focused); });
}

void Engine::sendApplicationQuit() {
    std::vector<Component*> list;
    collectComponents(list);
    for (Component* c : list) detail::runHook(c, "onApplicationQuit", [c] { c->onApplicationQuit(); });
}

}  // namespace engine
