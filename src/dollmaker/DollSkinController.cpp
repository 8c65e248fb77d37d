/*
 * Holds the doll being edited and carries out the edits, undo and redo, random looks, category
 * locks and the ways of saving or leaving. Worn items live in listItemIdSelected and reach data
 * only on saving, while colours are written to data at once. start must run first: it fills both,
 * sizes the item list to kCategories and records the first history entry. Code that edits calls
 * PushHistory before its change, because an entry is the state to return to. hasChangeData decides
 * whether leaving asks about saving, and actionShowPopupAfterSave holds a feature waiting for that
 * answer.
 */
#include "dollmaker/DollSkinController.h"

#include <algorithm>

#include "core/DollCategoryRules.h"
#include "core/DollDecoreData.h"
#include "core/GameManagerData.h"
#include "core/Saturating.h"
#include "core/TutorialProgress.h"
#include "core/UserData.h"
#include "dollmaker/DollDecoreController.h"
#include "dollmaker/DollImage.h"
#include "dollmaker/DollNamePopup.h"
#include "dollmaker/RandomLocks.h"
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
// The controller that woke last; null when that one has been destroyed.
DollSkinController* g_instance = nullptr;
constexpr int kCategories = kDollItemTypeCount;
}  // namespace

// What a watched ad refills the free random looks to, not an amount it adds.
int DollSkinController::MAX_FREE_RANDOM_COUNT = 3;

DollSkinController* DollSkinController::instance() { return g_instance; }

void DollSkinController::awake() { g_instance = this; }

void DollSkinController::onDestroy() {
    // A newer controller may already have replaced this one; its registration must survive the
    // older one's destruction.
    if (g_instance == this) g_instance = nullptr;
}

void DollSkinController::logEvent(const char* name) {
    if (auto* fb = engine().service<FirebaseEventController>()) fb->LogEvent(name);
}

// Without a decore controller the tab is -1, so the result needs a range check before it is used
// as an index.
int DollSkinController::openTab() const { return decoreController ? decoreController->lastDecoreIndex : -1; }

// The entry pushed by start stays at the bottom and does not count as a step: one entry means
// nothing to undo, two mean one step.
bool DollSkinController::undoEnabled() const { return decoreHistory.size() > 1; }

void DollSkinController::refreshUndo() {
    if (undoButton) undoButton->setInteractable(undoEnabled());
    if (redoButton) redoButton->setInteractable(redoEnabled());
}

// --- loading ---------------------------------------------------------------------------------

void DollSkinController::start() {
    // Without a manager, or in battle, the controller edits a fresh doll that is not registered as
    // the selected one. Otherwise it takes the manager's selected doll, creating and registering
    // one if there is none.
    auto* gm = GameManagerData::instance();
    isTryData = gm && gm->isTryingWardrobe;
    // A doll tried on from the wardrobe counts as changed from the start, so leaving asks about
    // saving even when nothing was touched.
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
    // An id of -1 marks a doll that has no id yet. With a count of 4 it becomes id 5, named
    // "character5"; the saturating add keeps the id from wrapping round at the top of the range.
    if (data->characterId == -1) {
        data->characterId = Saturating::add(UserData::currentCharacterIdCount(), 1);
        data->characterName = "character" + std::to_string(data->characterId);
        hasChangeData = true;
        // A new doll starts with brown hair rather than the untinted art.
        if (data->hairR == 1 && data->hairG == 1 && data->hairB == 1) data->SetHairColor(DollImage::defaultHairColor());
    }
    listItemIdSelected = data->listSelectedItemId;
    // Stored lists may be shorter than the category count. Padding with -1 (nothing worn) lets the
    // rest of the class index every category directly.
    listItemIdSelected.resize(kCategories, -1);
    applyColors();
    // Locks are kept per doll id, so this has to follow the step that gives a new doll its id.
    lockedCategories = RandomLocks::ForDoll(data->characterId);
    refreshLocks();
    PushHistory();
    UpdateSkinWithData();
    refreshUndo();
    UpdateViewRandomFreeCount();
}

// --- single changes ----------------------------------------------------------------------------

void DollSkinController::ChangeDecoreItem(int decoreId, int itemId) {
    // Refused before anything is marked as changed, and before the id is used as an index.
    if (decoreId < 0 || decoreId >= kCategories) return;
    hasChangeData = true;
    // For the skin category the item id is also the skin index that the arm is coloured by.
    if (decoreId == DollCategoryRules::index(DollItemType::skin)) RefreshColorCurrentArm(itemId);
    // No history entry is made here: the caller has to call PushHistory first if the change is to
    // be undoable.
    listItemIdSelected[decoreId] = itemId;
    if (characterImage) characterImage->ChangeSpriteItem(listItemIdSelected, decoreId);
}

DollSkinController::DecoreState DollSkinController::currentState() const {
    // White is only the fallback for a missing data; otherwise the hair colour and the layer
    // colours are taken from it, so an entry holds items and colours together.
    DecoreState st{listItemIdSelected, Color{1, 1, 1, 1}, {}};
    if (data) {
        st.hairColor = {data->hairR, data->hairG, data->hairB, 1};
        st.layerColors = data->layerColors;
    }
    return st;
}

void DollSkinController::PushHistory() {
    decoreHistory.push_back(currentState());
    redoHistory.clear();  // a new change ends the redo chain
    refreshUndo();
}

void DollSkinController::applyState(DecoreState st) {
    // The open tab's item is noted before the list is overwritten, so that the page is rebuilt
    // only if that item really changed.
    const int tab = openTab();
    const int before = tab >= 0 && tab < kCategories ? listItemIdSelected[tab] : -1;
    listItemIdSelected = std::move(st.items);
    listItemIdSelected.resize(kCategories, -1);
    UpdateSkinWithData();
    if (data) {
        data->SetHairColor(st.hairColor);
        data->layerColors = st.layerColors;
    }
    // Has to come after the colours are stored, since applyColors reads them from data.
    applyColors();
    if (tab >= 0 && tab < kCategories && listItemIdSelected[tab] != before && decoreController)
        decoreController->RefreshCurrentPage();
}

void DollSkinController::applyColors() {
    if (!characterImage) return;
    if (data)
        characterImage->ApplyLayerColors(*data);
    else
        characterImage->ChangeHairColor(Color::white());
}

void DollSkinController::OnUndoDecore() {
    if (decoreHistory.empty()) return;
    // After start the history is [A]. Changing A to B first pushes A, giving [A, A]. Undo takes
    // the last A, puts B on the redo stack and shows A, which leaves [A] and a disabled button.
    auto entry = std::move(decoreHistory.back());
    decoreHistory.pop_back();
    // Pushed straight onto the redo stack before the state is replaced; PushHistory would clear
    // that stack.
    redoHistory.push_back(currentState());
    applyState(std::move(entry));
    logEvent("doll_undo");
    refreshUndo();
}

void DollSkinController::OnRedoDecore() {
    if (redoHistory.empty()) return;
    auto entry = std::move(redoHistory.back());
    redoHistory.pop_back();
    // Bypasses PushHistory for the same reason: the remaining redo steps must stay available.
    decoreHistory.push_back(currentState());
    applyState(std::move(entry));
    hasChangeData = true;
    logEvent("doll_redo");
    refreshUndo();
}

Color DollSkinController::LayerColor(int category) const {
    if (!data) return Color::white();
    // Back hair and eyebrows have colours of their own; every other category falls through to the
    // main hair colour.
    switch (DollCategoryRules::TintOf(category)) {
        case DollCategoryRules::LayerTint::BackHair: return data->BackHairColor();
        case DollCategoryRules::LayerTint::Eyebrow: return data->EyebrowColor();
        case DollCategoryRules::LayerTint::Hair: break;
    }
    return data->GetHairColor();
}

// Linked layers share one colour, so category 1 stands for all of them; otherwise the layer chosen
// in hairColorTarget is asked.
Color DollSkinController::CurrentHairColor() const { return LayerColor(hairLinked() ? 1 : hairColorTarget); }

void DollSkinController::SetHairLinked(bool linked) {
    // Asking for the state already in force does not mark the doll as changed.
    if (!data || data->layerColors.linked == linked) return;
    if (!data->layerColors.present) {
        data->layerColors.present = true;
        data->layerColors.backHair = data->BackHairColor();
        data->layerColors.eyebrow = Color::white();
    }
    // Only the switch is stored. The picture is not recoloured here; the next ChangeHairColor
    // decides by this flag which layers it touches.
    data->layerColors.linked = linked;
    hasChangeData = true;
}

void DollSkinController::ChangeHairColor(Color color) {
    PushHistory();
    hasChangeData = true;
    // The alpha of the picked colour is ignored: hair is fully opaque.
    color.a = 1;
    if (data) {
        auto& lc = data->layerColors;
        // The first use of separate colours starts from what is shown: back hair takes the main
        // hair colour before that is overwritten, so an unlinked change to the front leaves the
        // back as it was.
        if (!lc.present) {
            lc.present = true;
            lc.backHair = data->GetHairColor();
            lc.eyebrow = Color::white();
        }
        // Linked, one pick sets all three colours. Unlinked, target 2 sets the back hair, target 4
        // the eyebrows, and any other target the main hair.
        if (lc.linked) {
            data->SetHairColor(color);
            lc.backHair = color;
            lc.eyebrow = color;
        } else if (hairColorTarget == 2) {
            lc.backHair = color;
        } else if (hairColorTarget == 4) {
            lc.eyebrow = color;
        } else {
            data->SetHairColor(color);
        }
    }
    if (data)
        applyColors();
    else if (characterImage)
        characterImage->ChangeHairColor(color);
}

void DollSkinController::ClearSkinDecore() {
    PushHistory();
    hasChangeData = true;
    listItemIdSelected = DollDecoreData::GetDefaultListItems();
    listItemIdSelected.resize(kCategories, -1);
    // Set directly as well, because ChangeHairColor leaves the main colour alone when the layers
    // are unlinked and the target is 2 or 4.
    if (data) data->SetHairColor(DollImage::defaultHairColor());
    ChangeHairColor(DollImage::defaultHairColor());
    if (data) {  // a cleared doll starts over: eyebrows as drawn, layers linked
        // Must follow ChangeHairColor, which fills in the layer colours and would undo an earlier
        // reset.
        data->layerColors = {};
        applyColors();
    }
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
    // The default arm is chosen by the worn skin (category 0), or skin 0 if the list is still
    // empty.
    if (characterImage) characterImage->ShowDefaultArm(listItemIdSelected.empty() ? 0 : listItemIdSelected[0]);
}

void DollSkinController::GenerateArm(int skinIndex, const std::string& armName) {
    if (!characterImage) return;
    characterImage->GenerateArm(skinIndex, armName);
    // Colouring comes second so that it applies to the arm just built.
    characterImage->RefreshColorCurrentArm(skinIndex);
}

void DollSkinController::RefreshColorCurrentArm(int skinIndex) {
    if (characterImage) characterImage->RefreshColorCurrentArm(skinIndex);
}

void DollSkinController::RefreshArmColor() {
    if (characterImage) characterImage->RefreshArmColor();
}

void DollSkinController::UpdateSkinWithData() {
    // Categories that may not be empty fall back to item 0. The correction is made in
    // listItemIdSelected itself, so a later save stores it too.
    for (int c = 0; c < kCategories; ++c)
        if (DollCategoryRules::NeverEmpty(c) && listItemIdSelected[c] == -1) listItemIdSelected[c] = 0;
    if (characterImage) characterImage->UpdateSkinWithData(listItemIdSelected);
}

// --- random looks ---------------------------------------------------------------------------------

void DollSkinController::OnRandomSkin() {
    const int free = UserData::randomFreeCount();
    if (free > 0) {
        // With 1 free look left, this stores 0, makes the look, and the view then swaps the
        // counter for the ad picture.
        UserData::setRandomFreeCount(free - 1);
        RandomRoutine();
        UpdateViewRandomFreeCount();
        return;
    }
    // The ad outlives this call and the scene may be left meanwhile; the handle turns null when
    // the controller is gone.
    engine::Handle<DollSkinController> self(this);
    adController(engine()).ShowVideo("character_random", "random", [self] {
        if (!self) return;
        // The reward refills the counter but makes no look: the player taps again to use the first
        // one.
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
    // Counter and ad picture are opposites: exactly one of them is shown for any count, if both
    // are set.
    if (objRandomAdImage) objRandomAdImage->setActive(free <= 0);
}

void DollSkinController::RandomRoutine() {
    PushHistory();
    const auto& art = *DollArtSet::shared(engine().resources());
    std::vector<int> sel = DollDecoreData::GetDefaultListItems();
    sel.resize(kCategories, -1);
    const std::vector<int> defaults = sel;
    // The skin is never randomised: the current one is kept here and the loops below start at 1.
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
    // The items open to everyone are appended only if the unlocked skins do not already include
    // the first available skin.
    const bool skinHasFirstAvailable =
        !avail.empty() && !avail[0].empty() &&
        std::find(candidates[0].begin(), candidates[0].end(), avail[0][0]) != candidates[0].end();
    if (!skinHasFirstAvailable)
        for (size_t c = 1; c < unlockedLists && c < avail.size() && c < candidates.size(); ++c)
            candidates[c].insert(candidates[c].end(), avail[c].begin(), avail[c].end());

    auto& rnd = engine().random();
    for (int c = 1; c < kCategories; ++c) {
        const int n = int(candidates[c].size());
        // With nothing to choose from, the category keeps its default.
        if (n == 0) continue;
        // A default worth keeping gets half the chance. With 4 candidates m is 8: a draw of 0 to 3
        // picks an item and 4 to 7 keeps the default. A default of 0 is not kept this way, so m
        // stays 4 and an item is always picked.
        const int m = (defaults[c] != 0 && DollCategoryRules::RandomMayKeepDefault(c)) ? 2 * n : n;
        const int r = rnd.range(0, m);
        if (r < n) sel[c] = candidates[c][r];
    }
    for (int c = 1; c < kCategories; ++c) {
        // Second pass for items the player does not own, including defaults: they are swapped for
        // a random available one. Ids 0 and -1 are not checked, and a category without available
        // items keeps what it has.
        if (sel[c] > 0 && !UserData::IsCharacterItemUnlock(c, sel[c])) {
            if (c < int(avail.size()) && !avail[c].empty())
                sel[c] = avail[c][rnd.range(0, int(avail[c].size()))];
            engine::Log::info(std::to_string(c) + " - " + std::to_string(sel[c]));
        }
    }
    // Fixed rules for a random look: category 6 stays empty, while 9 and 7 are never left at 0 or
    // -1. They come before the locks, so a locked category still keeps the player's own choice.
    sel[6] = -1;
    if (sel[9] <= 0) sel[9] = 1;
    if (sel[7] <= 0) sel[7] = 1;
    KeepLockedCategories(sel, listItemIdSelected, lockedCategories);

    const int tab = openTab();
    const int before = tab >= 0 && tab < kCategories ? listItemIdSelected[tab] : -1;
    listItemIdSelected = sel;
    UpdateSkinWithData();
    // The arm is recoloured once more after a short delay, separately from the update above.
    invoke("RefreshArmColor", 0.03f, [this] { RefreshArmColor(); });
    if (tab >= 0 && tab < kCategories && listItemIdSelected[tab] != before && decoreController)
        decoreController->RefreshCurrentPage();
    hasChangeData = true;
    logEvent("doll_random");
}

// --- saving and leaving ---------------------------------------------------------------------------

void DollSkinController::SaveDecoreData(const std::string& name) {
    if (!data) return;
    // An empty name means keep the current one; SaveCurrentCharacter relies on this through
    // ApplyDataToCurrent.
    if (!name.empty()) data->characterName = name;
    data->listSelectedItemId = listItemIdSelected;
    // The hair colour is read back from the picture, so what is shown is what gets saved.
    if (characterImage) data->SetHairColor(characterImage->GetHairColor());
    if (auto* gm = GameManagerData::instance()) gm->SaveNewCharacter(data);
}

void DollSkinController::SaveCurrentCharacter() {
    // Only a save with changes counts towards the quest.
    if (hasChangeData) UserData::setQuestCountAddDoll(UserData::questCountAddDoll() + 1);
    ApplyDataToCurrent();
    TutorialProgress::Next(engine());
    logEvent("doll_save");
}

void DollSkinController::OnSaveTapped() {
    if (objPopupSave && objPopupSave->gameObject()->activeSelf()) objPopupSave->OnHide();
    // A tried-on doll gets its own question, how to keep it, instead of the naming popup.
    if (isTryData && objPopupSaveTryDoll) {
        objPopupSaveTryDoll->setActive(true);
        return;
    }
    DollNamePopup::Show(gameObject(), data ? data->characterId : -1);
}

void DollSkinController::SaveWithName(const std::string& name) {
    if (hasChangeData) UserData::setQuestCountAddDoll(UserData::questCountAddDoll() + 1);
    SaveDecoreData(name);
    TutorialProgress::Next(engine());
    logEvent("doll_save");
    // A feature was waiting for this save: it opens in place of the usual scene change. The member
    // is set to null because a moved-from std::function has no guaranteed state, and both fields
    // are reset before the action runs in case it comes back here.
    if (auto action = std::move(actionShowPopupAfterSave)) {
        actionShowPopupAfterSave = nullptr;
        hasChangeData = false;
        action();
        return;
    }
    LoadImageDecoreScreen();
}

void DollSkinController::LoadImageDecoreScreen() {
    // The doll just saved becomes the selected one. ApplyDataToCurrent leaves the selection alone,
    // so CreateNewDoll sets it beforehand.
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
    // The tried look is copied onto the doll selected in the profile. The worn items go into data
    // first, since CopySkin is given data and not the list.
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
        // The doll is stored only from this callback, after the ad, and only if the screen still
        // exists.
        if (!self || !self->data) return;
        UserData::setSelectedCharacterId(self->data->characterId);
        self->ApplyDataToCurrent();
        UserData::setQuestCountAds(UserData::questCountAds() + 1);
    });
}

void DollSkinController::openFeature(std::function<void()> action) {
    // Nothing to lose, so the feature opens at once. Otherwise it waits until
    // OnFeatureShowAfterSave or SaveWithName runs it, or OnCancelOpenFeature drops it.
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
    // Taken out of the member first, so that each answer uses up the waiting feature and it cannot
    // run twice.
    auto action = std::move(actionShowPopupAfterSave);
    actionShowPopupAfterSave = nullptr;
    // Declining opens the feature but leaves hasChangeData set, so the edits are still asked about
    // later.
    if (!saveData) {
        if (action) action();
        return;
    }
    if (hasChangeData) UserData::setQuestCountAddDoll(UserData::questCountAddDoll() + 1);
    auto* gm = GameManagerData::instance();
    // Looked up before the save, which hands data to the manager and could change the list. The
    // comparison is by pointer: it asks whether this very object is in the list, not an equal
    // doll.
    bool wasSaved = false;
    if (gm && data) {
        const auto& list = gm->userData().listCharacters;
        wasSaved = std::find(list.begin(), list.end(), data) != list.end();
    }
    SaveDecoreData("");
    // Trying on ends only for a doll that was already in the list.
    if (wasSaved && gm) gm->isTryingWardrobe = false;
    if (action) action();
    hasChangeData = false;
}

// Without this, a later SaveWithName would open the cancelled feature instead of changing scene.
void DollSkinController::OnCancelOpenFeature() { actionShowPopupAfterSave = nullptr; }

void DollSkinController::OnBackToHomeTapped() {
    // Without unsaved changes, or without a popup to ask with, the screen is left directly.
    if (hasChangeData && objPopupSave)
        objPopupSave->gameObject()->setActive(true);
    else
        LoadImageScene();
}

void DollSkinController::LoadImageScene() {
    if (auto* gm = GameManagerData::instance()) {
        gm->isTryingWardrobe = false;
        // Leaves without calling SaveDecoreData and has the manager load its data again; the tab
        // is set after that, so loading cannot overwrite it.
        gm->LoadData();
        gm->selectedDecoreTab = 0;
        gm->LoadToScene(2, 1);
    }
}

void DollSkinController::OnBackTapped() {
    if (!objPopupSave) return;
    // The back key toggles the save popup, whether or not anything has changed.
    if (objPopupSave->gameObject()->activeSelf())
        objPopupSave->OnHide();
    else
        objPopupSave->gameObject()->setActive(true);
}

void DollSkinController::OnSwitchDecore() {
    if (decoreController) decoreController->Refresh();
}

void DollSkinController::OnPreviewTapped() { logEvent("doll_preview"); }

// --- locks for the random look ---------------------------------------------------------------

std::vector<int> DollSkinController::CategoriesOfTab(int tab) {
    // Tested first because this tab stands for several categories; the lines below would answer
    // with one category or none.
    if (tab == DollCategoryRules::index(DollCategoryRules::kFaceDetailsTab))
        return {DollCategoryRules::kFaceDetailsCategories.begin(), DollCategoryRules::kFaceDetailsCategories.end()};
    if (tab < 0 || tab >= kCategories) return {};
    return {tab};
}

bool DollSkinController::IsTabLocked(int tab) const {
    const auto cats = CategoriesOfTab(tab);
    // The first category speaks for the whole tab, as OnLockTapped gives all of a tab's categories
    // the same value.
    return !cats.empty() && lockedCategories[size_t(cats[0])];
}

void DollSkinController::OnLockTapped(int tab) {
    const auto cats = CategoriesOfTab(tab);
    if (cats.empty()) return;
    // Decided once before the loop: asking again inside it would see the first category already
    // switched.
    const bool lock = !IsTabLocked(tab);
    for (int c : cats) lockedCategories[size_t(c)] = lock;
    rememberLocks();
    refreshLocks();
    logEvent(lock ? "doll_lock" : "doll_unlock");
}

void DollSkinController::rememberLocks() {
    if (data) RandomLocks::Remember(data->characterId, lockedCategories);
}

void DollSkinController::refreshLocks() {
    // The position in listTabLocks is the tab number, so a tab without a lock picture needs an
    // empty entry to keep the others in place.
    for (int tab = 0; tab < int(listTabLocks.size()); ++tab) {
        engine::Image* img = listTabLocks[size_t(tab)].get();
        if (!img) continue;
        const bool on = IsTabLocked(tab);
        img->setColor(on ? Color::rgba8(214, 72, 128) : Color::rgba8(150, 130, 150, 160));
        if (auto* icon = img->gameObject()->child(0))
            if (auto* i = icon->getComponent<engine::Image>()) i->setSprite(on ? "ui/icon/lock" : "ui/icon/lock_open");
    }
}

void DollSkinController::KeepLockedCategories(std::vector<int>& sel, const std::vector<int>& current,
                                              const std::array<bool, 21>& locked) {
    // Works on the overlap of both lists, so a short list is not read past its end; category 0 is
    // left alone, as the random look does not change it.
    const int n = std::min<int>(int(sel.size()), int(current.size()));
    for (int c = 1; c < n && c < kCategories; ++c)
        if (locked[size_t(c)]) sel[size_t(c)] = current[size_t(c)];
    // A kept coat or dress takes off what it excludes, or the look would lose it.
    constexpr int kOutcoat = 8, kDress = 11;
    // With dress 3 locked and a random coat 5, the coat becomes -1. If both are locked, both stay
    // as they were; a locked but empty dress (-1) removes nothing.
    if (n > kDress) {
        if (locked[kDress] && !locked[kOutcoat] && sel[kDress] >= 0) sel[kOutcoat] = -1;
        if (locked[kOutcoat] && !locked[kDress] && sel[kOutcoat] >= 0) sel[kDress] = -1;
    }
}

// Layouts reach these members by the quoted names, so renaming a C++ member does not change its
// string. OnLockTapped and OnFeatureShowAfterSave take an argument, the tab and the save choice.
// SaveWithName is not bound and has to be called from code.
PD_REGISTER_COMPONENT(DollSkinController) {
    bind.field("isBattle", &DollSkinController::isBattle)
        .field("characterImage", &DollSkinController::characterImage)
        .field("decoreController", &DollSkinController::decoreController)
        .field("undoButton", &DollSkinController::undoButton)
        .field("redoButton", &DollSkinController::redoButton)
        .field("listTabLocks", &DollSkinController::listTabLocks)
        .field("objPopupSave", &DollSkinController::objPopupSave)
        .field("objPopupFeatureSave", &DollSkinController::objPopupFeatureSave)
        .field("objPopupSaveTryDoll", &DollSkinController::objPopupSaveTryDoll)
        .field("objRandomAdImage", &DollSkinController::objRandomAdImage)
        .field("txtRandomFreeCount", &DollSkinController::txtRandomFreeCount)
        .handler("OnUndoDecore", &DollSkinController::OnUndoDecore)
        .handler("OnRedoDecore", &DollSkinController::OnRedoDecore)
        .handler("OnLockTapped", &DollSkinController::OnLockTapped)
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
