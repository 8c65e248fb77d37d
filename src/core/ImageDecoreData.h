// ImageDecoreItemData: one object placed in a photo or on a background.
// ImageDecoreData: one decorated photo or edited background with its placed objects.
// UserDecoreData (photos, "keyUserDecoreImageData") and UserBackgroundDecoreData (backgrounds,
// "keyUserBackgroundData") each start with ten empty slots, ids 0..9.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {
class Transform;
}
class IDecoreObject;

class ImageDecoreItemData {
public:
    std::string messageText;
    int characterId = -1;  // saved doll shown; -1 for stickers and furniture
    int decoreId = 1;
    int itemId = 0;
    int posX = 0, posY = 0;  // local position, truncated toward zero
    float scaleX = 1, scaleY = 1;
    engine::Quat localRotation;

    engine::Vec3 GetLocalPosition() const { return {static_cast<float>(posX), static_cast<float>(posY), 0}; }
    engine::Vec3 GetScale() const { return {scaleX, scaleY, 1}; }
    // Copies a placed object's fields and its local placement.
    void SetData(const IDecoreObject& object, const engine::Transform& transform);
};

class ImageDecoreData {
public:
    ImageDecoreData() = default;
    explicit ImageDecoreData(int id) : imageId(id) {}

    int imageId = 0;
    int idBackground = 0;
    engine::Color bgColor{1, 1, 1, 1};
    std::vector<ImageDecoreItemData> listImageDecoreItems;
};

struct UserDecoreData {
    UserDecoreData();
    std::vector<std::shared_ptr<ImageDecoreData>> listImageDatas;
};

struct UserBackgroundDecoreData {
    UserBackgroundDecoreData();
    std::vector<std::shared_ptr<ImageDecoreData>> listBackgroundDatas;
};
