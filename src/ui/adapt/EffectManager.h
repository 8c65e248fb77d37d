// EffectManager: the battle's effects, made from their templates at a target's place: the
// opponent appearing, the winner, and the score effects of both sides.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

class EffectManager : public engine::Component {
    PD_COMPONENT(EffectManager)
public:
    engine::Handle<engine::GameObject> enemyTarget, winnerTarget, myScorePanel, enemyScorePanel;
    engine::Handle<engine::GameObject> prefab_fxEnemyAppear, prefab_fxMyScore, prefab_fxEnemyScore, prefab_fxWinner;

    // A copy of the template at the target's world x and y (z = 0), under the target's parent
    // canvas; nullptr when either is missing.
    engine::GameObject* SpawnFxToTarget(engine::GameObject* fxTemplate, engine::GameObject* target);
    void StartFxEnemyAppear() { SpawnFxToTarget(prefab_fxEnemyAppear.get(), enemyTarget.get()); }
    void StartFxWinner() { SpawnFxToTarget(prefab_fxWinner.get(), winnerTarget.get()); }
    engine::GameObject* SpawnPartMyFx(engine::GameObject* target) { return SpawnFxToTarget(prefab_fxMyScore.get(), target); }
    engine::GameObject* SpawnPartEnemyFx(engine::GameObject* target) {
        return SpawnFxToTarget(prefab_fxEnemyScore.get(), target);
    }
};
