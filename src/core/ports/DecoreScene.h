// What the game core needs from the decoration scene: its controller (save, notes, the view
// holding the placed objects) and each placed object's saved fields. The decoration scene's
// components implement these; the core never includes decoration code.
#pragma once

#include <string>

#include "engine/Math.h"

namespace engine {
class GameObject;
}

// A placed object (doll, sticker, bubble, furniture) as the photo record sees it.
class IDecoreObject {
public:
    virtual ~IDecoreObject() = default;
    virtual std::string messageText() const = 0;
    virtual int characterId() const = 0;  // -1 for everything that is not a doll
    virtual int decoreId() const = 0;
    virtual int itemId() const = 0;
};

// The decoration scene controller. current() is the live one (set by the controller while it
// exists), or nullptr outside the decoration scene.
class IDecoreScene {
public:
    virtual ~IDecoreScene() = default;
    virtual void SaveData() = 0;
    virtual void ShowSaveFailedNoti() = 0;
    virtual void ShowSavedNoti() = 0;
    virtual void HideSavedNoti() = 0;
    virtual void setHasChangeData(bool changed) = 0;
    virtual int selectedBackgroundId() const = 0;
    // The view under which the placed objects live; may be nullptr.
    virtual engine::GameObject* decoreView() const = 0;
    // Colours the photo's plain background (the free colour panel).
    virtual void ChangeBackgroundColor(engine::Color color) = 0;

    static IDecoreScene*& current() {
        static IDecoreScene* scene = nullptr;
        return scene;
    }
};
