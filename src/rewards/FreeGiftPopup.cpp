/*
 * Switches between the gift tabs and keeps their markers up to date. Each marker is worked out
 * afresh from the saved user data or the online reward cells, so nothing has to be reset after a
 * claim. CheckNoti runs on opening and then every second until onDisable, and other popups can
 * reach a single check through instance().
 */
#include "rewards/FreeGiftPopup.h"

#include "core/DollUtilities.h"
#include "core/UserData.h"
#include "engine/Engine.h"
#include "engine/layout/RegisterComponent.h"
#include "rewards/CoinImage.h"
#include "rewards/PopupOnlineReward.h"
#include "rewards/RewardGrant.h"

namespace {
FreeGiftPopup* g_gift = nullptr;
}

// Null before the first awake and after the destroy. Merely closing the popup does not clear it,
// so a non-null result does not prove that it is showing.
FreeGiftPopup* FreeGiftPopup::instance() { return g_gift; }

void FreeGiftPopup::awake() { g_gift = this; }
void FreeGiftPopup::onDestroy() {
    // Another instance may have registered itself since; its pointer must not be cleared.
    if (g_gift == this) g_gift = nullptr;
}

void FreeGiftPopup::onEnable() {
    g_gift = this;
    RefreshCoin();
    CheckNoti();
    // Applies the stored tab again, so the popup reopens on the tab last used.
    OnTabSelected(selectedTab);
    // Play time completes online cells and midnight brings a new sign-in while the popup is
    // open, whichever tab shows: the markers follow every second.
    invokeRepeating("CheckNoti", 1, 1, [this] { CheckNoti(); }, engine::TimeMode::Unscaled);
}

void FreeGiftPopup::onDisable() { cancelInvoke("CheckNoti"); }

void FreeGiftPopup::start() { CheckNoti(); }

void FreeGiftPopup::RefreshCoin() {
    if (coinText) coinText->RefreshCoinView(true);
}

void FreeGiftPopup::CheckNoti() {
    CheckNotiDaily();
    CheckNotiOnline();
    CheckNotiTreasure();
    CheckNotiCommunity();
}

void FreeGiftPopup::CheckNotiDaily() {
    if (objNotiDaily) objNotiDaily->setActive(UserData::dateSignin() != DollUtilities::GetTodayString());
}
void FreeGiftPopup::CheckNotiOnline() {
    // Without a bound online reward the marker stays hidden.
    if (objNotiOnline) objNotiOnline->setActive(onlineReward && onlineReward->CheckHasCompleteCell());
}
void FreeGiftPopup::CheckNotiTreasure() {
    if (objNotiTreasure) objNotiTreasure->setActive(UserData::spinTicket() > 0);
}
void FreeGiftPopup::CheckNotiCommunity() {
    if (objNotiCommunity) objNotiCommunity->setActive(!UserData::isLikedPage());
}

// An index outside the contents falls back to the first tab: with four contents, both -1 and 4
// become 0. Buttons and contents are matched by position, so the two lists must be in the same
// order.
void FreeGiftPopup::OnTabSelected(int tabIndex) {
    if (tabIndex < 0 || tabIndex >= static_cast<int>(listTabPopups.size())) tabIndex = 0;
    selectedTab = tabIndex;
    for (size_t i = 0; i < listTabs.size(); ++i) {
        auto* tab = listTabs[i].get();
        if (!tab) continue;
        const bool on = static_cast<int>(i) == tabIndex;
        if (auto* sel = tab->find("Selected")) sel->setActive(on);
        if (auto* unsel = tab->find("Unselected")) unsel->setActive(!on);
    }
    for (size_t i = 0; i < listTabPopups.size(); ++i)
        if (auto* p = listTabPopups[i].get()) p->setActive(static_cast<int>(i) == tabIndex);
}

void FreeGiftPopup::AddCoinTapped() {
    if (coinText) coinText->AddCoinTapped();
}

void FreeGiftPopup::OnCloseTapped() { rewards::HidePopup(gameObject()); }

PD_REGISTER_COMPONENT(FreeGiftPopup) {
    bind
        .field("coinText", &FreeGiftPopup::coinText)
        .field("listTabs", &FreeGiftPopup::listTabs)
        .field("listTabPopups", &FreeGiftPopup::listTabPopups)
        .field("objNotiDaily", &FreeGiftPopup::objNotiDaily)
        .field("objNotiOnline", &FreeGiftPopup::objNotiOnline)
        .field("objNotiTreasure", &FreeGiftPopup::objNotiTreasure)
        .field("objNotiCommunity", &FreeGiftPopup::objNotiCommunity)
        .field("onlineReward", &FreeGiftPopup::onlineReward)
        .handler("OnTabSelected", &FreeGiftPopup::OnTabSelected)
        .handler("AddCoinTapped", &FreeGiftPopup::AddCoinTapped)
        .handler("OnCloseTapped", &FreeGiftPopup::OnCloseTapped);
}
