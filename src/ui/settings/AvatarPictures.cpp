/*
 * Loads the catalogue's avatar lists and puts the player's stored choices on images.
 */
#include "ui/settings/AvatarPictures.h"

#include <algorithm>

#include "core/CatalogueLoader.h"
#include "core/UserData.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/render/Image.h"

namespace AvatarPictures {

AvatarSpriteConfigScriptable Config(engine::Engine& engine) {
    if (!engine.resources().resolve("catalogue/AvatarConfig", {".json"})) return {};
    // A file that exists but yields no value also ends as empty lists.
    return CatalogueLoader::avatars(engine.resources()).value_or(AvatarSpriteConfigScriptable{});
}

int Clamp(int index, size_t count) {
    // std::clamp needs a lower bound not above the upper one; a count of 0 would make them 0 and
    // -1.
    if (count == 0) return 0;
    return std::clamp(index, 0, int(count) - 1);
}

void Show(engine::Engine& engine, engine::Image* icon, engine::Image* background) {
    const auto config = Config(engine);
    // An empty list leaves the image as it is; a stored 9 among 6 icons shows icon 5.
    if (icon && !config.avatarIcons.empty())
        icon->setSprite(config.avatarIcons[size_t(Clamp(UserData::selectedAvatar(), config.avatarIcons.size()))]);
    if (background && !config.avatarBackgrounds.empty())
        background->setSprite(config.avatarBackgrounds[size_t(
            Clamp(UserData::selectedAvatarBackground(), config.avatarBackgrounds.size()))]);
}

}  // namespace AvatarPictures
