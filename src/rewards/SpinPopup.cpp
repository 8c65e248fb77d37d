/*
 * Runs the wheel from payment to prize. StartSpin() or FreeSpin() calls StartedSpin(), which draws
 * the prize and sets rotate; update() then turns the wheel until the motion reports its end, and
 * OnSpinCompleted() pays out. While rotate is set, new spins, config changes, the coin store and
 * closing are refused, so the drawn prize and its amounts cannot change before they are paid.
 * rewardId counts segments from 1: odd ones are items, even ones are coins.
 */
#include "rewards/SpinPopup.h"

#include "core/UserData.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/layout/RegisterComponent.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "rewards/CoinImage.h"
#include "rewards/RewardCatalogue.h"
#include "rewards/RewardContext.h"
#include "rewards/RewardGrant.h"
#include "services/FirebaseEventController.h"

namespace {
// Indexed by rewardId - 1. The coin words give the prize as a multiple of the price: with a price
// of 500, x0.2 is 100 and x5 is 2500.
const char* const kRewardWords[] = {"wing", "coin_x0.2", "sticker", "coin_x0.5", "pant_shirt", "coin_x2", "dress_skirt",
                                    "coin_x5"};
}

// Coins, tickets and tuning values can change while the popup is hidden, so they are read again
// each time it is enabled.
void SpinPopup::onEnable() {
    RefreshCoin();
    RefreshTicket();
    RefreshConfigValue();
}

void SpinPopup::start() {
    RefreshTicket();
    RefreshConfigValue();
}

void SpinPopup::RefreshConfigValue() {
    if (rotate) return;  // the prize of a turning wheel is fixed
    const auto& cfg = rewards::config(engine());
    percentRewards = rewards::SanitizeSpinWeights(cfg.spin_percent);
    // A price of 0 or less from the configuration falls back to 500, which also keeps the coin
    // prizes derived from it above zero.
    spinPrice = cfg.spin_price > 0 ? cfg.spin_price : 500;
    if (txtPrice) txtPrice->setText(std::to_string(spinPrice));
    coinRewards = rewards::CoinRewardsFor(spinPrice);
    // Stops at the shorter list, so a layout with fewer labels than prizes still works.
    for (size_t i = 0; i < txtCoinRewards.size() && i < coinRewards.size(); ++i)
        if (txtCoinRewards[i]) txtCoinRewards[i]->setText(std::to_string(coinRewards[i]));
}

// Either the free or the paid button is visible, never both: the paid one appears only when no
// ticket is left.
void SpinPopup::RefreshTicket() {
    const int tickets = UserData::spinTicket();
    if (txtTicket) txtTicket->setText(std::string(TEXT_DEFAULT_FREE_TICKET) + " x" + std::to_string(tickets));
    const bool free = tickets > 0;
    if (btnFree) btnFree->gameObject()->setActive(free);
    if (btnStart) btnStart->gameObject()->setActive(!free);
}

void SpinPopup::RefreshCoin() {
    if (txtCoin) txtCoin->RefreshCoinView(true);
}

void SpinPopup::setButtonsInteractable(bool on) {
    for (auto* b : {btnStart.get(), btnBack.get(), btnFree.get()})
        if (b) b->setInteractable(on);
}

// The balance is checked before the spin starts, so the payment after it finds enough coins.
// Paying only after StartedSpin() has agreed means a refused spin costs nothing.
void SpinPopup::StartSpin() {
    if (rotate) return;
    if (UserData::coin() < spinPrice) {
        SnapToCoinStore();
        return;
    }
    if (!StartedSpin()) return;
    rewards::SpendCoins(engine(), spinPrice, "popup_spin");
    if (auto* fb = rewards::analytics(engine())) fb->LogEvent("start_spin", "action_type", "coin");
}

void SpinPopup::FreeSpin() {
    if (rotate) return;
    if (UserData::spinTicket() <= 0) {  // the ticket must be there
        RefreshTicket();
        return;
    }
    if (!StartedSpin()) return;
    UserData::setSpinTicket(UserData::spinTicket() - 1);
    if (auto* fb = rewards::analytics(engine())) fb->LogEvent("start_spin", "action_type", "free");
    // Remembered until the wheel stops, so that the ticket text and the choice of button are
    // refreshed then and not in the middle of the turn.
    isFreeTurn = true;
}

// The prize is drawn before the first frame of the turn because the motion needs its stop angle.
// The spin also counts towards the quest, whether it was paid or free.
bool SpinPopup::StartedSpin() {
    if (rotate) return false;
    CheckHasReward();
    setButtonsInteractable(false);
    rotate = true;
    UserData::setQuestCountSpin(UserData::questCountSpin() + 1);
    return true;
}

void SpinPopup::CheckHasReward() { CheckHasReward(engine().random().value()); }

// Fixes the segment, the item and the stop angle for one spin. The item from the previous spin is
// cleared first, so it cannot be given again.
void SpinPopup::CheckHasReward(float u) {
    rewardId = rewards::DrawSegment(percentRewards, u);
    unlockedItem.reset();
    const auto& cat = RewardCatalogue::of(engine());
    const ItemLockedScriptable* list = nullptr;
    rewards::ItemStore store = rewards::ItemStore::Character;
    // Only the odd segments have a pool; the even ones leave list null and keep their coin prize.
    switch (rewardId) {
        case 1: list = &cat.spinLockedWings; break;
        case 3: list = &cat.spinLockedStickers; store = rewards::ItemStore::Image; break;
        case 5: list = &cat.spinLockedPantShirts; break;
        case 7: list = &cat.spinLockedDress; break;
        default: break;
    }
    // The two cases without an item end differently. An empty pool moves the prize to another
    // segment, so the wheel stops there. A pool whose items are all owned keeps its segment and
    // leaves unlockedItem empty, which ShowItemUnlockReward() turns into coins.
    if (list) {
        if (list->lockedItems.empty())
            rewardId = rewards::kSpinSegments;  // a segment without a list pays the top coin prize
        else
            unlockedItem = rewards::FirstLocked(list->lockedItems, store);
    }
    // Must come after the pool check, which may have changed rewardId; otherwise the wheel would
    // stop on a segment other than the one paid.
    motion.SetAngleStop(rewardId);
}

float SpinPopup::wheelAngle() const { return targetTranform ? targetTranform->transform().localRotation() : 0.0f; }

void SpinPopup::update() {
    if (!rotate) return;
    float z = wheelAngle();
    const bool done = motion.Step(rewardId, z);
    if (targetTranform) targetTranform->transform().setLocalRotation(z);
    // The last angle is applied before this test, so the wheel already stands on its segment when
    // the prize appears.
    if (done) {
        // Cleared before the payout, so that the methods guarded by rotate work again while the
        // prize is shown.
        rotate = false;
        OnSpinCompleted();
    }
}

void SpinPopup::OnSpinCompleted() {
    ShowReward();
    setButtonsInteractable(true);
    if (isFreeTurn) {
        RefreshTicket();
        isFreeTurn = false;
    }
}

void SpinPopup::ShowReward() {
    auto& e = engine();
    const int id = rewardId;
    auto* fb = rewards::analytics(e);
    // Even segments map to coinRewards by id / 2 - 1: segment 6 gives index 2, which is 1000 in
    // the default list and matches "coin_x2".
    if (id % 2 == 0) {
        const int amount = coinRewards[static_cast<size_t>(id / 2 - 1)];
        rewards::GiveCoins(e, amount, "popup_spin");
        RefreshCoin();
    } else {
        ShowItemUnlockReward(id == 3);
    }
    if (fb) fb->LogEvent("spin_rewarded", "reward_type", kRewardWords[id - 1]);
}

void SpinPopup::ShowItemUnlockReward(bool isSticker) {
    // The substitute is the second coin prize, 250 in the default list.
    if (!unlockedItem) {
        // Every item of the segment is owned already: the prize becomes coins.
        rewards::GiveCoins(engine(), coinRewards[1], "popup_spin");
        RefreshCoin();
        return;
    }
    rewards::GrantItem(engine(), *unlockedItem, isSticker ? rewards::ItemStore::Image : rewards::ItemStore::Character,
                       "spin", "spin_reward");
    // Dropped once granted, so one draw gives the item only once.
    unlockedItem.reset();
}

void SpinPopup::SnapToCoinStore() {
    if (rotate) return;
    rewards::ShowPopup(engine(), "PopupMoreCoin");
}

// The guard repeats what the disabled button does, so a call that does not come from the button
// cannot close a turning wheel either.
void SpinPopup::OnBackTapped() {
    if (rotate) return;
    rewards::HidePopup(gameObject());
}

PD_REGISTER_COMPONENT(SpinPopup) {
    bind
        .field("targetTranform", &SpinPopup::targetTranform)
        .field("btnStart", &SpinPopup::btnStart)
        .field("btnBack", &SpinPopup::btnBack)
        .field("btnFree", &SpinPopup::btnFree)
        .field("txtCoin", &SpinPopup::txtCoin)
        .field("txtTicket", &SpinPopup::txtTicket)
        .field("txtPrice", &SpinPopup::txtPrice)
        .field("txtCoinRewards", &SpinPopup::txtCoinRewards)
        .handler("StartSpin", &SpinPopup::StartSpin)
        .handler("FreeSpin", &SpinPopup::FreeSpin)
        .handler("SnapToCoinStore", &SpinPopup::SnapToCoinStore)
        .handler("OnBackTapped", &SpinPopup::OnBackTapped);
}
