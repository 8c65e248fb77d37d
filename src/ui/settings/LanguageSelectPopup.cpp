/*
 * Shows and changes the stored language. The popup keeps no selection of its own: a tap writes the
 * setting, RefreshSelected redraws the rows from it, and the popup closes.
 */
#include "ui/settings/LanguageSelectPopup.h"

#include "core/UserData.h"
#include "engine/GameObject.h"
#include "engine/layout/RegisterComponent.h"
#include "engine/render/Image.h"
#include "ui/PopupClose.h"

void LanguageSelectPopup::RefreshSelected() {
    // Undoes the shift made in OnLanguageSelected: stored -1 marks row 0, stored 2 marks row 3.
    const int selectedRow = UserData::selectedLanguageIndex() + 1;
    for (size_t i = 0; i < languageImages.size(); ++i) {
        if (!languageImages[i]) continue;
        const auto& sprite = int(i) == selectedRow ? selectedImage : deselectImage;
        // Without a sprite name the row keeps its present picture.
        if (!sprite.empty()) languageImages[i]->setSprite(sprite.name);
    }
}

void LanguageSelectPopup::OnLanguageSelected(int index) {
    // Rows outside the list cannot be stored as a choice.
    if (index < 0 || index >= int(languageImages.size())) return;
    UserData::setSelectedLanguageIndex(index - 1);
    // Must follow the store, since it reads the setting back.
    RefreshSelected();
    ClosePopup(*gameObject());
}

PD_REGISTER_COMPONENT(LanguageSelectPopup) {
    bind.field("selectedImage", &LanguageSelectPopup::selectedImage)
        .field("deselectImage", &LanguageSelectPopup::deselectImage)
        .field("languageImages", &LanguageSelectPopup::languageImages)
        .handler("OnLanguageSelected", &LanguageSelectPopup::OnLanguageSelected)
        .handler("RefreshSelected", &LanguageSelectPopup::RefreshSelected);
}
