// AvatarPictures: the avatar pictures and frames of the catalogue (catalogue/AvatarConfig) and
// the player's chosen pair. Stored choices outside the lists are read as the nearest valid one
// (nothing is written back), so a damaged profile still shows a picture.
#pragma once

#include "core/CatalogueConfig.h"

namespace engine {
class Engine;
class Image;
}  // namespace engine

namespace AvatarPictures {

// The catalogue's lists (empty lists when the file is missing).
AvatarSpriteConfigScriptable Config(engine::Engine& engine);
// index clamped to 0..count-1 (0 for an empty list).
int Clamp(int index, size_t count);
// Shows the stored avatar and frame on the two images (either may be null).
void Show(engine::Engine& engine, engine::Image* icon, engine::Image* background);

}  // namespace AvatarPictures
