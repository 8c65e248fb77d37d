// PhotoPermissionPopup: shown when the player refused the gallery permission: says why no
// picture was saved and where to allow it, with a button that opens the game's page in the
// system settings.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

class PhotoPermissionPopup : public engine::Component {
    PD_COMPONENT_NOCLONE(PhotoPermissionPopup)
public:
    static constexpr const char* kSettingsUrl = "app-settings:";

    engine::Handle<engine::Label> txtMessage;
    engine::Handle<engine::GameObject> Content;

    // "Unable to Screenshot." and where to allow the permission, for that product name.
    static std::string Message(const std::string& productName);

    void OnSettingsTapped();
    void awake() override;
    void onEnable() override;
};
