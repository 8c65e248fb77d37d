/*
 * Builds battle effects in code, without templates. SpawnFxToTarget() creates the object, places
 * it, adds the flying image if the effect is a score spark, and leaves the look of its particles
 * to configure(). How an effect ends depends on its kind: the entrance burst removes itself,
 * StartFxWinner() stops its own after 3 s, and a spark stays until the code that asked for it
 * destroys it.
 */
#include "battle/EffectManager.h"

#include "engine/layout/RegisterComponent.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/effects/ParticleBurst.h"
#include "engine/render/Image.h"

using namespace engine;

namespace {

// Each case sets just the values it cares about; the others keep the defaults of a new
// ParticleBurst, so this expects a burst that has not been configured before.
void configure(ParticleBurst& p, EffectManager::Fx fx) {
    auto& s = p.settings();
    switch (fx) {
        case EffectManager::Fx::EnemyAppear:
            s.sprite = "ui/battle/star";
            s.size = {70, 70};
            s.count = 28;
            s.lifetimeMin = 0.5f;
            s.lifetimeMax = 0.9f;
            s.speedMin = 350;
            s.speedMax = 700;
            s.rotationSpeedMin = -240;
            s.rotationSpeedMax = 240;
            s.startColor = Color::rgba8(255, 240, 160);
            s.endColor = Color{1, 0.7f, 0.9f, 0};
            // This flag is set here for the entrance alone. The winner's burst gets it later, when
            // it is stopped, and the sparks do not get it at all.
            p.setDestroyWhenDone(true);
            break;
        case EffectManager::Fx::Winner:
            s.sprite = "ui/battle/confetti";
            s.size = {44, 44};
            s.count = 22;
            // The confetti comes in waves of 22, one every 0.45 s, until StartFxWinner() stops it.
            s.repeatInterval = 0.45f;
            s.lifetimeMin = 1.0f;
            s.lifetimeMax = 1.6f;
            s.speedMin = 300;
            s.speedMax = 650;
            s.direction = 90;
            s.spread = 120;
            s.gravity = {0, -700};
            s.rotationSpeedMin = -360;
            s.rotationSpeedMax = 360;
            s.startScale = 1;
            s.endScale = 0.6f;
            s.endColor = Color{1, 1, 1, 0};
            break;
        // Both sides share one trail and differ in the start colour alone, pink for the player and
        // light blue for the opponent.
        case EffectManager::Fx::MyScore:
        case EffectManager::Fx::EnemyScore:
            s.sprite = "ui/battle/spark";
            s.size = {36, 36};
            s.count = 3;
            s.repeatInterval = 0.08f;
            s.lifetimeMin = 0.3f;
            s.lifetimeMax = 0.5f;
            s.speedMin = 30;
            s.speedMax = 90;
            s.gravity = {0, 0};
            s.startColor = fx == EffectManager::Fx::MyScore ? Color::rgba8(255, 150, 205) : Color::rgba8(150, 200, 255);
            s.endColor = Color{1, 1, 1, 0};
            break;
    }
}

}  // namespace

GameObject* EffectManager::SpawnFxToTarget(Fx fx, GameObject* target) {
    if (!target) return nullptr;
    // Indexed by the enum's value, so the order must match Fx: MyScore is 2 and picks "FxMyScore".
    // A new Fx value needs a name here as well as a case in configure().
    const char* names[] = {"FxEnemyAppear", "FxWinner", "FxMyScore", "FxEnemyScore"};
    GameObject* go = engine().createObject(names[int(fx)], gameObject());
    go->transform().setRect(true);
    go->transform().setSizeDelta({10, 10});
    const Vec3 p = target->transform().position();
    // The object hangs under the manager, not under the target, so it takes the target's world
    // position once and does not follow it afterwards.
    go->transform().setPosition({p.x, p.y, 0});
    if (fx == Fx::MyScore || fx == Fx::EnemyScore) {
        // The spark itself, which flies; its trail comes from the burst.
        auto* img = go->addComponent<Image>();
        img->setSprite("ui/battle/spark");
        img->setRaycastTarget(false);
        // Replaces the 10 x 10 size set above, which would make the spark's image too small.
        go->transform().setSizeDelta({64, 64});
    }
    auto* burst = go->addComponent<ParticleBurst>();
    configure(*burst, fx);
    return go;
}

void EffectManager::StartFxEnemyAppear() { SpawnFxToTarget(Fx::EnemyAppear, enemyTarget.get()); }

void EffectManager::StartFxWinner() {
    if (GameObject* fx = SpawnFxToTarget(Fx::Winner, winnerTarget.get()))
        invoke("StopWinnerFx", 3.0f, [h = Handle<GameObject>(fx)] {
            if (h)
                if (auto* b = h->getComponent<ParticleBurst>()) {
                    b->stop();
                    // Set together with the stop, so that the object goes away once the burst has
                    // finished.
                    b->setDestroyWhenDone(true);
                }
        });
}

PD_REGISTER_COMPONENT(EffectManager) {
    bind
        .field("enemyTarget", &EffectManager::enemyTarget)
        .field("winnerTarget", &EffectManager::winnerTarget)
        .field("myScorePanel", &EffectManager::myScorePanel)
        .field("enemyScorePanel", &EffectManager::enemyScorePanel);
}
