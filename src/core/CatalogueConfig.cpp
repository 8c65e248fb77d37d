/*
 * Lookups and random draws over the catalogue data: matching an item to its icon, unlocking a
 * look's reward and picking an avatar. The three avatar methods build on one another, from indices
 * to indices with sprites to sprites alone.
 */
#include "core/CatalogueConfig.h"

#include <string_view>

#include "core/UserData.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace {
// A sprite's name: its reference without the atlas folders ("decore/sticker/star" -> "star").
std::string_view spriteName(std::string_view ref) {
    const size_t slash = ref.rfind('/');
    return slash == std::string_view::npos ? ref : ref.substr(slash + 1);
}
}  // namespace

SpriteRef DecoreIconConfigScriptable::FindSprite(const SpriteRef& target) const {
    // Icons and items live in different folders: they are matched by name.
    const std::string_view name = spriteName(target);
    for (auto& icon : listIcons) {
        const std::string_view n = spriteName(icon);
        // The length test makes it an exact match: for "star" (4), "ic_star" has 4 + 3 = 7
        // characters and fits, "ic_starfish" does not. List order decides, so an earlier "star"
        // wins over a later "ic_star".
        if ((n.size() == name.size() + 3 && n.substr(0, 3) == "ic_" && n.substr(3) == name) || n == name) return icon;
    }
    return target;
}

void PremiumDollScriptable::UnlockItem(int index) const {
    if (index < 0 || index >= static_cast<int>(rewardItems.size())) {
        engine::Log::warningf("look ", characterId, " has no reward item ", index);
        return;
    }
    const ItemInfo& item = rewardItems[static_cast<size_t>(index)];
    UserData::SetCharacterItemUnlock(item.decoreId, item.itemId, true, true);
}

std::pair<int, int> AvatarSpriteConfigScriptable::GetRandomIndex(engine::Random& random) const {
    // The upper bound is the list size and the result is used as an index, so range must exclude
    // it: 4 icons give 0 to 3.
    const int icon = avatarIcons.empty() ? -1 : random.range(0, static_cast<int>(avatarIcons.size()));
    const int bg = avatarBackgrounds.empty() ? -1 : random.range(0, static_cast<int>(avatarBackgrounds.size()));
    return {icon, bg};
}

AvatarSpriteConfigScriptable::RandomAvatar AvatarSpriteConfigScriptable::GetRandomAvatarData(engine::Random& random) const {
    RandomAvatar out;
    auto [icon, bg] = GetRandomIndex(random);
    out.iconIndex = icon;
    out.backgroundIndex = bg;
    // An index of -1 leaves that sprite reference empty, so one empty list does not affect the
    // other half.
    if (icon >= 0) out.model.icon = avatarIcons[static_cast<size_t>(icon)];
    if (bg >= 0) out.model.background = avatarBackgrounds[static_cast<size_t>(bg)];
    return out;
}

AvatarStructModel AvatarSpriteConfigScriptable::GetRandomAvatar(engine::Random& random) const {
    return GetRandomAvatarData(random).model;
}
