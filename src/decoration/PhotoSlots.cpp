/*
 * Decides which photo records are open, free or listed, and empties or drops them. Lock state is
 * one int per slot in the profile store. The records are shared pointers, so one chosen or listed
 * here is the same object the collection holds, and a change to it shows in both.
 */
#include "decoration/PhotoSlots.h"

#include <algorithm>

#include "core/CollectionStore.h"
#include "core/DataKeyname.h"
#include "core/UserData.h"
#include "engine/PrefStore.h"

namespace PhotoSlots {

bool IsLocked(const std::string& prefix, int imageId) {
    if (imageId == 0) return false;
    return UserData::store().getInt(prefix + std::to_string(imageId), 1) == 1;
}

void Unlock(const std::string& prefix, int imageId) { UserData::store().setInt(prefix + std::to_string(imageId), 0); }

std::shared_ptr<ImageDecoreData> ChooseSlotForNewPhoto(const std::vector<std::shared_ptr<ImageDecoreData>>& list,
                                                       const std::function<bool(int)>& isLocked) {
    // With 12 stored photos n is 10, so entries 10 and 11 are passed over even when they are
    // empty.
    const size_t n = std::min(list.size(), size_t(MAX_PHOTO_COUNT));
    for (size_t i = 0; i < n; ++i) {
        const auto& p = list[i];
        if (!p || !p->listImageDecoreItems.empty()) continue;
        if (isLocked && isLocked(p->imageId)) continue;
        return p;
    }
    return nullptr;
}

std::vector<std::shared_ptr<ImageDecoreData>> ListedSlots(const std::vector<std::shared_ptr<ImageDecoreData>>& list,
                                                          bool includeExtra) {
    std::vector<std::shared_ptr<ImageDecoreData>> out;
    for (size_t i = 0; i < list.size(); ++i) {
        if (i >= size_t(MAX_PHOTO_COUNT) && !includeExtra) break;
        if (list[i]) out.push_back(list[i]);
    }
    return out;
}

void RemovePhoto(UserDecoreData& photos, const std::shared_ptr<ImageDecoreData>& photo) {
    if (!photo) return;
    auto& list = photos.listImageDatas;
    // The id picks the branch, while the erase below matches the record by pointer. Id 9 is
    // emptied in place; id 10 leaves the list.
    if (photo->imageId >= MAX_PHOTO_COUNT) {
        list.erase(std::remove(list.begin(), list.end(), photo), list.end());
    } else {
        photo->listImageDecoreItems.clear();
        photo->idBackground = 0;
        photo->bgColor = engine::Color::white();
    }
    CollectionStore::save(UserData::store(), DataKeyname::keyUserDecoreImageData, photos);
    UserData::setHasNewImageData(true);
}

}  // namespace PhotoSlots
