/*
 * Opens treasure chests paid for with a ticket or with coins. Each tap handler checks the price,
 * takes it, and then draws through GetLockedItem, whose result is either a locked item or the
 * marker for coins. A single open goes through ExecuteOpenReward, while the ten-fold open runs its
 * own loop and fills a result panel. Since a draw looks at what is still locked, each item must be
 * unlocked before the next draw.
 */
#include "rewards/TreasureController.h"

#include "core/DollUtilities.h"
#include "core/GameManagerData.h"
#include "core/UserData.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/layout/RegisterComponent.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/tween/Tween.h"
#include "rewards/FreeGiftPopup.h"
#include "rewards/RefreshTime.h"
#include "rewards/RewardCatalogue.h"
#include "rewards/RewardContext.h"
#include "rewards/RewardGrant.h"
#include "services/FirebaseEventController.h"

namespace {
bool hasLocked(const std::vector<ItemDetailData>& list, rewards::ItemStore store) {
    return rewards::FirstLocked(list, store).has_value();
}

}  // namespace

void TreasureController::onEnable() {
    RefreshTimeText();
    RefreshFreeButton();
    if (objPopupRewardX10) objPopupRewardX10->setActive(false);
    // The countdown text is renewed once a second, also while the time scale is 0; onDisable stops
    // it under the same name.
    invokeRepeating("RefreshTimeText", 1, 1, [this] { RefreshTimeText(); }, engine::TimeMode::Unscaled);
    if (auto* fb = rewards::analytics(engine())) fb->LogEvent("free_gift_treasure_show");
}

void TreasureController::onDisable() { cancelInvoke("RefreshTimeText"); }

void TreasureController::RefreshTimeText() {
    if (txtRefreshTime) txtRefreshTime->setText(rewards::RefreshTextToMidnight(DollUtilities::localClock().now()));
}

void TreasureController::RefreshFreeButton() {
    if (objFreeButton) objFreeButton->setActive(UserData::spinTicket() > 0);
}

// Picks a pool first, then an item in it, and changes no unlock state itself; the caller passes
// the result to unlock(). A pool with nothing locked is left out, so the coin result comes up only
// when both are used up.
TreasureController::Draw TreasureController::GetLockedItem() {
    auto& e = engine();
    const auto& cat = RewardCatalogue::of(e);
    const auto& dolls = cat.treasureLockedItemCharacter.lockedItems;
    const auto& decor = cat.treasureLockedItemDecore.lockedItems;
    const bool dollsLeft = hasLocked(dolls, rewards::ItemStore::Character);
    const bool decorLeft = hasLocked(decor, rewards::ItemStore::Image);
    Draw d;
    if (!dollsLeft && !decorLeft) {
        // The negative decoreId is what isCoins() tests.
        d.item.itemInfo = ItemInfo(-1, -1);
        d.item.itemSprite = coinSprite;
        return d;
    }
    // Only pools that still hold something locked; both: doll items for 5..9 of 0..9.
    d.isCharacter = dollsLeft && (!decorLeft || e.random().range(0, 10) >= 5);
    // A copy, because the shuffle below must not reorder the catalogue's own list.
    auto list = d.isCharacter ? dolls : decor;
    DollUtilities::Shuffle(list, e.random());
    const auto store = d.isCharacter ? rewards::ItemStore::Character : rewards::ItemStore::Image;
    // The optional holds a value here: the chosen pool was found to have a locked item, and
    // shuffling changes only the order.
    d.item = *rewards::FirstLocked(list, store);
    return d;
}

// The two kinds of item have separate unlock records, so isCharacter must match the pool the item
// came from.
void TreasureController::unlock(const Draw& d) {
    auto* gm = GameManagerData::instance();
    if (d.isCharacter) {
        UserData::SetCharacterItemUnlock(d.item.itemInfo.decoreId, d.item.itemInfo.itemId, true, true);
        if (gm) gm->SaveItemsData();  // saved after every unlock
    } else {
        UserData::SetImageItemUnlock(d.item.itemInfo.decoreId, d.item.itemInfo.itemId, true, true);
    }
}

// Swaps the closed chest for the open one, which grows from 0.7 to full size in 0.35 seconds with
// a slight overshoot. After 1.5 seconds the closed chest is back. Both run on unscaled time, and
// neither holds up the reward.
void TreasureController::showChestOpened() {
    rewards::PlayEffect(engine(), rewards::SOUND_CHEST_OPEN);
    if (objChestClosed) objChestClosed->setActive(false);
    if (auto* open = objChestOpen.get()) {
        open->setActive(true);
        open->transform().setLocalScale({0.7f, 0.7f, 1});
        engine::Handle<TreasureController> self(this);
        engine::tween::scale(engine(), open, 1.0f, 0.35f).setEase(engine::Ease::OutBack).setUnscaled();
        // The callback runs later, so it reaches the controller and both chests through handles
        // that may have become empty.
        invoke("CloseChest", 1.5f, [self] {
            if (!self) return;
            if (self->objChestOpen) self->objChestOpen->setActive(false);
            if (self->objChestClosed) self->objChestClosed->setActive(true);
        }, engine::TimeMode::Unscaled);
    }
}

// Takes no payment: the caller must have taken the ticket or the coins already.
void TreasureController::ExecuteOpenReward() {
    auto& e = engine();
    const Draw d = GetLockedItem();
    showChestOpened();
    if (d.isCoins()) {
        // The upper bound is exclusive, so four values give an index of 0 to 3, and index 2 pays
        // 700. The list must not be empty.
        const int value = listCoinValues[static_cast<size_t>(e.random().range(0, static_cast<int>(listCoinValues.size())))];
        rewards::GiveCoins(e, value, "popup_treasure");
    } else {
        // The popup gets the item info for doll items only; a decoration item is shown by its
        // sprite alone.
        if (auto* gm = GameManagerData::instance())
            gm->ShowPopupReceiveItem(d.item.itemSprite, d.isCharacter ? std::optional<ItemInfo>(d.item.itemInfo) : std::nullopt);
        // Outside the check for the game manager, so the item is granted even when no popup can be
        // shown.
        unlock(d);
    }
    if (auto* gift = FreeGiftPopup::instance()) gift->RefreshCoin();
}

void TreasureController::OnFreeTapped() {
    if (UserData::spinTicket() <= 0) {  // the ticket must be there
        // Hides a button that was still showing although the ticket had gone.
        RefreshFreeButton();
        return;
    }
    // Taken before the chest opens, so that the button and the notification check further down see
    // the new count.
    UserData::setSpinTicket(UserData::spinTicket() - 1);
    ExecuteOpenReward();
    RefreshFreeButton();
    if (auto* gift = FreeGiftPopup::instance()) gift->CheckNotiTreasure();
    if (auto* fb = rewards::analytics(engine())) fb->LogEvent("free_gift_treasure_open", "open_type", "free", "chest_id", "premium");
}

void TreasureController::OnOpenTapped() {
    // A balance of exactly 500 is enough.
    if (UserData::coin() < open_price) {
        rewards::ShowPopup(engine(), "PopupMoreCoin");
        return;
    }
    rewards::SpendCoins(engine(), open_price, "popup_treasure");
    ExecuteOpenReward();
    if (auto* fb = rewards::analytics(engine())) fb->LogEvent("free_gift_treasure_open", "open_type", "coin", "chest_id", "deluxe");
}

// Costs 500 less than ten single opens (4500 against 5000). The chest animation plays once for all
// ten draws, and the results appear together in the panel.
void TreasureController::OnOpenX10Tapped() {
    auto& e = engine();
    if (UserData::coin() < open_price_x10) {
        rewards::ShowPopup(engine(), "PopupMoreCoin");
        return;
    }
    rewards::SpendCoins(e, open_price_x10, "popup_treasure");
    showChestOpened();
    int coins = 0;
    for (size_t i = 0; i < 10; ++i) {
        const Draw d = GetLockedItem();
        // A slot without an image or a label is just not displayed; its draw still counts.
        auto* image = i < listImages.size() ? listImages[i].get() : nullptr;
        auto* text = i < listTexts.size() ? listTexts[i].get() : nullptr;
        if (d.isCoins()) {
            const int v = listCoinValuesX10[static_cast<size_t>(e.random().range(0, static_cast<int>(listCoinValuesX10.size())))];
            // Added up and paid once after the loop: draws of 100, 300 and 900 become a single
            // payment and log entry of 1300. With two locked items left, the first two draws take
            // them and the other eight give coins.
            coins += v;
            if (text) {
                text->gameObject()->setActive(true);
                text->setText(std::to_string(v));
            }
            if (image) image->setSprite(coinSprite);
        } else {
            if (image) image->setSprite(d.item.itemSprite);
            // The label may still be visible from an earlier opening that gave coins in this slot.
            if (text) text->gameObject()->setActive(false);
            unlock(d);  // at once, so later draws cannot repeat it
        }
        if (image) image->setPreserveAspect(true);
    }
    if (objPopupRewardX10) objPopupRewardX10->setActive(true);
    // With items only there is nothing to pay, and no earning of 0 is logged.
    if (coins > 0) {
        UserData::setCoin(UserData::coin() + coins);
        rewards::LogCurrencyEarn(e, coins, "popup_treasure");
    }
    // Comes after the payment, so the balance shown includes the coins just won.
    if (auto* gift = FreeGiftPopup::instance()) gift->RefreshCoin();
}

void TreasureController::OnCloseX10Tapped() {
    if (objPopupRewardX10) objPopupRewardX10->setActive(false);
}

PD_REGISTER_COMPONENT(TreasureController) {
    bind
        .field("txtRefreshTime", &TreasureController::txtRefreshTime)
        .field("objFreeButton", &TreasureController::objFreeButton)
        .field("objPopupRewardX10", &TreasureController::objPopupRewardX10)
        .field("objChestClosed", &TreasureController::objChestClosed)
        .field("objChestOpen", &TreasureController::objChestOpen)
        .field("listImages", &TreasureController::listImages)
        .field("listTexts", &TreasureController::listTexts)
        .handler("OnFreeTapped", &TreasureController::OnFreeTapped)
        .handler("OnOpenTapped", &TreasureController::OnOpenTapped)
        .handler("OnOpenX10Tapped", &TreasureController::OnOpenX10Tapped)
        .handler("OnCloseX10Tapped", &TreasureController::OnCloseX10Tapped);
}
