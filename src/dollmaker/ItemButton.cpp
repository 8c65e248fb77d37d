/*
 * Handles one button of the item catalogue: whether its item is open, whether it is marked as
 * worn, and what a tap does. UpdateData reads the unlock state, then UpdateView compares the
 * button with the controller's listItemIdSelected, the selection the buttons share. OnClick deals
 * with the lock, the undo history and the selection in that order. A locked item leads to a video,
 * or in battle to a choice of video or coins with a trial meanwhile; after payment UpdateData and
 * OnClick run again, which puts the item on.
 */
#include "dollmaker/ItemButton.h"

#include "core/DollCategoryRules.h"
#include "core/DollConst.h"
#include "core/GameManagerData.h"
#include "core/TutorialProgress.h"
#include "core/UserData.h"
#include "core/ports/BattleScene.h"
#include "dollmaker/DollDecorePage.h"
#include "dollmaker/DollSkinController.h"
#include "engine/Engine.h"
#include "engine/layout/RegisterComponent.h"
#include "engine/render/Image.h"
#include "services/FirebaseEventController.h"
#include "ads/IAdController.h"

namespace {
// A category beyond the end of the selection counts as empty.
bool otherAllEmpty(const std::vector<int>& sel) {
    for (int c : DollCategoryRules::kFaceDetailsCategories)
        if (c < int(sel.size()) && sel[c] != -1) return false;
    return true;
}
}  // namespace

std::string ItemButton::itemName() const {
    // The item's own sprite name ("dress_01"); the button's icon only when the catalogue lacks it.
    if (!isNoneItem && decoreItemIndex >= 0) {
        const std::string& s = 
            DollArtSet::shared(engine().resources())->sprite(decoreId, decoreItemIndex);
        if (!s.empty()) return spriteBaseName(s);
    }
    return image ? spriteBaseName(image->sprite()) : "";
}

void ItemButton::SetMarks(bool on) {
    if (objSelectedBG) objSelectedBG->setActive(on);
    if (objSelectedChecked) objSelectedChecked->setActive(on);
}

bool ItemButton::isMarked() const { return objSelectedChecked && objSelectedChecked->activeSelf(); }

void ItemButton::UpdateData() {
    int state = DollConst::ITEM_UNLOCKED_STATE_ID;
    if (unlockCondition == ItemConditionType::NONE || isNoneItem) {
        isAvailable = true;
        state = DollConst::ITEM_UNLOCKED_STATE_ID;
    } else {
        state = UserData::GetCharacterItemUnlockState(decoreId, decoreItemIndex);
        isAvailable = state > 0;
        // A BUY item that is not owned is hidden instead of getting the ad badge, and the rest of
        // the refresh is skipped.
        if (unlockCondition == ItemConditionType::BUY && !isAvailable) {
            gameObject()->setActive(false);
            return;
        }
    }
    if (objAdIcon) objAdIcon->setActive(!isAvailable);
    if (!isAvailable && image)
        if (auto* battle = IBattleScene::current()) battle->AddLockedIcon(image->sprite());
    if (objNewTag) objNewTag->setActive(state == DollConst::ITEM_NEW_STATE_ID);
    UpdateView();
}

void ItemButton::UpdateView() {
    auto* s = DollSkinController::instance();
    if (!s) return;
    const auto& sel = s->listItemIdSelected;
    bool on;
    // In the shared tab one decoreId cannot speak for several categories, so the none button is
    // marked when they are all empty. Elsewhere the plain comparison serves it too: an index of -1
    // matches an empty slot.
    if (isNoneItem && isOtherTab)
        on = otherAllEmpty(sel);
    else
        on = decoreId < int(sel.size()) && sel[decoreId] == decoreItemIndex;
    SetMarks(on);
    if (on && decorePage) decorePage->lastButton = this;
}

void ItemButton::OnClick() {
    auto* s = DollSkinController::instance();
    if (!s) return;
    IBattleScene* battle = s->isBattle ? IBattleScene::current() : nullptr;
    auto& worn = s->listItemIdSelected;
    if (!isAvailable) {
        if (battle && decoreItemIndex >= 0 && decoreId < int(worn.size()) && worn[decoreId] == decoreItemIndex) {
            // Tapping the item worn on trial takes it off; it does not ask again.
            battle->RemoveTryAdItem(decoreId);
        } else {
            OnAdTapped();
            // Outside battle the video's callback calls OnClick again once the item is open. In
            // battle the tap continues, so the item is worn on trial while the unlock question is
            // still open.
            if (!s->isBattle) return;
        }
    } else if (battle) {
        // An open item or a none button replaces whatever was on trial in the category, so the
        // trial mark goes; none in the shared tab clears the marks of four categories.
        if (isNoneItem && isOtherTab)
            for (int c : {6, 18, 19, 20}) battle->RemoveTryAdItem(c);
        else
            battle->RemoveTryAdItem(decoreId);
    }
    if (objNewTag && objNewTag->activeSelf()) {
        UserData::SetCharacterItemUnlockState(decoreId, decoreItemIndex, DollConst::ITEM_UNLOCKED_STATE_ID);
        objNewTag->setActive(false);
    }
    auto& sel = s->listItemIdSelected;
    // Returning before PushHistory keeps this tap, which would change nothing, out of the undo
    // history.
    if (decoreItemIndex == -1 && sel[decoreId] == -1 && !isNoneItem) return;
    // Must come before the writes to sel below, or the undo step would hold the new item instead
    // of the old one.
    s->PushHistory();
    TutorialProgress::Next(engine());  // an item tap is a tutorial step
    DollDecorePage* page = decorePage.get();

    // Tapping the worn item takes it off.
    if (decoreItemIndex >= 0 && decoreItemIndex == sel[decoreId]) {
        if (page && !page->itemButtons.empty() && page->itemButtons[0]) page->itemButtons[0]->UpdateView();
        UpdateView();
        s->ChangeDecoreItem(decoreId, -1);
        if (page) {
            if (isOtherTab)
                page->RefreshSelectedButton();
            else
                // A category that is never empty shows its item 0 again: the mark goes to the
                // first button (item 0 there, "none" elsewhere), never stays on the item taken off.
                page->SetSelectedItem(-1);
        }
        return;
    }
    sel[decoreId] = decoreItemIndex;
    if (!isOtherTab && page) page->ResetLastButton();

    if (isNoneItem) {
        if (isOtherTab) {
            for (int c : {6, 19, 18, 20}) s->ChangeDecoreItem(c, -1);
            if (page) page->RefreshSelectedButton();
        } else {
            s->ChangeDecoreItem(decoreId, -1);
            // The arm goes when slots 8 and 11 are both empty; emptying 8 while 11 still holds an
            // item keeps it.
            if (sel[8] == -1 && sel[11] == -1) s->HideArm();
            if (page) page->SetSelectedItem(-1);
        }
        return;
    }
    s->ChangeDecoreItem(decoreId, decoreItemIndex);
    if (DollCategoryRules::NeverEmpty(decoreId)) {
        // SetSelectedItem counts from a leading none button, so -1 means the first button. These
        // categories start with item 0 instead: item 0 passes -1 and item 3 passes 2.
        if (page) page->SetSelectedItem(decoreItemIndex - 1);
        return;
    }
    if (page) {
        if (isOtherTab)
            page->RefreshSelectedButton();
        else
            page->SetSelectedItem(decoreItemIndex);
    }
    // Tapping off the worn item, a none button and a never-empty category return earlier and send
    // no item_use event.
    if (auto* fb = engine().service<FirebaseEventController>())
        fb->LogEvent("item_use", "item_id", itemName(), "game_mode", s->isBattle ? "battle" : "dollmaker");
}

void ItemButton::OnAdTapped() {
    engine::Handle<ItemButton> self(this);
    const std::string name = itemName();
    auto* s = DollSkinController::instance();
    if (s && s->isBattle) {
        if (auto* battle = IBattleScene::current()) {
            OnBattleUnlock(*battle, name);
            return;
        }
    }
    adController(engine()).ShowVideo("character_item_unlock", "item_" + name, [self, name] {
        if (!self) return;
        UserData::SetCharacterItemUnlock(self->decoreId, self->decoreItemIndex, true, false);
        if (auto* gm = GameManagerData::instance()) {
            gm->SaveItemsData();
            if (self->image) gm->ShowPopupReceiveItem(self->image->sprite());
        }
        // UpdateData has to run first: it sets isAvailable, without which OnClick would ask for
        // another video.
        self->UpdateData();
        self->OnClick();
        UserData::setQuestCountAds(UserData::questCountAds() + 1);
        self->CheckQuest();
        if (auto* fb = self->engine().service<FirebaseEventController>())
            fb->LogEvent("item_unlock", "unlock_type", "ad", "position", "character_item_unlock", "item_id", name);
    });
}

// Runs after an unlock, not after a plain tap, and counts by category: 14 raises the subface
// counter, 9 the dress counter and 2 the hair counter. Categories 0, 3, 4, 5, 12 and 13 raise
// none.
void ItemButton::CheckQuest() {
    switch (decoreId) {
        case 6: case 14: case 15: case 16: case 17: case 18: case 19: case 20:
            UserData::setQuestCountSubface(UserData::questCountSubface() + 1);
            break;
        case 7: case 8: case 9: case 10: case 11:
            UserData::setQuestCountDress(UserData::questCountDress() + 1);
            break;
        case 1: case 2:
            UserData::setQuestCountHair(UserData::questCountHair() + 1);
            break;
        default:
            break;
    }
}

void ItemButton::OnBattleUnlock(IBattleScene& battle, const std::string& name) {
    engine::Handle<ItemButton> self(this);
    // After either payment the worn slot reads empty, so the tap of UnlockItem wears the item
    // for good (and clears the trial mark) instead of taking it off.
    auto unlock = [self, name](const char* type) {
        if (!self) return;
        // If item 5 of category 9 is on trial, the slot goes from 5 to -1 here; OnClick then finds
        // 5 different from -1 and wears it.
        if (auto* s = DollSkinController::instance())
            if (self->decoreId < int(s->listItemIdSelected.size())) s->listItemIdSelected[self->decoreId] = -1;
        UserData::SetCharacterItemUnlock(self->decoreId, self->decoreItemIndex, true, false);
        self->UnlockItem();
        if (auto* fb = self->engine().service<FirebaseEventController>())
            fb->LogEvent("item_unlock", "unlock_type", type, "position", "battle_item_unlock", "item_id", name);
    };
    // The first callback plays a video and raises the ad quest count before unlocking; the second
    // is the coin choice and leaves that count alone.
    battle.ShowUnlockItem(
        [self, name, unlock] {
            if (!self) return;
            adController(self->engine()).ShowVideo("character_item_unlock", "item_" + name, [unlock] {
                UserData::setQuestCountAds(UserData::questCountAds() + 1);
                unlock("ad");
            });
        },
        [unlock] { unlock("coin"); });
    // Marks the trial; the wearing itself happens when control returns to OnClick.
    battle.AddTryAdItem(decoreId);
}

// The caller must have stored the unlock already. Otherwise UpdateData would find the item still
// locked and OnClick would ask for payment again.
void ItemButton::UnlockItem() {
    if (auto* gm = GameManagerData::instance()) {
        gm->SaveItemsData();
        if (image) gm->ShowPopupReceiveItem(image->sprite());
    }
    UpdateData();
    OnClick();
    CheckQuest();
}

PD_REGISTER_COMPONENT(ItemButton) {
    bind.field("unlockCondition", &ItemButton::unlockCondition)
        .field("isNoneItem", &ItemButton::isNoneItem)
        .field("decoreId", &ItemButton::decoreId)
        .field("decoreItemIndex", &ItemButton::decoreItemIndex)
        .field("objSelectedBG", &ItemButton::objSelectedBG)
        .field("objSelectedChecked", &ItemButton::objSelectedChecked)
        .field("objAdIcon", &ItemButton::objAdIcon)
        .field("objNewTag", &ItemButton::objNewTag)
        .field("image", &ItemButton::image)
        .handler("OnClick", &ItemButton::OnClick);
}
