// PhotoSlots: the ten photo and ten background slots: their lock keys in the profile store,
// which records the gallery lists, and which record a new canvas is stored in.
//
// A new canvas takes the first open slot (of the first ten) that holds nothing, so a photo
// started with "new photo" is always one the gallery shows. Only when every open slot is in
// use does it get a fresh id (currentPhotoCount, 10 and up) and go after the ten; the gallery
// lists such photos after the ten slots, so nothing the player saved is ever hidden.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ImageDecoreData.h"

namespace PhotoSlots {

constexpr int MAX_PHOTO_COUNT = 10;
constexpr const char* keynameDataLockedPhoto = "keynameDataLockedPhoto";
constexpr const char* keynameDataLockedBackground = "keynameDataLockedBackground";

// Slot imageId is locked iff the profile int "<prefix><imageId>" (default 1) is 1; id 0 never.
bool IsLocked(const std::string& prefix, int imageId);
void Unlock(const std::string& prefix, int imageId);

// The record a new canvas goes into: the first of the first ten entries that is open
// (isLocked false) and holds no placed objects; nullptr when there is none.
std::shared_ptr<ImageDecoreData> ChooseSlotForNewPhoto(const std::vector<std::shared_ptr<ImageDecoreData>>& list,
                                                       const std::function<bool(int imageId)>& isLocked);

// The records a gallery shows: the first ten, then (photos only) every stored photo past them.
std::vector<std::shared_ptr<ImageDecoreData>> ListedSlots(const std::vector<std::shared_ptr<ImageDecoreData>>& list,
                                                          bool includeExtra);

// Empties a photo: a slot of the ten keeps its record with nothing on it, a photo past them
// leaves the collection. The photos are stored and the gallery told to rebuild.
void RemovePhoto(UserDecoreData& photos, const std::shared_ptr<ImageDecoreData>& photo);

}  // namespace PhotoSlots
