/*
 * Copies an effect template to a target's place, as a child of this component's object, and
 * switches the copy on. The named effects in the class all go through SpawnFxToTarget() with their
 * own template.
 */
#include "ui/adapt/EffectManager.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/layout/RegisterComponent.h"

engine::GameObject* EffectManager::SpawnFxToTarget(engine::GameObject* fxTemplate, engine::GameObject* target) {
    // An unset handle arrives here as null, so that effect is skipped.
    if (!fxTemplate || !target) return nullptr;
    engine::GameObject* fx = engine().instantiate(*fxTemplate, gameObject());
    const engine::Vec3 at = target->transform().position();
    fx->transform().setPosition({at.x, at.y, 0});
    // Comes after placing, so a copy of an inactive template first becomes active at its target.
    fx->setActive(true);
    return fx;
}

PD_REGISTER_COMPONENT(EffectManager) {
    bind.field("enemyTarget", &EffectManager::enemyTarget)
        .field("winnerTarget", &EffectManager::winnerTarget)
        .field("myScorePanel", &EffectManager::myScorePanel)
        .field("enemyScorePanel", &EffectManager::enemyScorePanel)
        .field("prefab_fxEnemyAppear", &EffectManager::prefab_fxEnemyAppear)
        .field("prefab_fxMyScore", &EffectManager::prefab_fxMyScore)
        .field("prefab_fxEnemyScore", &EffectManager::prefab_fxEnemyScore)
        .field("prefab_fxWinner", &EffectManager::prefab_fxWinner)
        .handler("StartFxEnemyAppear", &EffectManager::StartFxEnemyAppear)
        .handler("StartFxWinner", &EffectManager::StartFxWinner);
}
