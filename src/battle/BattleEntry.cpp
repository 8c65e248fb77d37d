/*
 * Turns a tap into a battle start, handing the drawn name to the intro or else loading the screen
 * directly.
 */
#include "battle/BattleEntry.h"

#include "battle/AINameGenerator.h"
#include "battle/StartLevelAnimation.h"
#include "core/GameManagerData.h"
#include "core/ScreenType.h"
#include "engine/Engine.h"

bool StartBattleFromHome(engine::Engine& engine) {
    auto* intro = StartLevelAnimation::Get(engine);
    if (intro && intro->isRunning()) return false;
    // Drawn after the check above, so an ignored tap draws no name.
    const std::string enemy = AINameGenerator::GetRandomName(engine);
    if (intro && intro->ShowStartLevelAnimation("Battle", enemy)) return true;
    if (auto* gm = GameManagerData::instance()) gm->LoadToScene(ScreenType::battle, 1);
    return true;
}
