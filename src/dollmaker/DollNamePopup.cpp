/*
 * Takes a typed name for one doll from opening to storing. Each time the popup is enabled,
 * refreshNames picks the doll and collects the other dolls' names, and every edit is checked
 * against that list. StartSaving checks once more, then passes the name to the skin controller in
 * the doll maker or writes it into the doll and saves. Saving and cancelling both end in close().
 */
#include "dollmaker/DollNamePopup.h"

#include "core/DollDecoreData.h"
#include "core/GameManagerData.h"
#include "core/ScreenType.h"
#include "dollmaker/DollSkinController.h"
#include "dollmaker/PopupLoader.h"
#include "dollmaker/TabScrollDoll.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/layout/RegisterComponent.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextField.h"

using namespace engine;

bool DollNamePopup::inDollMaker() const { return engine().activeSceneIndex() == ScreenType::character; }

// The callback stores the id that refreshNames looks up outside the doll maker; inside it the id
// is not used.
DollNamePopup* DollNamePopup::Show(GameObject* anyObject, int characterId) {
    return PopupLoader::Open<DollNamePopup>(anyObject, kLayout, [characterId](DollNamePopup& p) { p.characterId = characterId; });
}

void DollNamePopup::awake() {
    if (auto* field = inputName.get()) {
        // The listener holds a handle, so an edit reported after the popup is gone does nothing.
        Handle<DollNamePopup> self(this);
        field->onValueChanged.addListener([self](const std::string&) {
            if (auto* p = self.get()) p->CheckStatusName();
        });
    }
}

void DollNamePopup::refreshNames() {
    listCharacterNames.clear();
    last = nullptr;
    auto* gm = GameManagerData::instance();
    if (!gm) return;
    if (inDollMaker()) {
        if (auto* s = DollSkinController::instance()) last = s->characterData();
        // Without a doll from the controller, the selected one is named.
        if (!last) last = gm->selectedCharacter();
    } else {
        last = gm->GetCharacterDataWithId(characterId);
    }
    for (auto& d : gm->userData().listCharacters) {
        // Compares ids as well as pointers, so another copy of the same doll doesn't make its own
        // name count as taken.
        if (!d || d == last || (last && d->characterId == last->characterId)) continue;
        listCharacterNames.push_back(d->characterName);
    }
}

void DollNamePopup::onEnable() {
    refreshNames();
    if (txtStatus) txtStatus->setText("");
    if (btnSave) btnSave->setInteractable(true);
    if (inputName) inputName->setText(last ? last->characterName : "", false);
    // Judges the starting name at once, so the warning and the button are right before the first
    // edit.
    CheckStatusName();
}

DollNameRules::Verdict DollNamePopup::verdict() const {
    const std::string typed = inputName ? inputName->text() : "";
    // An empty field is allowed only in the doll maker; a rename needs a name.
    return DollNameRules::Check(typed, listCharacterNames, inDollMaker());
}

void DollNamePopup::CheckStatusName() {
    const auto v = verdict();
    if (txtStatus) txtStatus->setText(DollNameRules::WarningText(v.status));
    if (btnSave) btnSave->setInteractable(v.accepted());
}

void DollNamePopup::StartSaving() {
    // Checks the text again and doesn't rely on the button state, since the layout can call this
    // handler directly.
    const auto v = verdict();
    if (!v.accepted()) {
        CheckStatusName();
        return;
    }
    if (inDollMaker()) {
        if (auto* s = DollSkinController::instance()) s->SaveWithName(v.name);
        close();
        return;
    }
    auto* gm = GameManagerData::instance();
    if (gm && last) {
        // Only the name changes here. It must be set before SaveData and before the list is
        // rebuilt, or both would use the old one.
        last->characterName = v.name;
        gm->SaveData();
        if (auto* list = TabScrollDoll::instance()) list->LoadListCharacters();
    }
    close();
}

void DollNamePopup::OnCloseTapped() { close(); }

void DollNamePopup::close() {
    if (inputName) inputName->deactivateInputField();
    PopupLoader::Close(gameObject());
}

PD_REGISTER_COMPONENT(DollNamePopup) {
    bind.field("inputName", &DollNamePopup::inputName)
        .field("txtStatus", &DollNamePopup::txtStatus)
        .field("btnSave", &DollNamePopup::btnSave)
        .handler("CheckStatusName", &DollNamePopup::CheckStatusName)
        .handler("StartSaving", &DollNamePopup::StartSaving)
        .handler("OnCloseTapped", &DollNamePopup::OnCloseTapped);
}
