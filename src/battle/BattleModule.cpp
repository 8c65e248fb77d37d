/*
 * Sets up the shared opponent record and builds the battle screen's objects from a layout.
 */
#include "battle/BattleModule.h"

#include "battle/BattleMatch.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/layout/LayoutLoader.h"

void registerBattle(engine::Engine& engine) {
    // An existing record is kept, so a repeated call does not lose its opponent.
    if (!engine.service<BattleMatch>()) engine.setService(std::make_shared<BattleMatch>());
}

bool buildBattleScene(engine::Engine& engine) {
    const engine::LayoutResult r = engine::loadLayout(engine, "Scenes/Battle");
    if (!r.root) engine::Log::error("battle: layout Scenes/Battle could not be built");
    return r.root != nullptr;
}
