// CoinFlight: the coin bursts and counters of the reward popups. Five coins, 0.1 s apart,
// leave the source in a random direction, then fly to the coin counter; the first arrival
// starts the counter and the last one ends it. Coins are copies of a template, destroyed when
// they arrive. The balance is always paid before the burst starts.
#pragma once

#include <functional>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Component;
class GameObject;
class Label;
}  // namespace engine

namespace coinflight {

constexpr int kCoins = 5;

struct Burst {
    engine::Handle<engine::GameObject> coinTemplate;  // copied under `parent`
    engine::Handle<engine::GameObject> parent;
    engine::Vec3 from;                                // world position of the source
    engine::Handle<engine::GameObject> target;        // where the coins land
    std::function<void()> onFirstArrived;             // coin 0 landed
    std::function<void()> onLastArrived;              // coin 4 landed
};

// Runs as a routine of `owner`; ends one frame after the fifth coin left.
engine::Routine Fly(engine::Component& owner, Burst burst);

}  // namespace coinflight

// A label that counts from `from` up to `to`, one step every `stepSeconds` of game time.
class CoinCounter {
public:
    // Starts counting on `owner`'s delayed calls (a running count restarts).
    void Start(engine::Component& owner, engine::Handle<engine::Label> label, int from, int to, float stepSeconds = 0.03f);
    // Stops the count and shows `value`.
    void Finish(engine::Component& owner, int value);
    bool running() const { return running_; }

private:
    engine::Handle<engine::Label> label_;
    int value_ = 0, to_ = 0;
    bool running_ = false;
};
