// DecoreItemFactory: builds the placed-object template (the object's picture, its two
// control panels with handles and buttons, a doll's touch area and a bubble's text field)
// and the doll picture of a saved doll. Shared by the scene and the slot miniatures.
#pragma once

#include <string>

#include "engine/Math.h"

namespace engine {
class GameObject;
}
class DecoreObject;

namespace DecoreItemFactory {

// A new placed object under parent showing sprite at its native size (a doll holder when
// sprite is empty). interactive false: no panels, touch handlers or text editing (miniatures).
DecoreObject* Create(engine::GameObject* parent, const std::string& sprite, bool interactive);

// Where a doll's picture hangs below its holder, on the canvas and in miniatures alike (the
// miniature is the same scene drawn at a third of the size, so the doll must sit the same).
constexpr float kDollPictureY = -430;
// The side of a handle on an object's panel, in canvas units.
constexpr float kHandleSize = 92;
// The box a doll's panel frames, in the holder's units.
constexpr float kDollBoxW = 560, kDollBoxH = 1100;

// The picture of saved doll characterId under holder at (0, offsetY), scale 0.9; false when
// no such doll is saved (nothing is added).
bool AddDollPicture(engine::GameObject* holder, int characterId, float offsetY);

// Makes the holder the doll box: colour (0, 0, 0, 0.0001), 1024 x 1024.
void MakeDollHolder(engine::GameObject* holder);

// Object names on the canvas and in miniatures, so a tester can tell them apart:
// "Item_<decoreId>_<itemId>" and "Doll_<characterId>".
std::string ItemName(int decoreId, int itemId);
std::string DollName(int characterId);

// Places an object: local position (x, y), scale and rotation (degrees).
void Place(engine::GameObject* obj, engine::Vec3 position, engine::Vec3 scale, float rotationDeg);

}  // namespace DecoreItemFactory
