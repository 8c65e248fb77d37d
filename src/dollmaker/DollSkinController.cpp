#include "dollmaker/DollSkinController.h"

#include <algorithm>

#include "core/DollDecoreData.h"
#include "core/GameManagerData.h"
#include "core/Saturating.h"
#include "core/UserData.h"
#include "dollmaker/DollDecoreController.h"
#include "dollmaker/DollImage.h"
#include "dollmaker/DollNamePopup.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/layout/RegisterComponent.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "services/FirebaseEventController.h"
#include "ui/AnimationPopup.h"
#include "ads/IAdController.h"
#include "ui/MainButtonBridge.h"

using engine::Color;

namespace {
DollSkinController* g_instance = nullptr;
constexpr int kCategories = 21;
bool neverEmpty(int c) { return c == 0 || c == 1 || c == 3 || c == 4 || c == 5; }
}  // namespace

int DollSkinController::MAX_FREE_RANDOM_COUNT = 3;

DollSkinController* DollSkinController::instance() { return g_instance; }

void DollSkinController::awake() { g_instance = this; }

void DollSkinController::onDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

void DollSkinController::logEvent(const char* name) {
    if (auto* fb = engine().service<FirebaseEventController>()) fb->LogEvent(name);
}

int DollSkinController::openTab() const { return decoreController ? decoreController->lastDecoreIndex : -1; }

bool DollSkinController::undoEnabled() const { return decoreHistory.size() > 1; }

void DollSkinController::refreshUndo() {
    if (undoButton) undoButton->setInteractable(undoEnabled());
}

// --- loading ---------------------------------------------------------------------------------

void DollSkinController::start() {
    auto* gm = GameManagerData::instance();
    isTryData = gm && gm->isTryingWardrobe;
    if (isTryData) hasChangeData = true;
    if (isBattle || !gm) {
        data = std::make_shared<DollDecoreData>();
    } else {
        data = gm->selectedCharacter();
        if (!data) {
            data = std::make_shared<DollDecoreData>();
            gm->SetSelectedCharacter(data);
        }
    }
    if (data->characterId == -1) {
        data->characterId = Saturating::add(UserData::currentCharacterIdCount(), 1);
        data->characterName = "character" + std::to_string(data->characterId);
        hasChangeData = true;
        // A new doll starts with brown hair rather than the untinted art.
        if (data->hairR == 1 && data->hairG == 1 && data->hairB == 1) data->SetHairColor(DollImage::defaultHairColor());
    }
    listItemIdSelected = data->listSelectedItemId;
    listItemIdSelected.resize(kCategories, -1);
    if (characterImage) characterImage->ChangeHairColor({data->hairR, data->hairG, data->hairB, 1});
    PushHistory();
    UpdateSkinWithData();
    refreshUndo();
    UpdateViewRandomFreeCount();
}

// --- single changes ----------------------------------------------------------------------------

void DollSkinController::ChangeDecoreItem(int decoreId, int itemId) {
    if (decoreId < 0 || decoreId >= kCategories) return;
    hasChangeData = true;
    if (decoreId == 0) RefreshColorCurrentArm(itemId);
    listItemIdSelected[decoreId] = itemId;
    if (characterImage) characterImage->ChangeSpriteItem(listItemIdSelected, decoreId);
}

void DollSkinController::PushHistory() {
    Color c{1, 1, 1, 1};
    if (data) c = {data->hairR, data->hairG, data->hairB, 1};
    decoreHistory.emplace_back(listItemIdSelected, c);
    refreshUndo();
}

void DollSkinController::OnUndoDecore() {
    if (decoreHistory.empty()) return;
    const int tab = openTab();
    const int before = tab >= 0 && tab < kCategories ? listItemIdSelected[tab] : -1;
    auto entry = std::move(decoreHistory.back());
    decoreHistory.pop_back();
    listItemIdSelected = std::move(entry.first);
    listItemIdSelected.resize(kCategories, -1);
    UpdateSkinWithData();
    if (data) data->SetHairColor(entry.second);
    if (characterImage) characterImage->ChangeHairColor(entry.second);
    if (tab >= 0 && tab < kCategories && listItemIdSelected[tab] != before && decoreController)
        decoreController->RefreshCurrentPage();
    logEvent("doll_undo");
    refreshUndo();
}

void DollSkinController::ChangeHairColor(Color color) {
    PushHistory();
    hasChangeData = true;
    if (data) data->SetHairColor(color);
    if (characterImage) characterImage->ChangeHairColor(color);
}

void DollSkinController::ClearSkinDecore() {
    PushHistory();
    hasChangeData = true;
    listItemIdSelected = DollDecoreData::GetDefaultListItems();
    listItemIdSelected.resize(kCategories, -1);
    if (data) data->SetHairColor(DollImage::defaultHairColor());
    ChangeHairColor(DollImage::defaultHairColor());
    UpdateSkinWithData();
    HideArm();
    if (decoreController) decoreController->RefreshCurrentPage();
    logEvent("doll_delete");
}

void DollSkinController::OnLayerOrderTapped() {
    PushHistory();
    const int tab = openTab();
    if (characterImage)
        if (auto* l = characterImage->layer(tab)) l->gameObject()->setAsLastSibling();
}

// --- arms and whole looks -------------------------------------------------------------------------

void DollSkinController::HideArm() {
    if (characterImage) characterImage->ShowDefaultArm(listItemIdSelected.empty() ? 0 : listItemIdSelected[0]);
}

void DollSkinController::GenerateArm(int skinIndex, const std::string& armName) {
    if (!characterImage) return;
    characterImage->GenerateArm(skinIndex, armName);
    characterImage->RefreshColorCurrentArm(skinIndex);
}

void DollSkinController::RefreshColorCurrentArm(int skinIndex) {
    if (characterImage) characterImage->RefreshColorCurrentArm(skinIndex);
}

void DollSkinController::RefreshArmColor() {
    if (characterImage) characterImage->RefreshArmColor();
}

void DollSkinController::UpdateSkinWithData() {
    for (int c = 0; c < kCategories; ++c)
        if (neverEmpty(c) && listItemIdSelected[c] == -1) listItemIdSelected[c] = 0;
    if (characterImage) characterImage->UpdateSkinWithData(listItemIdSelected);
}

// --- random looks ---------------------------------------------------------------------------------

void DollSkinController::OnRandomSkin() {
    const int free = UserData::randomFreeCount();
    if (free > 0) {
        UserData::setRandomFreeCount(free - 1);
        RandomRoutine();
        UpdateViewRandomFreeCount();
        return;
    }
    engine::Handle<DollSkinController> self(this);
    adController(engine()).ShowVideo("character_random", "random", [self] {
        if (!self) return;
        UserData::setRandomFreeCount(MAX_FREE_RANDOM_COUNT);
        self->UpdateViewRandomFreeCount();
        UserData::setQuestCountAds(UserData::questCountAds() + 1);
    });
}

void DollSkinController::UpdateViewRandomFreeCount() {
    const int free = UserData::randomFreeCount();
    if (txtRandomFreeCount) {
        txtRandomFreeCount->setText(std::to_string(free));
        txtRandomFreeCount->gameObject()->setActive(free > 0);
    }
    if (objRandomAdImage) objRandomAdImage->setActive(free <= 0);
}

void DollSkinController::RandomRoutine() {
    PushHistory();
    const auto& art = *DollArtSet::shared(engine().resources());
    std::vector<int> sel = DollDecoreData::GetDefaultListItems();
    sel.resize(kCategories, -1);
    const std::vector<int> defaults = sel;
    sel[0] = listItemIdSelected[0];

    // Candidates: the player's unlocked items, joined with the items everyone may use.
    std::vector<std::vector<int>> candidates(kCategories);
    auto* gm = GameManagerData::instance();
    size_t unlockedLists = 0;
    if (gm) {
        const auto& unlocked = gm->userItem().listUnlockedItems;
        unlockedLists = unlocked.size();
        for (size_t c = 0; c < unlocked.size() && c < candidates.size(); ++c)
            for (auto& info : unlocked[c].listItemsInfo) candidates[c].push_back(info.itemId);
    }
    const auto& avail = art.listAvailableItems;
    const bool skinHasFirstAvailable =
        !avail.empty() && !avail[0].empty() &&
        std::find(candidates[0].begin(), candidates[0].end(), avail[0][0]) != candidates[0].end();
    if (!skinHasFirstAvailable)
        for (size_t c = 1; c < unlockedLists && c < avail.size() && c < candidates.size(); ++c)
            candidates[c].insert(candidates[c].end(), avail[c].begin(), avail[c].end());

    auto& rnd = engine().random();
    for (int c = 1; c < kCategories; ++c) {
        const int n = int(candidates[c].size());
        if (n == 0) continue;
        const int m = (defaults[c] != 0 && c != 7 && c != 9) ? 2 * n : n;
        const int r = rnd.range(0, m);
        if (r < n) sel[c] = candidates[c][r];
    }
    for (int c = 1; c < kCategories; ++c) {
        if (sel[c] > 0 && !UserData::IsCharacterItemUnlock(c, sel[c])) {
            if (c < int(avail.size()) && !avail[c].empty())
                sel[c] = avail[c][rnd.range(0, int(avail[c].size()))];
            engine::Log::info(std::to_string(c) + " - " + std::to_string(sel[c]));
        }
    }
    sel[6] = -1;
    if (sel[9] <= 0) sel[9] = 1;
    if (sel[7] <= 0) sel[7] = 1;

    const int tab = openTab();
    const int before = tab >= 0 && tab < kCategories ? listItemIdSelected[tab] : -1;
    listItemIdSelected = sel;
    UpdateSkinWithData();
    invoke("RefreshArmColor", 0.03f, [this] { RefreshArmColor(); });
    if (tab >= 0 && tab < kCategories && listItemIdSelected[tab] != before && decoreController)
        decoreController->RefreshCurrentPage();
    hasChangeData = true;
    logEvent("doll_random");
}

// --- saving and leaving ---------------------------------------------------------------------------

void DollSkinController::SaveDecoreData(const std::string& name) {
    if (!data) return;
    if (!name.empty()) data->characterName = name;
    data->listSelectedItemId = listItemIdSelected;
    if (characterImage) data->SetHairColor(characterImage->GetHairColor());
    if (auto* gm = GameManagerData::instance()) gm->SaveNewCharacter(data);
}

void DollSkinController::SaveCurrentCharacter() {
    if (hasChangeData) UserData::setQuestCountAddDoll(UserData::questCountAddDoll() + 1);
    ApplyDataToCurrent();
    logEvent("doll_save");
}

void DollSkinController::OnSaveTapped() {
    if (objPopupSave && objPopupSave->gameObject()->activeSelf()) objPopupSave->OnHide();
    if (isTryData && objPopupSaveTryDoll) {
        objPopupSaveTryDoll->setActive(true);
        return;
    }
    DollNamePopup::Show(gameObject(), data ? data->characterId : -1);
}

void DollSkinController::SaveWithName(const std::string& name) {
    if (hasChangeData) UserData::setQuestCountAddDoll(UserData::questCountAddDoll() + 1);
    SaveDecoreData(name);
    logEvent("doll_save");
    if (auto action = std::move(actionShowPopupAfterSave)) {
        actionShowPopupAfterSave = nullptr;
        hasChangeData = false;
        action();
        return;
    }
    LoadImageDecoreScreen();
}

void DollSkinController::LoadImageDecoreScreen() {
    if (data) UserData::setSelectedCharacterId(data->characterId);
    if (auto* gm = GameManagerData::instance()) {
        gm->isTryingWardrobe = false;
        gm->selectedDecoreTab = 0;
        gm->showSaveNoti = true;
        gm->LoadToScene(2, 1);
    }
}

void DollSkinController::ApplyDataToCurrent() {
    SaveDecoreData("");
    if (auto* gm = GameManagerData::instance()) {
        gm->isTryingWardrobe = false;
        gm->selectedDecoreTab = 0;
        gm->showSaveNoti = true;
        gm->LoadToScene(2, 1);
    }
}

void DollSkinController::ApplyTryData() {
    SaveCharacter();
    if (auto* gm = GameManagerData::instance()) gm->LoadToScene(2, 1);
}

void DollSkinController::SaveCharacter() {
    auto* gm = GameManagerData::instance();
    if (!gm || !data) return;
    if (auto doll = gm->GetCharacterDataWithId(UserData::selectedCharacterId())) {
        data->listSelectedItemId = listItemIdSelected;
        doll->CopySkin(*data);
    }
    gm->SaveData();
    gm->isTryingWardrobe = false;
}

void DollSkinController::CreateNewDoll() {
    engine::Handle<DollSkinController> self(this);
    adController(engine()).ShowVideo("popup_save_try_doll", "create_new_doll", [self] {
        if (!self || !self->data) return;
        UserData::setSelectedCharacterId(self->data->characterId);
        self->ApplyDataToCurrent();
        UserData::setQuestCountAds(UserData::questCountAds() + 1);
    });
}

void DollSkinController::openFeature(std::function<void()> action) {
    if (!hasChangeData) {
        action();
        return;
    }
    actionShowPopupAfterSave = std::move(action);
    if (objPopupFeatureSave) objPopupFeatureSave->setActive(true);
}

void DollSkinController::OnWardrobeTapped() {
    openFeature([] { MainButtonBridge::OpenWardrobe(); });
}
void DollSkinController::OnQuestTapped() {
    openFeature([] { MainButtonBridge::OpenQuest(); });
}
void DollSkinController::OnGalleryTapped() {
    openFeature([] { MainButtonBridge::OpenGallery(); });
}

void DollSkinController::OnFeatureShowAfterSave(bool saveData) {
    auto action = std::move(actionShowPopupAfterSave);
    actionShowPopupAfterSave = nullptr;
    if (!saveData) {
        if (action) action();
        return;
    }
    if (hasChangeData) UserData::setQuestCountAddDoll(UserData::questCountAddDoll() + 1);
    auto* gm = GameManagerData::instance();
    bool wasSaved = false;
    if (gm && data) {
        const auto& list = gm->userData().listCharacters;
        wasSaved = std::find(list.begin(), list.end(), data) != list.end();
    }
    SaveDecoreData("");
    if (wasSaved && gm) gm->isTryingWardrobe = false;
    if (action) action();
    hasChangeData = false;
}

void DollSkinController::OnCancelOpenFeature() { actionShowPopupAfterSave = nullptr; }

void DollSkinController::OnBackToHomeTapped() {
    if (hasChangeData && objPopupSave)
        objPopupSave->gameObject()->setActive(true);
    else
        LoadImageScene();
}

void DollSkinController::LoadImageScene() {
    if (auto* gm = GameManagerData::instance()) {
        gm->isTryingWardrobe = false;
        gm->LoadData();
        gm->selectedDecoreTab = 0;
        gm->LoadToScene(2, 1);
    }
}

void DollSkinController::OnBackTapped() {
    if (!objPopupSave) return;
    if (objPopupSave->gameObject()->activeSelf())
        objPopupSave->OnHide();
    else
        objPopupSave->gameObject()->setActive(true);
}

void DollSkinController::OnSwitchDecore() {
    if (decoreController) decoreController->Refresh();
}

void DollSkinController::OnPreviewTapped() { logEvent("doll_preview"); }

PD_REGISTER_COMPONENT(DollSkinController) {
    bind.field("isBattle", &DollSkinController::isBattle)
        .field("characterImage", &DollSkinController::characterImage)
        .field("decoreController", &DollSkinController::decoreController)
        .field("undoButton", &DollSkinController::undoButton)
        .field("objPopupSave", &DollSkinController::objPopupSave)
        .field("objPopupFeatureSave", &DollSkinController::objPopupFeatureSave)
        .field("objPopupSaveTryDoll", &DollSkinController::objPopupSaveTryDoll)
        .field("objRandomAdImage", &DollSkinController::objRandomAdImage)
        .field("txtRandomFreeCount", &DollSkinController::txtRandomFreeCount)
        .handler("OnUndoDecore", &DollSkinController::OnUndoDecore)
        .handler("OnRandomSkin", &DollSkinController::OnRandomSkin)
        .handler("ClearSkinDecore", &DollSkinController::ClearSkinDecore)
        .handler("OnLayerOrderTapped", &DollSkinController::OnLayerOrderTapped)
        .handler("SaveCurrentCharacter", &DollSkinController::SaveCurrentCharacter)
        .handler("OnSaveTapped", &DollSkinController::OnSaveTapped)
        .handler("OnBackToHomeTapped", &DollSkinController::OnBackToHomeTapped)
        .handler("OnBackTapped", &DollSkinController::OnBackTapped)
        .handler("LoadImageScene", &DollSkinController::LoadImageScene)
        .handler("OnFeatureShowAfterSave", &DollSkinController::OnFeatureShowAfterSave)
        .handler("OnCancelOpenFeature", &DollSkinController::OnCancelOpenFeature)
        .handler("OnWardrobeTapped", &DollSkinController::OnWardrobeTapped)
        .handler("OnQuestTapped", &DollSkinController::OnQuestTapped)
        .handler("OnGalleryTapped", &DollSkinController::OnGalleryTapped)
        .handler("ApplyTryData", &DollSkinController::ApplyTryData)
        .handler("CreateNewDoll", &DollSkinController::CreateNewDoll)
        .handler("OnPreviewTapped", &DollSkinController::OnPreviewTapped);
}
