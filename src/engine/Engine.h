// Engine: the world of one running game: scenes and their objects, the frame loop, time,
// systems (scheduler, routines, tweens, input, layout, rendering) and services (preferences,
// resources, random, dispatcher, audio...).
//
// Frame order (Engine::frame):
//   1. time advances (clock step)          5. Update systems: delayed calls, routines, tweens
//   2. main-thread dispatcher drains        6. lateUpdate() of every component, LateUpdate systems
//   3. Input systems                        7. Layout systems, Render systems
//   4. start() of new components, update() 8. EndOfFrame systems, deferred destroys, scene load
// Main thread only, except dispatcher().enqueue().
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/EngineSystem.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"

namespace engine {

class Scheduler;
class Routines;
class MainThreadDispatcher;
class Random;
class PrefStore;
class Resources;
class TweenManager;  // tweens: see tween/TweenManager.h

using SceneFactory = std::function<void(Engine&, Scene&)>;

class Engine {
public:
    explicit Engine(std::shared_ptr<Clock> clock = std::make_shared<SimulatedClock>());
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine whose frame is running, or the most recently created one.
    static Engine* current();

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Clock& clock() { return *clock_; }

    // --- objects -------------------------------------------------------------
    // A new active object under parent, or a root of the active scene.
    GameObject* createObject(std::string name, GameObject* parent = nullptr);
    // Deferred: the object (and its children) go at the end of the frame.
    void destroy(GameObject* object);
    void destroy(Component* component);
    // Moves a root into the persistent scene that survives scene loads.
    void dontDestroyOnLoad(GameObject* object);
    // A deep copy of original under parent (nullptr: a root of the active scene). Handles that
    // pointed inside the original tree point inside the copy.
    GameObject* instantiate(const GameObject& original, GameObject* parent = nullptr);
    // Builders (layouts, instantiate) make a tree off-scene, then adopt it: awake() and onEnable()
    // run only when the adopted tree becomes active.
    std::unique_ptr<GameObject> createDetached(std::string name);
    GameObject* adopt(std::unique_ptr<GameObject> object, GameObject* parent = nullptr);
    // "Root/child/..." in the active scene, then in the persistent scene.
    GameObject* find(std::string_view path) const;
    template <class T>
    T* findObjectOfType(bool includeInactive = false) const {
        T* found = nullptr;
        forEachRoot([&](GameObject& r) {
            if (!found) found = r.getComponentInChildren<T>(includeInactive);
        });
        return found;
    }
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        forEachRoot([&](GameObject& r) {
            auto v = r.getComponentsInChildren<T>(includeInactive);
            out.insert(out.end(), v.begin(), v.end());
        });
        return out;
    }
    // Every root: the active scene's, then the persistent scene's.
    void forEachRoot(const std::function<void(GameObject&)>& fn) const;

    // --- scenes ----------------------------------------------------------------
    void registerScene(int buildIndex, std::string name, SceneFactory build);
    bool hasScene(int buildIndex) const { return factories_.count(buildIndex) > 0; }
    // Deferred to the end of the frame. An unknown index is logged and ignored.
    void loadScene(int buildIndex);
    void loadScene(std::string_view name);
    // Loads a scene at once (start-up and tests). Not meant for inside a frame: there it is
    // logged as an error and waits for the frame end like loadScene().
    void loadSceneNow(int buildIndex);
    Scene* activeScene() const { return activeScene_.get(); }
    Scene& persistentScene() { return *persistent_; }
    int activeSceneIndex() const { return activeScene_ ? activeScene_->buildIndex() : -1; }
    int pendingSceneIndex() const { return pendingScene_; }

    // --- the loop ----------------------------------------------------------------
    void frame();
    void runFrames(int count);
    void runSeconds(double seconds);  // frames until the clock has moved this far
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    // Target frame rate hint for the window loop (the game asks for 60).
    void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    int targetFrameRate() const { return targetFrameRate_; }

    // --- application notifications reach every component -----------------------
    void sendApplicationPause(bool paused);
    void sendApplicationFocus(bool focused);
    void sendApplicationQuit();

    // --- systems -------------------------------------------------------------------
    template <class T, class... Args>
    T* addSystem(Args&&... args) {
        auto s = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = s.get();
        systems_.push_back(std::move(s));
        systemIndex_[std::type_index(typeid(T))] = raw;
        return raw;
    }
    template <class T>
    T* system() const {
        auto it = systemIndex_.find(std::type_index(typeid(T)));
        return it == systemIndex_.end() ? nullptr : static_cast<T*>(it->second);
    }
    Scheduler& scheduler() { return *scheduler_; }
    Routines& routines() { return *routines_; }
    // Tweens: the TweenManager system (defined in tween/TweenManager.cpp).
    TweenManager& tweens();

    // --- services --------------------------------------------------------------------
    MainThreadDispatcher& dispatcher() { return *dispatcher_; }
    // For worker threads that may answer after the engine is gone: the queue stays valid.
    std::shared_ptr<MainThreadDispatcher> dispatcherShared() const { return dispatcher_; }
    Random& random() { return *random_; }
    PrefStore& prefs() { return *prefs_; }
    void setPrefs(std::shared_ptr<PrefStore> store) { prefs_ = std::move(store); }
    Resources& resources() { return *resources_; }
    void setResources(std::shared_ptr<Resources> r) { resources_ = std::move(r); }
    // Any other service by type (audio, gallery, ads network...). nullptr when not set.
    template <class T>
    T* service() const {
        auto it = services_.find(std::type_index(typeid(T)));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
    }
    // The same service as a shared owner, for objects that outlive a frame (worker threads).
    template <class T>
    std::shared_ptr<T> serviceShared() const {
        auto it = services_.find(std::type_index(typeid(T)));
        return it == services_.end() ? nullptr : std::shared_ptr<T>(it->second, static_cast<T*>(it->second.get()));
    }
    template <class T>
    void setService(std::shared_ptr<T> s) {
        services_[std::type_index(typeid(T))] = std::shared_ptr<void>(s, s.get());
    }

    // Internal: called by GameObject when components change state.
    void notifyComponentDisabled(Component& c);
    void registerForStart(Component* c) { startQueue_.push_back(Handle<Component>(c)); }

private:
    void runPhase(FramePhase phase);
    void collectComponents(std::vector<Component*>& out) const;
    void flushDestroyed();
    void destroyNow(std::unique_ptr<GameObject> object);
    void applyPendingScene();
    void switchScene(int buildIndex);

    std::shared_ptr<Clock> clock_;
    Time time_;
    double lastClock_ = 0;
    std::unique_ptr<Scene> activeScene_;
    std::unique_ptr<Scene> persistent_;
    std::map<int, std::pair<std::string, SceneFactory>> factories_;
    int pendingScene_ = -1;
    bool inFrame_ = false;
    bool quitRequested_ = false;
    int targetFrameRate_ = 60;

    std::vector<std::unique_ptr<EngineSystem>> systems_;
    std::unordered_map<std::type_index, EngineSystem*> systemIndex_;
    Scheduler* scheduler_ = nullptr;
    Routines* routines_ = nullptr;

    std::shared_ptr<MainThreadDispatcher> dispatcher_;
    std::shared_ptr<Random> random_;
    std::shared_ptr<PrefStore> prefs_;
    std::shared_ptr<Resources> resources_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> services_;

    std::vector<Handle<GameObject>> destroyQueue_;
    std::vector<Handle<Component>> destroyComponentQueue_;
    std::vector<Handle<Component>> startQueue_;
    std::vector<Component*> scratch_;
};

}  // namespace engine
