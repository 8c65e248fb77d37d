// CatalogueLoader: reads the catalogue configuration files (assets/catalogue/*.json, by resource
// name "catalogue/<File>") into their records. Each loader returns nullopt (logged with the
// resource name) when the file is missing or not a JSON object; unknown members are ignored.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/CatalogueConfig.h"

namespace engine {
class Resources;
}

struct PremiumDollsFile {
    std::vector<PremiumDollScriptable> looks;
    std::vector<int> wardrobeLooks, halloweenLooks, dailySigninLooks, giftLooks, loadingLooks;
    // The looks whose characterId is listed in ids, in list order (unknown ids skipped).
    std::vector<PremiumDollScriptable> select(const std::vector<int>& ids) const;
};

namespace CatalogueLoader {
std::optional<DollConfigScriptable> dollConfig(const engine::Resources& r);
std::optional<DecoreItemConfigScriptable> decoreConfig(const engine::Resources& r);
std::optional<DecoreIconConfigScriptable> decoreIcons(const engine::Resources& r);
std::optional<PremiumDollsFile> premiumDolls(const engine::Resources& r);
std::optional<PremiumSkinScriptable> premiumSkin(const engine::Resources& r);
std::optional<AvatarSpriteConfigScriptable> avatars(const engine::Resources& r);
std::optional<ListItemScriptable> listItemAvailable(const engine::Resources& r);
}  // namespace CatalogueLoader
