// EffectManager: the battle's particle effects. Each effect is a short-lived object under the
// manager (so it draws above the dolls) placed at a target's world x and y: the opponent's
// entrance, the winner's celebration, and the sparks that fly from a worn part to the score.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

class EffectManager : public engine::Component {
    PD_COMPONENT_NOCLONE(EffectManager)
public:
    enum class Fx { EnemyAppear, Winner, MyScore, EnemyScore };

    engine::Handle<engine::GameObject> enemyTarget, winnerTarget, myScorePanel, enemyScorePanel;

    // A new effect at the target's world x and y (z = 0); nullptr without a target.
    engine::GameObject* SpawnFxToTarget(Fx fx, engine::GameObject* target);
    void StartFxEnemyAppear();
    void StartFxWinner();
    // A spark for a worn part of the player's or the opponent's doll; it lives until destroyed.
    engine::GameObject* SpawnPartMyFx(engine::GameObject* target) { return SpawnFxToTarget(Fx::MyScore, target); }
    engine::GameObject* SpawnPartEnemyFx(engine::GameObject* target) { return SpawnFxToTarget(Fx::EnemyScore, target); }
};
