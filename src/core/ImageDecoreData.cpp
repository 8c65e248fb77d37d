/*
 * Fills new photo and background collections with empty slots and copies a placed object with its
 * local transform into a record.
 */
#include "core/ImageDecoreData.h"

#include "core/ports/DecoreScene.h"
#include "engine/Transform.h"

namespace {
// Each slot is a separate object whose imageId equals its index, 0 to 9.
std::vector<std::shared_ptr<ImageDecoreData>> tenEmptySlots() {
    std::vector<std::shared_ptr<ImageDecoreData>> out;
    for (int i = 0; i < 10; ++i) out.push_back(std::make_shared<ImageDecoreData>(i));
    return out;
}
}  // namespace

void ImageDecoreItemData::SetData(const IDecoreObject& object, const engine::Transform& transform) {
    messageText = object.messageText();
    characterId = object.characterId();
    decoreId = object.decoreId();
    itemId = object.itemId();
    const engine::Vec3 p = transform.localPosition();
    // A position of -3.7 is stored as -3, while scale and rotation keep their fractions.
    posX = static_cast<int>(p.x);  // truncates toward zero
    posY = static_cast<int>(p.y);
    const engine::Vec3 s = transform.localScale();
    scaleX = s.x;
    scaleY = s.y;
    localRotation = transform.localQuaternion();
}

UserDecoreData::UserDecoreData() : listImageDatas(tenEmptySlots()) {}

UserBackgroundDecoreData::UserBackgroundDecoreData() : listBackgroundDatas(tenEmptySlots()) {}
