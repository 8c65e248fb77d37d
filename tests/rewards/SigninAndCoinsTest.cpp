// Coins and the daily sign-in on a booted game: the coin counter counts up, a coin reward never
// drops coins, the more-coins video, and a week of sign-ins with missed days and midnight.
#include <gtest/gtest.h>

#include "RewardsFixture.h"
#include "core/DollUtilities.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "rewards/CoinImage.h"
#include "rewards/DailyRewardPopup.h"
#include "rewards/ItemDailyReward.h"
#include "rewards/MoreCoinPopup.h"
#include "rewards/NotiManager.h"
#include "rewards/NotificationRedDot.h"
#include "rewards/RewardCatalogue.h"

// These tests follow coins from a reward to the balance and the visible counter, and sign-ins from
// the calendar popup to the unlocked items. Sign-in progress is one running count of claims, not
// of calendar days: each seven claims use up one look, and the remainder picks the current cell.
// The date of the last claim decides whether another is allowed. The clock therefore has to move
// to a new date between claims, and frames must run for the daily cycle to notice it.
class SigninAndCoins : public RewardsFixture {};

TEST_F(SigninAndCoins, TheMenuCoinCounterCountsUpToANewBalance) {
    auto* counter = CoinImage::instance();
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->txtCoin->text(), "0");
    UserData::setCoin(600);
    // The count-up is caught halfway: strictly between 0 and 600 after 0.3 s, finished after 0.8
    // s. A counter that jumps straight to the balance fails the midway check.
    eng->runSeconds(0.3);
    const int midway = std::stoi(counter->txtCoin->text());
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 600);
    eng->runSeconds(0.5);
    EXPECT_EQ(counter->txtCoin->text(), "600");
}

TEST_F(SigninAndCoins, CoinRewardsArrivingTogetherAreAllPaidAndShown) {
    gm->OnCoinReward(200);
    // Arrives while the first popup is still up and no frame has run. The label must show the sum
    // of 350, not just the latest 150.
    gm->OnCoinReward(150);
    EXPECT_EQ(UserData::coin(), 350);
    ASSERT_TRUE(gm->objPopupCoinReward);
    EXPECT_TRUE(gm->objPopupCoinReward->activeSelf());
    auto* value = gm->objPopupCoinReward->find("Content/Amount/Value")->getComponent<engine::Label>();
    EXPECT_EQ(value->text(), "350");
}

TEST_F(SigninAndCoins, MoreCoinsPaysTheRemoteAmountOnlyForAWatchedVideo) {
    // Set before the popup opens; the same amount must turn up in the video's placement text, the
    // balance and the analytics event.
    remote->values.popup_moreCoin_reward = 300;
    ads->grant = false;
    auto* p = open<MoreCoinPopup>("PopupMoreCoin");
    ASSERT_NE(p, nullptr);
    p->OnAdTapped();
    EXPECT_EQ(UserData::coin(), 0);
    EXPECT_TRUE(isOpen("PopupMoreCoin")) << "a video that does not pay leaves the popup open";
    ads->grant = true;
    p->OnAdTapped();
    EXPECT_EQ(ads->calls.back(), "ShowVideo popup_more_coin coin_300");
    EXPECT_EQ(UserData::coin(), 300);
    EXPECT_EQ(UserData::questCountAds(), 1);
    EXPECT_EQ(last("earn_virtual_currency", "value"), "300");
    eng->runSeconds(0.5);
    EXPECT_FALSE(isOpen("PopupMoreCoin"));
}

TEST_F(SigninAndCoins, AWeekOfSignInsWithAMissedDayGivesTheItemsInOrderAndTheLookOnTheSeventh) {
    const auto& looks = RewardCatalogue::of(*eng).signinLooks;
    // The second look is needed at the end, when the finished week hands over to looks[1].
    ASSERT_GE(looks.size(), 2u);
    const auto& week1 = looks[0];
    ASSERT_EQ(week1.rewardItems.size(), 7u);
    int day = 1;
    for (int claim = 0; claim < 7; ++claim) {
        auto* p = open<DailyRewardPopup>("PopupDaily");
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->textCountDay->text(), "Sign-in within 7 days (" + std::to_string(claim) + "/7)");
        EXPECT_EQ(p->dailyRewardItems[static_cast<size_t>(claim)]->state, DailyRewardItemState::current);
        EXPECT_TRUE(p->buttonSign->interactable());
        // On the seventh claim the next index would be 7, outside the row, so cell 0 is tapped
        // instead. The claim must not advance on either.
        p->OnItemSign(claim + 1 < 7 ? claim + 1 : 0);  // another cell's tap does nothing
        EXPECT_EQ(UserData::daySignin(), claim);
        p->OnItemSign(claim);  // the current cell signs in
        EXPECT_EQ(UserData::daySignin(), claim + 1);
        const ItemInfo item = week1.rewardItems[static_cast<size_t>(claim)];
        EXPECT_TRUE(UserData::IsCharacterItemUnlock(item.decoreId, item.itemId)) << "day " << claim + 1;
        // The event counts days from 0, so the first sign-in is reported as "0".
        EXPECT_EQ(last("free_gift_daily_reward_claim", "day"), std::to_string(claim));
        p->OnSignInTapped();  // the same day again: nothing
        EXPECT_EQ(UserData::daySignin(), claim + 1);
        eng->runSeconds(0.5);
        // The next sign-in two days later on day 3, one day later otherwise.
        day += claim == 2 ? 2 : 1;
        // After the claims the day becomes 2, 3, 5, 6, 7, 8 and 9. Skipping the 4th must cost no
        // progress, since the next loop still expects the following cell to be current.
        setNow(2026, 3, day, 10, 0);
    }
    EXPECT_TRUE(UserData::IsPremiumUnlocked(week1.characterId)) << "the granted look is obtained";
    EXPECT_TRUE(UserData::isGotNewSkin());
    EXPECT_EQ(last("wardrobe_unlock", "wardrobe_id"), std::to_string(week1.characterId));
    // Read before the popup opens again, because open() runs frames on the new date and the daily
    // reset could clear the counter.
    EXPECT_EQ(UserData::questCountLogin(), 1) << "one claim per day; the quest counters reset daily";
    auto* p = open<DailyRewardPopup>("PopupDaily");
    ASSERT_TRUE(p->premiumCharacter);
    EXPECT_EQ(p->premiumCharacter->characterId, looks[1].characterId);
    EXPECT_EQ(p->dailyRewardItems[0]->state, DailyRewardItemState::current);
    EXPECT_EQ(p->textCountDay->text(), "Sign-in within 7 days (0/7)");
}

TEST_F(SigninAndCoins, SigningInJustBeforeAndJustAfterMidnightCountsTwiceAndTheDotFollows) {
    setNow(2026, 3, 5, 23, 59);
    auto* dot = NotiManager::instance() ? NotiManager::instance()->notificationLogin.get() : nullptr;
    ASSERT_NE(dot, nullptr);
    // Refreshed by hand, since setNow() only moves the clock and runs no frames.
    dot->Refresh();
    EXPECT_TRUE(dot->isShown());
    auto* p = open<DailyRewardPopup>("PopupDaily");
    p->OnSignInTapped();
    EXPECT_FALSE(dot->isShown()) << "signing in hides the login dot at once";
    eng->runSeconds(0.5);
    setNow(2026, 3, 6, 0, 0);
    eng->runSeconds(1.5);  // the session crosses midnight: the daily cycle runs
    EXPECT_TRUE(dot->isShown());
    p = open<DailyRewardPopup>("PopupDaily");
    EXPECT_TRUE(p->buttonSign->interactable());
    p->OnSignInTapped();
    // Two claims one minute apart both count, because the calendar date is compared and not the
    // hours in between.
    EXPECT_EQ(UserData::daySignin(), 2);
    EXPECT_EQ(UserData::dateSignin(), "202636");
}

TEST_F(SigninAndCoins, WhenEveryLookIsHandedOutTheCalendarShowsAllClaimedAndStillCounts) {
    const int weeks = static_cast<int>(RewardCatalogue::of(*eng).signinLooks.size());
    // The first count past the last look: with 4 looks it would be 28. No week is left to start,
    // so the calendar stays at 7/7 instead of going back to 0/7.
    UserData::setDaySignin(weeks * 7);
    auto* p = open<DailyRewardPopup>("PopupDaily");
    for (auto& c : p->dailyRewardItems) EXPECT_EQ(c->state, DailyRewardItemState::claimed);
    EXPECT_EQ(p->textCountDay->text(), "Sign-in within 7 days (7/7)");
    p->OnSignInTapped();
    EXPECT_EQ(UserData::daySignin(), weeks * 7 + 1);
    EXPECT_EQ(UserData::questCountLogin(), 1);
}
