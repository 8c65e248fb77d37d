// The daily deals and store, the treasure, the online reward and the community tab on a booted
// game: the reset hour, restarts, prices, pools and timers.
#include <gtest/gtest.h>

#include "RewardsFixture.h"
#include "core/DataKeyname.h"
#include "engine/PrefStore.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "rewards/CommunityController.h"
#include "rewards/DailyDealShop.h"
#include "rewards/FreeGiftPopup.h"
#include "rewards/PopupOnlineReward.h"
#include "rewards/RewardCatalogue.h"
#include "rewards/StorePopup.h"
#include "rewards/TreasureController.h"

// These tests open the store and the gift tabs through the popup hub, call the tap handlers
// directly and read the outcome from UserData, the saved preferences, the labels and the recorded
// analytics. The preferences outlive a restart while the popups are built anew, so a pointer from
// shop() or tab() has to be fetched again after restart(). Time passes in two ways: setNow() moves
// the calendar, and running the engine lets the once-a-second checks react to it. Random draws are
// narrowed by marking whole item pools as owned beforehand.
class ShopAndGifts : public RewardsFixture {
protected:
    // Each call shows the store again through the hub and lets it run 0.3 s. The result is null if
    // the popup never came up, and only some callers check for that.
    DailyDealShop* shop() {
        auto* store = open<StorePopup>("PopupStore");
        return store ? store->dailyDealShop.get() : nullptr;
    }
    // Callers pass 1 to skip slot 0, the one paid with a video. With every slot from there on sold
    // out the result is -1, so callers test for more than 0 before using it as an index.
    int firstSlotFor(DailyDealShop* s, int from) {
        for (int i = from; i < DailyDealItemInfo::SLOT_COUNT; ++i)
            if (!s->dailyDealItemInfo.IsEmpty(i)) return i;
        return -1;
    }
    template <class T>
    T* tab(int index) {
        auto* gift = open<FreeGiftPopup>("PopupFreeGift");
        if (!gift) return nullptr;
        // The page is looked up only after its tab was selected and 0.1 s has run. The index goes
        // into listTabPopups unchecked, so it must be an existing tab: 1 is the online reward, 2
        // the treasure, 3 the community.
        gift->OnTabSelected(index);
        eng->runSeconds(0.1);
        auto* page = gift->listTabPopups[static_cast<size_t>(index)].get();
        return page ? page->getComponent<T>() : nullptr;
    }
};

TEST_F(ShopAndGifts, TheFirstDealComesAtOnceAndTheNextDayWaitsForTheResetHour) {
    restartAt(2026, 3, 5, 3, 0);
    auto* s = shop();
    ASSERT_NE(s, nullptr);
    // The day key joins year, month and day without padding: 2026, 3, 5 gives "202635". It is
    // written although 03:00 lies before the reset hour, because no deal existed yet.
    EXPECT_EQ(UserData::store().getString(DailyDealShop::keynameLastDayResetDaily, ""), "202635");
    const std::string first = UserData::store().getString(DailyDealShop::keynameLastDailyItem, "");
    EXPECT_FALSE(first.empty());
    setNow(2026, 3, 6, 3, 0);
    // Called directly, so no frames have to run. The date has changed but the hour has not come:
    // from 03:00 to 07:00 leaves the 04h00m below.
    s->CheckRefreshDaily();
    EXPECT_EQ(UserData::store().getString(DailyDealShop::keynameLastDailyItem, ""), first) << "before 7:00";
    EXPECT_EQ(s->txtRefreshTime->text(), "Refresh in: 04h00m");
    setNow(2026, 3, 6, 7, 0);
    eng->runSeconds(1.1);  // the open store turns the deal over by itself
    EXPECT_EQ(UserData::store().getString(DailyDealShop::keynameLastDayResetDaily, ""), "202636");
    // At exactly 07:00 the countdown already aims at the next morning, so it reads a full day and
    // not zero.
    EXPECT_EQ(s->txtRefreshTime->text(), "Refresh in: 24h00m");
}

TEST_F(ShopAndGifts, ABoughtSlotStaysSoldOutAfterARestartAndPricesAreTheRemoteOnes) {
    // The list is indexed by tier and rises evenly, which lets the test write a price as 10 *
    // (tier + 1): tier 2 costs 30.
    remote->values.dailydeal_coin_prices = {10, 20, 30, 40};
    auto* s = shop();
    const int slot = firstSlotFor(s, 1);
    ASSERT_GT(slot, 0);
    const int tier = s->dailyDealItemInfo.itemTypes[static_cast<size_t>(slot)];
    EXPECT_EQ(s->txtPrices[static_cast<size_t>(slot)]->text(), std::to_string(10 * (tier + 1)));
    // A copy, because the slot is emptied by the purchase and the item is still needed for the
    // checks after it.
    const ItemInfo item = s->dailyDealItemInfo.itemInfos[static_cast<size_t>(slot)];
    s->OnBuyTapped(slot);
    EXPECT_FALSE(UserData::IsCharacterItemUnlock(item.decoreId, item.itemId)) << "no coins, nothing bought";
    eng->runSeconds(0.3);
    EXPECT_TRUE(isOpen("PopupMoreCoin"));
    // Enough for any tier: the dearest costs 40 and would leave 60.
    UserData::setCoin(100);
    s->OnBuyTapped(slot);
    EXPECT_EQ(UserData::coin(), 100 - 10 * (tier + 1));
    EXPECT_TRUE(UserData::IsCharacterItemUnlock(item.decoreId, item.itemId));
    EXPECT_NE(UserData::userItemData().find("\"itemId\":" + std::to_string(item.itemId)), std::string::npos)
        << "the unlocked items are saved at once";
    EXPECT_EQ(last("item_unlock", "unlock_type"), "coin");
    EXPECT_EQ(last("spend_virtual_currency", "value"), std::to_string(10 * (tier + 1)));
    EXPECT_EQ(UserData::questCountDailyDeal(), 1);
    EXPECT_FALSE(s->buyButtons[static_cast<size_t>(slot)]->activeSelf());

    remote->values.dailydeal_coin_prices = {11, 22, 33, 44};
    restart();
    // Set on both sides of the restart, so the new prices hold whether or not the restart replaces
    // the remote values. They differ from the old ones in every tier, so a price saved with the
    // deal would show: tier 1 must read 22, not 20.
    remote->values.dailydeal_coin_prices = {11, 22, 33, 44};
    s = shop();
    EXPECT_TRUE(s->dailyDealItemInfo.IsEmpty(slot)) << "sold out until the next refresh";
    EXPECT_EQ(s->iconItemImgs[static_cast<size_t>(slot)]->sprite(), DailyDealShop::soldoutImage);
    const int other = firstSlotFor(s, 1);
    // All the other coin slots may be sold out too; then there is no price to compare.
    if (other > 0) {
        EXPECT_EQ(s->txtPrices[static_cast<size_t>(other)]->text(),
                  std::to_string(11 * (s->dailyDealItemInfo.itemTypes[static_cast<size_t>(other)] + 1)))
            << "the remote prices on a new launch, without a refresh";
    }
}

TEST_F(ShopAndGifts, TheVideoSlotIsTakenOnlyForAWatchedVideo) {
    auto* s = shop();
    ASSERT_FALSE(s->dailyDealItemInfo.IsEmpty(0));
    const ItemInfo item = s->dailyDealItemInfo.itemInfos[0];
    // The fixture grants videos by default. A refused one must leave the item in the slot, and it
    // is not counted in questCountAds either.
    ads->grant = false;
    s->OnBuyTapped(0);
    EXPECT_FALSE(s->dailyDealItemInfo.IsEmpty(0));
    ads->grant = true;
    s->OnBuyTapped(0);
    EXPECT_TRUE(s->dailyDealItemInfo.IsEmpty(0));
    EXPECT_TRUE(UserData::IsCharacterItemUnlock(item.decoreId, item.itemId));
    EXPECT_EQ(last("item_unlock", "unlock_type"), "ad");
    EXPECT_EQ(UserData::questCountAds(), 1);
    EXPECT_EQ(UserData::coin(), 0);

    // The deal turns over while a video plays: the watched video still gives what was offered.
    s->RefreshDailyDeal();
    ASSERT_FALSE(s->dailyDealItemInfo.IsEmpty(0));
    const ItemInfo offered = s->dailyDealItemInfo.itemInfos[0];
    // Holds the video open until finishVideo(), so the slot can change between the tap and the
    // reward.
    ads->holdVideo = true;
    s->OnBuyTapped(0);
    s->dailyDealItemInfo.itemInfos[0] = item;  // another item in the slot now
    ads->finishVideo();
    // The item put into the slot was unlocked earlier in this test. A reward read from the slot
    // when the video ends would therefore leave the offered item locked.
    EXPECT_TRUE(UserData::IsCharacterItemUnlock(offered.decoreId, offered.itemId));
    EXPECT_EQ(UserData::questCountAds(), 2);
}

TEST_F(ShopAndGifts, ASavedDealWithADamagedTierShowsThatSlotSoldOut) {
    // The deal is planted before the store first opens, under the key of the current deal day.
    // With another day's key the store would roll a fresh deal over it.
    UserData::store().setString(DailyDealShop::keynameLastDayResetDaily, "202635");
    UserData::store().setString(DailyDealShop::keynameLastDailyItem,
                                R"({"itemInfos":[{"decoreId":11,"itemId":9},{"decoreId":11,"itemId":10}],"itemTypes":[0,7]})");
    auto* s = shop();
    EXPECT_FALSE(s->dailyDealItemInfo.IsEmpty(0));
    EXPECT_TRUE(s->dailyDealItemInfo.IsEmpty(1));
    EXPECT_FALSE(s->buyButtons[1]->activeSelf());
    // Plenty of coins, so only the sold-out slot can be what stops the purchase.
    UserData::setCoin(10000);
    s->OnBuyTapped(1);
    EXPECT_EQ(UserData::coin(), 10000);
}

TEST_F(ShopAndGifts, TheTreasureDrawsFromPoolsThatStillHoldLockedItems) {
    const auto& cat = RewardCatalogue::of(*eng);
    auto* t = tab<TreasureController>(2);
    ASSERT_NE(t, nullptr);
    // Only the doll list's last entry is owned: doll items are still drawn.
    const auto& lastDoll = cat.treasureLockedItemCharacter.lockedItems.back().itemInfo;
    // Owning just the last entry catches a pool check that lets one entry decide for the whole
    // list.
    UserData::SetCharacterItemUnlockState(lastDoll.decoreId, lastDoll.itemId, 1);
    int dolls = 0;
    for (int i = 0; i < 40; ++i) dolls += t->GetLockedItem().isCharacter;
    // The draw is random, so the bound is loose: more than 5 of 40 shows that the doll pool is
    // still in use without depending on exact odds.
    EXPECT_GT(dolls, 5);
    // Every decoration owned: only doll items.
    for (auto& e : cat.treasureLockedItemDecore.lockedItems) UserData::SetImageItemUnlockState(e.itemInfo.decoreId, e.itemInfo.itemId, 1);
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(t->GetLockedItem().isCharacter);
    for (auto& e : cat.treasureLockedItemCharacter.lockedItems)
        UserData::SetCharacterItemUnlockState(e.itemInfo.decoreId, e.itemInfo.itemId, 1);
    EXPECT_TRUE(t->GetLockedItem().isCoins());
    // Ten opens of coins only: the sum of ten values without the coin popup.
    UserData::setCoin(5000);
    t->OnOpenX10Tapped();
    // The ten opens cost 4500 of the 5000 coins, which leaves 500; what lies above that is the sum
    // won. Ten values of 100 to 900 each give the range 1000 to 9000.
    const int got = UserData::coin() - 500;
    EXPECT_GE(got, 1000);
    EXPECT_LE(got, 9000);
    EXPECT_FALSE(gm->objPopupCoinReward->activeSelf());
    EXPECT_TRUE(t->objPopupRewardX10->activeSelf());
}

TEST_F(ShopAndGifts, TheFreeOpenNeedsTheSharedTicketAndSavesTheUnlock) {
    // With every decoration owned the free draw has to be a doll item, the kind the userItemData
    // check below looks for. Otherwise that check would depend on luck.
    for (auto& e : RewardCatalogue::of(*eng).treasureLockedItemDecore.lockedItems)
        UserData::SetImageItemUnlockState(e.itemInfo.decoreId, e.itemInfo.itemId, 1);
    auto* t = tab<TreasureController>(2);
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->objFreeButton->activeSelf());
    EXPECT_EQ(UserData::userItemData().find("itemId"), std::string::npos);
    t->OnFreeTapped();
    EXPECT_NE(UserData::userItemData().find("itemId"), std::string::npos) << "a doll item, saved at once";
    EXPECT_EQ(UserData::spinTicket(), 0) << "the wheel's free spin is gone too";
    EXPECT_FALSE(t->objFreeButton->activeSelf());
    EXPECT_EQ(last("free_gift_treasure_open", "open_type"), "free");
    // Without a ticket the tap neither takes the count below zero nor sends a second event.
    t->OnFreeTapped();
    EXPECT_EQ(UserData::spinTicket(), 0);
    EXPECT_EQ(count("free_gift_treasure_open"), 1u);
    t->OnOpenTapped();  // no coins
    EXPECT_EQ(count("free_gift_treasure_open"), 1u);
}

TEST_F(ShopAndGifts, OnlineCellsCompleteWithPlayTimeAndPayOncePerDay) {
    auto* online = tab<PopupOnlineReward>(1);
    ASSERT_NE(online, nullptr);
    auto* cell = online->rewardCells[0].get();
    ASSERT_EQ(cell->completeTimeMinutes, 5);
    // Five minutes are 300 s, so 299 leaves one second on the timer and 300 itself already
    // completes the cell.
    cell->OnUpdateTime(299);
    EXPECT_EQ(cell->txtTimer->text(), " 00:00:01");
    EXPECT_FALSE(cell->btnReceive->gameObject()->activeSelf());
    cell->OnUpdateTime(300);
    EXPECT_TRUE(cell->btnReceive->gameObject()->activeSelf());
    cell->OnX2RewardTapped();
    EXPECT_EQ(UserData::coin(), 2 * cell->sumCoinReward);
    EXPECT_EQ(UserData::store().getInt("onlinecellreward5", 0), 1);
    // The doubled claim has set the cell's flag, whose key ends in its minutes, so the plain claim
    // finds it taken and sends no event.
    cell->OnReceiveTapped();
    EXPECT_EQ(UserData::coin(), 2 * cell->sumCoinReward) << "claimed once";
    EXPECT_EQ(last("free_gift_online_reward_receive", "receive_type"), "get_x2");
    // The online day starts at the reset hour; at 06:30 the countdown reads 00h30m.
    setNow(2026, 3, 6, 6, 30);
    online->RefreshTimeText();
    EXPECT_EQ(online->txtRefreshTime->text(), "Refresh in: 00h30m");
    // The new online day clears both the claim flag and the play time. The bound of 5 leaves room
    // for the seconds run since.
    setNow(2026, 3, 6, 7, 0);
    eng->runSeconds(1.1);
    EXPECT_EQ(UserData::store().getInt("onlinecellreward5", 0), 0) << "a new online day in the same session";
    EXPECT_LT(gm->GetPlayTime(), 5) << "today's play time starts again";
}

TEST_F(ShopAndGifts, TheOnlineMarkerShowsWhenPlayTimeCompletesACellWhileAnotherTabIsOpen) {
    auto* gift = open<FreeGiftPopup>("PopupFreeGift");
    ASSERT_NE(gift, nullptr);
    gift->OnTabSelected(2);  // the treasure: the online cells do not tick
    ASSERT_NE(gift->objNotiOnline.get(), nullptr);
    const int played = gm->GetPlayTime();
    ASSERT_LT(played, 300);
    EXPECT_FALSE(gift->objNotiOnline->activeSelf());
    // Start-up and opening the popup already count as play time, so only the rest is run: with 4 s
    // played that is 297.5 s. The extra 1.5 s lets a periodic check see the finished cell.
    eng->runSeconds(300 - played + 1.5);
    EXPECT_TRUE(gift->objNotiOnline->activeSelf()) << "the 5-minute cell can be taken";
}

TEST_F(ShopAndGifts, CommunityMilestonesPayOnceEach) {
    auto values = std::make_shared<CommunityRemoteValues>();
    values->currentPageLikeTotal = 20000;
    values->currentGroupMemberTotal = 15000;
    eng->setService(values);
    auto* c = tab<CommunityController>(3);
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->claimButton->interactable());
    // A single tap pays everything reached so far, 4500 coins, and stores index 2 as claimed.
    // Later claims continue from there.
    c->OnClaimTapped();
    EXPECT_EQ(UserData::coin(), 4500);
    EXPECT_EQ(UserData::store().getInt(CommunityController::CLAIMED_INDEX_KEYNAME, -1), 2);
    EXPECT_FALSE(c->claimButton->interactable());
    values->currentPageLikeTotal = 25000;
    // The changed total has to be loaded and the view refreshed before the claim can see it.
    c->LoadRemote();
    c->RefreshRewardView();
    c->OnClaimTapped();
    EXPECT_EQ(UserData::coin(), 4500 + 2500) << "only the new milestone";
    c->OnLikePageTapped();
    eng->runSeconds(0.6);
    EXPECT_EQ(UserData::coin(), 7000 + 500);
    c->OnLikePageTapped();
    // The like reward arrives with a delay, so the second visit waits just as long; otherwise a
    // late payment would go unnoticed.
    eng->runSeconds(0.6);
    EXPECT_EQ(UserData::coin(), 7500) << "a second visit gives nothing";
}
