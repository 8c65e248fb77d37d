/*
 * Lets the player pick an avatar and carries the choice to the other views. A tap stores the
 * picture and its frame at once and moves the selection mark. OK only closes the popup and has the
 * profile popup and the home screen, where present, refresh their avatar.
 */
#include "ui/settings/PopupAvatar.h"

#include "core/UserData.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/layout/RegisterComponent.h"
#include "engine/ui/Button.h"
#include "services/FirebaseEventController.h"
#include "ui/HomeController.h"
#include "ui/PopupClose.h"
#include "ui/settings/AvatarPictures.h"
#include "ui/settings/PopupProfile.h"

void PopupAvatar::onEnable() {
    RefreshView();
    if (auto* fb = engine().service<FirebaseEventController>()) fb->LogEvent("popup_avatar_show");
}

void PopupAvatar::RefreshView() {
    // Clamped to the buttons, so a stored index past the end falls on the last one.
    const int selected = AvatarPictures::Clamp(UserData::selectedAvatar(), listAvatarButton.size());
    for (size_t i = 0; i < listAvatarButton.size(); ++i) {
        if (!listAvatarButton[i]) continue;
        engine::GameObject* button = listAvatarButton[i]->gameObject();
        // Buttons with fewer than three children have no mark and are skipped.
        if (button->childCount() > 2) button->child(2)->setActive(int(i) == selected);
    }
}

void PopupAvatar::OnAvatarTapped(int index) {
    const auto config = AvatarPictures::Config(engine());
    // The longer list sets the limit, so a button without an icon of its own can still be stored;
    // AvatarPictures::Show clamps the index when drawing.
    const size_t count = std::max(config.avatarIcons.size(), listAvatarButton.size());
    if (index < 0 || size_t(index) >= count) return;  // not a picture of the chooser
    UserData::setSelectedAvatar(index);
    // An empty frame list would mean a modulo by 0; with 4 frames, picture 6 gets frame 2.
    if (!config.avatarBackgrounds.empty())
        UserData::setSelectedAvatarBackground(index % int(config.avatarBackgrounds.size()));
    RefreshView();
    if (auto* fb = engine().service<FirebaseEventController>()) fb->LogEvent("profile_change_ava", "ava_id", index);
}

void PopupAvatar::OnOkTapped() {
    ClosePopup(*gameObject());
    if (auto* profile = PopupProfile::instance()) profile->RefreshAvatar();
    if (auto* home = HomeController::instance()) home->RefreshAvatar();
}

PD_REGISTER_COMPONENT(PopupAvatar) {
    bind.field("listAvatarButton", &PopupAvatar::listAvatarButton)
        .handler("OnAvatarTapped", &PopupAvatar::OnAvatarTapped)
        .handler("OnOkTapped", &PopupAvatar::OnOkTapped)
        .handler("RefreshView", &PopupAvatar::RefreshView);
}
