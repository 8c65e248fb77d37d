// The lucky wheel and the daily quests on a booted game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "RewardsFixture.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "rewards/DailyQuestPopup.h"
#include "rewards/NotiManager.h"
#include "rewards/NotificationRedDot.h"
#include "rewards/QuestCell.h"
#include "rewards/QuestRules.h"
#include "rewards/RewardCatalogue.h"
#include "rewards/SpinPopup.h"

// These tests spin the wheel and work through the quest list, comparing the popups with the
// counters, tickets and coins in UserData. A spin draws its reward at the start, then turns for
// many frames and pays when it stops, so the drawn segment can be read while it still turns. Quest
// rows derive their status from a counter, a target and a completed flag; after changing counters
// directly a test calls RefreshAll() before reading a row. The red dots watch the same data and
// must agree with it at every step.
class WheelAndQuests : public RewardsFixture {
protected:
    // Runs frames until the wheel stops (or a limit).
    void turnUntilStopped(SpinPopup* p) {
        // The limit keeps a wheel that never stops from hanging the run. The ASSERT below leaves
        // only this helper, so the calling test carries on after a failure.
        for (int i = 0; i < 5000 && p->rotate; ++i) eng->runFrames(1);
        ASSERT_FALSE(p->rotate) << "the wheel never stopped";
    }
    // Gives null when no row has this type; empty entries in taskCells are skipped.
    QuestCell* row(DailyQuestPopup* p, DailyTaskType type) {
        for (auto& c : p->taskCells)
            if (c && c->taskType == type) return c.get();
        return nullptr;
    }
    // Stickers and doll items keep separate unlock states, so the flag must match the pool. With
    // the wrong one the pool would still count as locked.
    void unlockAll(const ItemLockedScriptable& pool, bool sticker = false) {
        for (auto& e : pool.lockedItems)
            sticker ? UserData::SetImageItemUnlockState(e.itemInfo.decoreId, e.itemInfo.itemId, 1)
                    : UserData::SetCharacterItemUnlockState(e.itemInfo.decoreId, e.itemInfo.itemId, 1);
    }
};

TEST_F(WheelAndQuests, AFreeSpinUsesTheTicketLandsOnTheDrawnSegmentAndPaysIt) {
    auto* spinDot = NotiManager::instance()->notificationSpin.get();
    ASSERT_NE(spinDot, nullptr);
    EXPECT_TRUE(spinDot->isShown());
    auto* p = open<SpinPopup>("PopupSpin");
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->btnFree->gameObject()->activeSelf());
    EXPECT_FALSE(p->btnStart->gameObject()->activeSelf());
    EXPECT_EQ(p->txtTicket->text(), "Free spin x1");
    p->FreeSpin();
    EXPECT_EQ(UserData::spinTicket(), 0);
    EXPECT_FALSE(spinDot->isShown()) << "the last free spin hides the spin dot";
    EXPECT_FALSE(p->btnBack->interactable()) << "no closing while the wheel turns";
    // Taken while the wheel turns, so the final angle can be compared with a draw made before it
    // stopped.
    const int drawn = p->rewardId;
    p->FreeSpin();  // ignored while turning
    p->StartSpin();
    EXPECT_EQ(UserData::questCountSpin(), 1);
    turnUntilStopped(p);
    // Eight segments of 45 degrees: segment 3 stops at 135, and segment 8 at 360, which wraps
    // round to 0.
    EXPECT_FLOAT_EQ(p->wheelAngle(), std::fmod(45.0f * drawn, 360.0f));
    EXPECT_TRUE(p->btnBack->interactable());
    EXPECT_TRUE(p->btnStart->gameObject()->activeSelf()) << "no ticket left: the paid button shows";
    EXPECT_EQ(count("spin_rewarded"), 1u);
    EXPECT_EQ(last("start_spin", "action_type"), "free");
}

TEST_F(WheelAndQuests, APaidSpinNeedsTheRemotePriceAndSendsTheSpendEvent) {
    remote->values.spin_price = 300;
    UserData::setSpinTicket(0);
    auto* p = open<SpinPopup>("PopupSpin");
    // The coin prizes follow the spin price: 300 times 0.2, 0.5, 2 and 5.
    EXPECT_EQ(p->coinRewards, (std::vector<int>{60, 150, 600, 1500}));
    EXPECT_EQ(p->txtCoinRewards[1]->text(), "150");
    // One coin short of the price: the wheel must not start and nothing may be taken.
    UserData::setCoin(299);
    p->StartSpin();
    EXPECT_FALSE(p->rotate);
    EXPECT_EQ(UserData::coin(), 299);
    eng->runSeconds(0.3);
    EXPECT_TRUE(isOpen("PopupMoreCoin")) << "too few coins opens the more-coins popup";
    UserData::setCoin(1000);
    p->StartSpin();
    EXPECT_TRUE(p->rotate);
    EXPECT_EQ(UserData::coin(), 700);
    EXPECT_EQ(last("spend_virtual_currency", "value"), "300");
    turnUntilStopped(p);
}

TEST_F(WheelAndQuests, AFreeSpinWithoutATicketDoesNothing) {
    auto* p = open<SpinPopup>("PopupSpin");
    // Taken away after the popup opened, so FreeSpin() itself has to check the ticket and cannot
    // rely on which button is shown.
    UserData::setSpinTicket(0);
    p->FreeSpin();
    EXPECT_FALSE(p->rotate);
    EXPECT_EQ(UserData::spinTicket(), 0) << "never below zero";
    EXPECT_EQ(UserData::questCountSpin(), 0);
}

TEST_F(WheelAndQuests, ItemSegmentsGiveTheFirstLockedItemAndCoinsOnceThePoolIsOwned) {
    const auto& cat = RewardCatalogue::of(*eng);
    auto* p = open<SpinPopup>("PopupSpin");
    // u inside segment 3's weight (stickers: 5 + 30 <= 100 * u < 44).
    p->CheckHasReward(0.40f);
    ASSERT_EQ(p->rewardId, 3);
    ASSERT_TRUE(p->unlockedItem);
    const ItemInfo sticker = cat.spinLockedStickers.lockedItems[0].itemInfo;
    EXPECT_EQ(p->unlockedItem->itemInfo, sticker);
    // The draw has only chosen the segment and the item; this step pays them out.
    p->ShowReward();
    EXPECT_TRUE(UserData::IsImageItemUnlock(sticker.decoreId, sticker.itemId)) << "a decoration sticker";
    // The same pair of ids must not unlock a doll item along with the sticker.
    EXPECT_FALSE(UserData::IsCharacterItemUnlock(sticker.decoreId, sticker.itemId));
    EXPECT_FALSE(gm->objButtonTryItem->activeSelf()) << "no try-on for a sticker";

    unlockAll(cat.spinLockedWings);
    // 100 * 0.01 = 1 lies below the first weight of 5, so this lands on segment 1, the wings,
    // whose pool is now fully owned.
    p->CheckHasReward(0.01f);
    ASSERT_EQ(p->rewardId, 1);
    EXPECT_FALSE(p->unlockedItem);
    const int before = UserData::coin();
    p->ShowReward();
    EXPECT_EQ(UserData::coin(), before + p->coinRewards[1]) << "an owned pool pays coins instead of nothing";
}

TEST_F(WheelAndQuests, AWrongLengthRemoteWeightListFallsBackSoTheWheelAlwaysStops) {
    // Nine weights for eight segments, with all the weight on the ninth. If the list were used,
    // the draw would give a segment the wheel does not have.
    remote->values.spin_percent = {0, 0, 0, 0, 0, 0, 0, 0, 100};
    auto* p = open<SpinPopup>("PopupSpin");
    EXPECT_EQ(p->percentRewards, rewards::DefaultSpinWeights());
    p->FreeSpin();
    EXPECT_GE(p->rewardId, 1);
    EXPECT_LE(p->rewardId, 8);
    turnUntilStopped(p);
}

TEST_F(WheelAndQuests, QuestRowsGoFromTodoToCollectToCompletedAndPayOnce) {
    auto* p = open<DailyQuestPopup>("PopupQuest");
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->taskCells.size(), 11u);
    auto* spin = row(p, DailyTaskType::spin);
    auto* login = row(p, DailyTaskType::login);
    ASSERT_TRUE(spin && login);
    // One below the target of 3, so the row still offers the way to the wheel instead of its
    // reward.
    UserData::setQuestCountSpin(2);
    p->RefreshAll();
    EXPECT_EQ(spin->status, TaskCellStatus::todo);
    EXPECT_EQ(spin->txtTaskName->text(), "Spin the wheel (2/3)");
    EXPECT_TRUE(spin->objGoto->activeSelf());
    UserData::setQuestCountSpin(3);
    UserData::setQuestCountLogin(1);
    p->RefreshAll();
    EXPECT_EQ(spin->status, TaskCellStatus::collect);
    auto* questDot = NotiManager::instance()->notificationQuest.get();
    EXPECT_TRUE(questDot->isShown());

    login->OnCollectTapped();
    EXPECT_EQ(login->status, TaskCellStatus::completed);
    EXPECT_EQ(UserData::coin(), 200);
    EXPECT_EQ(last("earn_virtual_currency", "value"), "200");
    EXPECT_EQ(last("quest_claim", "quest_name"), "login");
    login->OnCollectTapped();  // completed: no second pay-out
    EXPECT_EQ(UserData::coin(), 200);
    EXPECT_TRUE(questDot->isShown()) << "the spin row is still collectable";
    spin->OnCollectTapped();
    // Both collectable rows are now paid, which is why the dot goes out only here and the count
    // reads 2 of 11.
    EXPECT_FALSE(questDot->isShown());
    EXPECT_EQ(p->txtQuestCount->text(), "2/11");
}

TEST_F(WheelAndQuests, AnAdCounterPastItsTargetKeepsTheQuestDotOnAndASkipCountsItsVideo) {
    auto* questDot = NotiManager::instance()->notificationQuest.get();
    // One past the target: the dot must test for at least 3, not exactly 3, while the row's text
    // stops at 3/3.
    UserData::setQuestCountAds(4);
    EXPECT_TRUE(questDot->isShown());
    auto* p = open<DailyQuestPopup>("PopupQuest");
    EXPECT_EQ(row(p, DailyTaskType::ads)->txtTaskName->text(), "Watch videos (3/3)");
    UserData::setQuestCountAds(0);
    // The counter is back at 0, so the dot is evaluated again before the skip.
    questDot->CheckQuestComplete();
    // This local hides the fixture's ad controller of the same name, hence this->ads below.
    auto* ads = row(p, DailyTaskType::ads);
    ads->OnSkipTapped();
    EXPECT_NE(std::find(this->ads->calls.begin(), this->ads->calls.end(), "ShowVideo quest_cell skip_quest_ads"),
              this->ads->calls.end());
    // The skip's video raises the counter from 0 to 1, and the skip then brings it to the target.
    // The result is 3, not 3 plus the video.
    EXPECT_EQ(UserData::questCountAds(), 3) << "the skip's own video counts, then the row is done";
    EXPECT_EQ(ads->status, TaskCellStatus::collect);
    EXPECT_EQ(last("quest_skip", "quest_name"), "ads");
}

TEST_F(WheelAndQuests, TheFullQuestGiftFillsOverTwoSecondsAndGivesCoinsWhenEverythingIsOwned) {
    unlockAll(RewardCatalogue::of(*eng).questLockedItems);
    auto* p = open<DailyQuestPopup>("PopupQuest");
    for (auto& c : p->taskCells) UserData::SetQuestCompleted(c->taskType, true);
    // Ten of the eleven rows stay completed; this one is reopened with its counter filled, so
    // collecting it is the step that completes the set.
    UserData::SetQuestCompleted(DailyTaskType::dailyDeal, false);
    UserData::setQuestCountDailyDeal(1);
    p->RefreshAll();
    p->UpdateGiftProcess(false);
    EXPECT_FALSE(p->objButtonReward->activeSelf());
    row(p, DailyTaskType::dailyDeal)->OnCollectTapped();
    eng->runSeconds(1);
    EXPECT_LT(p->imgProcessValue->fillAmount(), 1.0f);
    EXPECT_FALSE(p->objButtonReward->activeSelf());
    // 2.2 s in all, just past the two seconds of the fill. Only a full bar brings out the reward
    // button.
    eng->runSeconds(1.2);
    EXPECT_FLOAT_EQ(p->imgProcessValue->fillAmount(), 1.0f);
    EXPECT_TRUE(p->objButtonReward->activeSelf());
    EXPECT_TRUE(p->objGiftGlow->activeSelf());
    // Read after the row was collected, because that pays coins of its own.
    const int before = UserData::coin();
    p->OnFullRewardTapped();
    EXPECT_EQ(UserData::coin(), before + 1000);
    EXPECT_TRUE(UserData::claimedDailyQuestFullReward());
    EXPECT_FALSE(p->objButtonReward->activeSelf());
    p->OnFullRewardTapped();
    EXPECT_EQ(UserData::coin(), before + 1000) << "once a day";
}

TEST_F(WheelAndQuests, TheRefreshTextRunsWhileThePopupIsOpenAndANewDayResetsTheRows) {
    setNow(2026, 3, 5, 23, 58);
    auto* p = open<DailyQuestPopup>("PopupQuest");
    // Quests turn over at midnight, unlike the deals with their 07:00 reset: 23:58 leaves two
    // minutes.
    EXPECT_EQ(p->txtRefreshTime->text(), "Refresh in: 00h02m");
    setNow(2026, 3, 5, 23, 59);
    eng->runSeconds(1.1);
    EXPECT_EQ(p->txtRefreshTime->text(), "Refresh in: 00h01m");
    UserData::setQuestCountLogin(1);
    UserData::SetQuestCompleted(DailyTaskType::login, true);
    p->RefreshAll();
    EXPECT_EQ(row(p, DailyTaskType::login)->status, TaskCellStatus::completed);
    setNow(2026, 3, 6, 0, 0);
    eng->runSeconds(1.1);
    EXPECT_EQ(p->txtRefreshTime->text(), "Refresh in: 24h00m");
    EXPECT_EQ(row(p, DailyTaskType::login)->status, TaskCellStatus::todo) << "the new day's quests";
    // The rows reset in the first second after midnight, the ticket only in a later check, so a
    // second wait is needed.
    eng->runSeconds(1.1);
    EXPECT_EQ(UserData::spinTicket(), 1) << "the free spin is refilled a second later";
}
