/*
 * Shows the coin balance and runs the store step of the tutorial. Each time the popup is enabled
 * it schedules CheckTutorial, which locks scrolling, picks the gift slot and points the guide at
 * its button. tutorialRunning marks that state, and EndTutorial undoes it, whether called from the
 * guide's button or from closing the popup.
 */
#include "rewards/StorePopup.h"

#include "core/TutorialProgress.h"
#include "engine/Engine.h"
#include "engine/layout/RegisterComponent.h"
#include "engine/ui/ScrollView.h"
#include "rewards/CoinImage.h"
#include "rewards/DailyDealShop.h"
#include "rewards/RewardContext.h"
#include "rewards/RewardGrant.h"
#include "rewards/RewardTutorialGuide.h"
#include "services/FirebaseEventController.h"

void StorePopup::onEnable() {
    RefreshCoin();
    if (goTutorialDaily) goTutorialDaily->Hide();
    // Unscaled, so the check also comes while the time scale is 0.
    invoke("CheckTutorial", 0.1f, [this] { CheckTutorial(); }, engine::TimeMode::Unscaled);
    if (auto* fb = rewards::analytics(engine())) fb->LogEvent("store_show");
}

void StorePopup::onDisable() {
    // A popup closed within the first 0.1 seconds must not start the tutorial step afterwards.
    cancelInvoke("CheckTutorial");
    // Closed at the tutorial's store step without taking the gift: the tutorial ends anyway.
    if (tutorialRunning) EndTutorial(true);
}

void StorePopup::CheckTutorial() {
    if (TutorialProgress::Current() != rewards::TUTORIAL_STORE_GIFT_STEP || !goTutorialDaily || !dailyDealShop) return;
    tutorialRunning = true;
    if (scrollRect) {
        SnapToDaily();
        // The view stays on the deals until EndTutorial turns scrolling on again.
        scrollRect->vertical = false;
    }
    auto* shop = dailyDealShop.get();
    // The gift: the first coin deal still offered, else the video deal.
    int slot = -1;
    // Starts at 1 because slot 0 is the video deal; the slot < 0 condition ends the loop at the
    // first hit.
    for (int i = 1; i < DailyDealItemInfo::SLOT_COUNT && slot < 0; ++i)
        if (shop->IsOffered(i)) slot = i;
    if (slot < 0 && shop->IsOffered(0)) slot = 0;
    // May be -1, which is also the value EndTutorial puts back.
    shop->tutorialGiftSlot = slot;
    auto* buy = slot >= 0 && static_cast<size_t>(slot) < shop->buyButtons.size() ? shop->buyButtons[slot].get() : nullptr;
    if (buy) {
        goTutorialDaily->Show(buy, "A gift to start with: this one is yours for free!", "Take it");
        // The guide keeps this callback, so it holds a handle and checks it in case the shop is
        // gone by the time of the tap.
        engine::Handle<DailyDealShop> s(shop);
        goTutorialDaily->onButton = [s, slot] {
            if (s) s->OnBuyFree(slot);
        };
    } else {
        goTutorialDaily->Show(nullptr, "New deals come every day. Have fun dressing up!", "Finish");
        engine::Handle<StorePopup> self(this);
        goTutorialDaily->onButton = [self] {
            if (self) self->EndTutorial(true);
        };
    }
}

void StorePopup::EndTutorial(bool advance) {
    // Read before the flag is cleared. A second call finds it false and so cannot advance the
    // tutorial twice.
    const bool wasRunning = tutorialRunning;
    tutorialRunning = false;
    if (dailyDealShop) dailyDealShop->tutorialGiftSlot = -1;
    if (goTutorialDaily) goTutorialDaily->Hide();
    if (scrollRect) scrollRect->vertical = true;
    if (advance && wasRunning && TutorialProgress::Current() == rewards::TUTORIAL_STORE_GIFT_STEP)
        rewards::AdvanceTutorial(engine());
}

void StorePopup::RefreshCoin() {
    if (txtCoin) txtCoin->RefreshCoinView(true);
}

void StorePopup::ShowPopupMoreCoin() {
    rewards::ShowPopup(engine(), "PopupMoreCoin");
}

void StorePopup::SnapToDaily() {
    if (scrollRect) {
        // Stops a scroll still in motion, which could carry the view away from the new position.
        scrollRect->stopMovement();
        scrollRect->setVerticalNormalizedPosition(1);  // the deals head the store
    }
}

void StorePopup::OnCloseTapped() { rewards::HidePopup(gameObject()); }

PD_REGISTER_COMPONENT(StorePopup) {
    bind
        .field("txtCoin", &StorePopup::txtCoin)
        .field("scrollRect", &StorePopup::scrollRect)
        .field("dailyDealShop", &StorePopup::dailyDealShop)
        .field("goTutorialDaily", &StorePopup::goTutorialDaily)
        .handler("ShowPopupMoreCoin", &StorePopup::ShowPopupMoreCoin)
        .handler("SnapToDaily", &StorePopup::SnapToDaily)
        .handler("OnCloseTapped", &StorePopup::OnCloseTapped);
}
