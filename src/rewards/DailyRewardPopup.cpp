/*
 * Works the whole calendar out of two saved values: the total number of sign-ins and the day
 * string of the last one. UpdateView divides the total by seven to find the week's look and the
 * current cell, and leaves them in premiumCharacter, selectedRewardIndex and currentItemSprite.
 * OnSignInTapped pays out from those three fields, so UpdateView must have run before it, and it
 * runs again afterwards to move the calendar on.
 */
#include "rewards/DailyRewardPopup.h"

#include "core/DollDecoreData.h"
#include "core/DollUtilities.h"
#include "core/GameManagerData.h"
#include "core/UserData.h"
#include "dollmaker/DollImage.h"
#include "dollmaker/DollRewardPopup.h"
#include "engine/Engine.h"
#include "engine/layout/RegisterComponent.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "rewards/FreeGiftPopup.h"
#include "rewards/ItemDailyReward.h"
#include "rewards/NotiManager.h"
#include "rewards/RewardCatalogue.h"
#include "rewards/RewardContext.h"
#include "rewards/RewardGrant.h"
#include "services/FirebaseEventController.h"

void DailyRewardPopup::awake() {
    // Looks that were set beforehand are kept; the catalogue only fills an empty list.
    if (premiumCharacters.empty()) premiumCharacters = RewardCatalogue::of(engine()).signinLooks;
}

void DailyRewardPopup::onEnable() {
    // Reset first, because UpdateView writes these two only when it meets the current cell.
    selectedRewardIndex = 0;
    currentItemSprite.clear();
    CheckSignin();
    UpdateView();
    if (auto* fb = rewards::analytics(engine())) fb->LogEvent("free_gift_daily_reward_show");
}

// Only whether the day strings are equal matters, so the number of days missed makes no
// difference.
bool DailyRewardPopup::canSignIn() const { return UserData::dateSignin() != DollUtilities::GetTodayString(); }

void DailyRewardPopup::CheckSignin() { SetInteractableSignButton(canSignIn()); }

void DailyRewardPopup::SetInteractableSignButton(bool isEnabled) {
    if (buttonSign) buttonSign->setInteractable(isEnabled);
}

void DailyRewardPopup::UpdateView() {
    // For example, 16 sign-ins give week 2 and day 2: cells 0 and 1 are claimed, cell 2 is
    // current, the rest are normal and the text ends in "(2/7)".
    const int signins = UserData::daySignin();
    const int week = signins / 7;
    int count;
    // With 4 looks this is reached at 28 sign-ins. An empty premiumCharacter makes later sign-ins
    // count without giving an item, while the last look stays in the preview. An empty list of
    // looks also ends up here.
    if (week >= static_cast<int>(premiumCharacters.size())) {
        // Every look has been handed out.
        premiumCharacter.reset();
        for (auto& cell : dailyRewardItems)
            if (cell) {
                cell->state = DailyRewardItemState::claimed;
                cell->UpdateStateView();
            }
        if (characterImage && !premiumCharacters.empty()) {
            DollDecoreData look;
            look.listSelectedItemId = premiumCharacters.back().itemIds;
            characterImage->UpdateSkinWithData(look);
        }
        count = 7;
    } else {
        premiumCharacter = premiumCharacters[static_cast<size_t>(week)];
        if (characterImage) {
            DollDecoreData look;
            look.listSelectedItemId = premiumCharacter->itemIds;
            look.SetHairColor(premiumCharacter->hairColor);
            characterImage->UpdateSkinWithData(look);
        }
        const int day = signins % 7;
        count = day;
        if (textSkinName) textSkinName->setText(premiumCharacter->skinName);
        for (size_t i = 0; i < dailyRewardItems.size(); ++i) {
            auto& cell = dailyRewardItems[i];
            if (!cell) continue;
            // Done before the sprite is read back below, so currentItemSprite is this week's
            // picture. A cell without a sprite in the look keeps the one it has.
            if (i < premiumCharacter->rewardItemsSprite.size()) cell->SetItemImage(premiumCharacter->rewardItemsSprite[i]);
            const int idx = static_cast<int>(i);
            if (idx < day) {
                cell->state = DailyRewardItemState::claimed;
            } else if (idx == day) {
                cell->state = DailyRewardItemState::current;
                currentItemSprite = cell->itemSprite();
                selectedRewardIndex = day;
            } else {
                cell->state = DailyRewardItemState::normal;
            }
            cell->UpdateStateView();
        }
    }
    if (textCountDay)
        textCountDay->setText(std::string(DEFAILT_TEXT_SIGNIN) + " (" + std::to_string(count) + "/7)");
}

// A tap on a cell counts as the sign-in button, but only on the current cell and while the button
// can be pressed.
void DailyRewardPopup::OnItemSign(int itemIndex) {
    if (itemIndex != selectedRewardIndex || !canSignIn()) return;
    if (buttonSign && !buttonSign->interactable()) return;
    OnSignInTapped();
}

void DailyRewardPopup::OnSignInTapped() {
    if (!canSignIn()) return;  // one sign-in a calendar day
    auto& e = engine();
    // n is the total before this sign-in, so it is 0 for the very first one; the claim event logs
    // this value too.
    const int n = UserData::daySignin();
    // Count and date are stored before anything is given, so a further tap on the same day stops
    // at canSignIn().
    UserData::setDaySignin(n + 1);
    UserData::setDateSignin(DollUtilities::GetTodayString());
    SetInteractableSignButton(false);
    auto* gm = GameManagerData::instance();
    if (premiumCharacter && selectedRewardIndex < static_cast<int>(premiumCharacter->rewardItems.size())) {
        ItemDetailData item;
        item.itemInfo = premiumCharacter->rewardItems[static_cast<size_t>(selectedRewardIndex)];
        item.itemSprite = currentItemSprite;
        if (gm) gm->ShowPopupReceiveItem(item.itemSprite, item.itemInfo);
        premiumCharacter->UnlockItem(selectedRewardIndex);
        if (gm) gm->SaveItemsData();
    }
    // True on the seventh sign-in of a week, when n is 6, 13, 20 and so on. All the week's items
    // are unlocked along with the look, and saved again because the save above came before these
    // unlocks.
    if (n % 7 == 6 && premiumCharacter) {
        UserData::UnlockPremiumCharacter(premiumCharacter->characterId);
        for (auto& item : premiumCharacter->rewardItems) UserData::SetCharacterItemUnlock(item.decoreId, item.itemId, true, true);
        if (gm) gm->SaveItemsData();
        if (auto* fb = rewards::analytics(e))
            fb->LogEvent("wardrobe_unlock", "wardrobe_id", std::to_string(premiumCharacter->characterId), "position",
                         "daily_signin");
        // The week's whole look is the player's now: present it with its items.
        DollRewardPopup::Show(gameObject(), *premiumCharacter);
    }
    // Has to follow the payout, since it replaces premiumCharacter when a new week starts. The
    // next cell is already marked as current, but the button stays disabled until the date
    // changes.
    UpdateView();
    UserData::setQuestCountLogin(UserData::questCountLogin() + 1);
    NotiManager::Login();
    if (closeOnSignin) rewards::HidePopup(gameObject());
    // The sign-in marker is updated at once instead of at the popup's next one-second check.
    if (auto* gift = FreeGiftPopup::instance()) gift->CheckNotiDaily();
    if (auto* fb = rewards::analytics(e)) fb->LogEvent("free_gift_daily_reward_claim", "day", n);
}

PD_REGISTER_COMPONENT(DailyRewardPopup) {
    bind
        .field("dailyRewardItems", &DailyRewardPopup::dailyRewardItems)
        .field("characterImage", &DailyRewardPopup::characterImage)
        .field("textCountDay", &DailyRewardPopup::textCountDay)
        .field("textSkinName", &DailyRewardPopup::textSkinName)
        .field("buttonSign", &DailyRewardPopup::buttonSign)
        .field("closeOnSignin", &DailyRewardPopup::closeOnSignin)
        .handler("OnSignInTapped", &DailyRewardPopup::OnSignInTapped)
        .handler("OnItemSign", &DailyRewardPopup::OnItemSign);
}
