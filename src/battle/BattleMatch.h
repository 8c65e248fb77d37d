// BattleMatch: who the next battle is against. The versus intro draws the opponent's name and
// avatar into it and the battle screen reads them. An engine service, set by registerBattle.
#pragma once

#include <string>

#include "core/CatalogueConfig.h"

struct BattleMatch {
    std::string enemyName = "Rosie";
    AvatarStructModel enemyAvatar;
};
