// Scheduler: delayed and repeating calls keyed by (owner component, name).
// A call runs in the frame in which its time is reached, in due order (ties: scheduling order),
// in scaled game time unless asked for unscaled; a time scale of 0 holds scaled calls back.
// Calls of a destroyed owner are dropped. A call scheduled while calls run waits for the next frame.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/EngineSystem.h"

namespace engine {

class Engine;

class Scheduler final : public EngineSystem {
public:
    explicit Scheduler(Engine& engine) : engine_(engine) {}

    // intervalSeconds < 0: once. A repeating call with interval 0 runs once per frame.
    void schedule(Component* owner, std::string_view name, float delaySeconds, float intervalSeconds,
                  std::function<void()> fn, TimeMode mode = TimeMode::Scaled);
    void cancel(const Component* owner, std::string_view name);
    void cancelAll(const Component* owner);
    bool isPending(const Component* owner, std::string_view name) const;
    bool isPending(const Component* owner) const;
    size_t pendingCount() const;

    void onPhase(FramePhase phase) override;

private:
    struct Entry {
        Handle<Component> owner;
        uint64_t ownerId = 0;
        std::string name;
        double due = 0;
        float interval = -1;
        TimeMode mode = TimeMode::Scaled;
        std::function<void()> fn;
        uint64_t seq = 0;
        bool cancelled = false;
    };
    double now(TimeMode mode) const;
    void tick();

    Engine& engine_;
    std::vector<std::shared_ptr<Entry>> entries_;
    std::vector<std::shared_ptr<Entry>> due_;
    uint64_t nextSeq_ = 0;
};

}  // namespace engine
