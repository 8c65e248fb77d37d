// AdPolicyFactory: how the bootstrap makes the game's ad policy once the remote
// configuration's dependency check has ended. The ad layer registers one as the engine
// service AdPolicyFactory (its `create` builds the policy and registers it as the engine's ad
// services); without one no ad is shown and no ad reward is granted (adController()'s answer
// before a policy exists).
#pragma once

#include <functional>

namespace engine {
class Engine;
}

struct AdPolicyFactory {
    std::function<void(engine::Engine&)> create;
};
