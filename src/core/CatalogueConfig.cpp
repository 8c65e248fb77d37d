#include "core/CatalogueConfig.h"

#include "core/UserData.h"
#include "engine/Log.h"
#include "engine/Random.h"

SpriteRef DecoreIconConfigScriptable::FindSprite(const SpriteRef& target) const {
    for (auto& icon : listIcons)
        if (icon == "ic_" + target || icon == target) return icon;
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
    const int icon = avatarIcons.empty() ? -1 : random.range(0, static_cast<int>(avatarIcons.size()));
    const int bg = avatarBackgrounds.empty() ? -1 : random.range(0, static_cast<int>(avatarBackgrounds.size()));
    return {icon, bg};
}

AvatarSpriteConfigScriptable::RandomAvatar AvatarSpriteConfigScriptable::GetRandomAvatarData(engine::Random& random) const {
    RandomAvatar out;
    auto [icon, bg] = GetRandomIndex(random);
    out.iconIndex = icon;
    out.backgroundIndex = bg;
    if (icon >= 0) out.model.icon = avatarIcons[static_cast<size_t>(icon)];
    if (bg >= 0) out.model.background = avatarBackgrounds[static_cast<size_t>(bg)];
    return out;
}

AvatarStructModel AvatarSpriteConfigScriptable::GetRandomAvatar(engine::Random& random) const {
    return GetRandomAvatarData(random).model;
}
