/*
 * Fills in the permission message and fits the content when it wakes, logs each time it is
 * enabled, and on the button asks the platform to open the settings page.
 */
#include "ui/PhotoPermissionPopup.h"

#include "core/DollUtilities.h"
#include "core/GameManagerData.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/layout/RegisterComponent.h"
#include "engine/render/Label.h"
#include "platform_api/UrlOpener.h"
#include "services/FirebaseEventController.h"

std::string PhotoPermissionPopup::Message(const std::string& productName) {
    // The name goes in as given: "Doll" yields "Go to Settings > Doll, then allow the Photos
    // permission" on the second line.
    return "Unable to Screenshot.\r\nGo to Settings > " + productName + ", then allow the Photos permission";
}

void PhotoPermissionPopup::awake() {
    if (auto* l = txtMessage.get()) l->setText(Message(DollUtilities::kProductName));
    if (auto* gm = GameManagerData::instance()) gm->OnResize(Content.get(), 0.9f);
}

void PhotoPermissionPopup::onEnable() {
    // Logged on enable and not in awake, so a popup that is reused counts again each time it is
    // switched on.
    if (auto* fb = engine().service<FirebaseEventController>()) fb->LogEvent("show_popup_permission_photos");
}

void PhotoPermissionPopup::OnSettingsTapped() {
    // A desktop or a phone without such a page simply has nothing opened.
    if (auto* opener = engine().service<platform::UrlOpener>()) {
        if (!opener->openUrl(kSettingsUrl)) engine::Log::info("photo permission: the settings page could not be opened");
    }
    // Counts the tap itself, whether or not the page could be opened.
    if (auto* fb = engine().service<FirebaseEventController>()) fb->LogEvent("open_setting_photos_tapped");
}

PD_REGISTER_COMPONENT(PhotoPermissionPopup) {
    bind.field("txtMessage", &PhotoPermissionPopup::txtMessage)
        .field("Content", &PhotoPermissionPopup::Content)
        .handler("OnSettingsTapped", &PhotoPermissionPopup::OnSettingsTapped);
}
