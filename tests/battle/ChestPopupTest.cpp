// The end-of-battle reward popup and the chest room on the simulated clock: coins and keys,
// the advert button 1 s after the last reward and the close button 2 s later, the doubled
// reward paying what its button says, keys capped at three, and chests that pay once.
#include <gtest/gtest.h>

#include "battle/BattleFixture.h"
#include "battle/ChestRewards.h"
#include "core/UserData.h"
#include "engine/render/Image.h"

namespace {
class ChestPopupTest : public BattleFixture {
protected:
    // Shows the reward popup without playing a battle. The outcome is set after the popup is
    // switched on but before any frame runs, so its first frames already see it. Returns null when
    // the screen or the popup is not there, which callers assert on.
    PopupChest* openReward(bool win) {
        battle = openBattle();
        if (!battle) return nullptr;
        battle->popupCacheWinReward->gameObject()->setActive(true);
        auto* chest = chestPopup(*battle);
        if (chest) chest->isWin = win;
        eng->runFrames(3);
        return chest;
    }
    // An empty handle counts as hidden, and so does an active object under an inactive parent.
    bool on(const engine::Handle<engine::GameObject>& h) { return h && h->activeInHierarchy(); }
    BattleController* battle = nullptr;
};
}  // namespace

TEST_F(ChestPopupTest, WinWithTwoKeysFillsTheThirdAndOpensTheChestRoom) {
    // Keys and coins are stored before the screen opens, so the popup starts from them.
    UserData::setCurrentKey(2);
    UserData::setCoin(100);
    auto* chest = openReward(true);
    ASSERT_NE(chest, nullptr);
    EXPECT_TRUE(on(chest->buttonGetTicket));
    EXPECT_EQ(chest->textDiamonReward->text(), "110");
    // The second tap must add nothing: 100 coins plus one reward of 110 give 210.
    chest->OnGetDiamondTapped();
    chest->OnGetDiamondTapped();
    EXPECT_EQ(UserData::coin(), 210) << "paid once, at once";
    chest->OnGetTicketTapped();
    EXPECT_EQ(UserData::currentKey(), 3);
    // The wait runs from the key, the last reward taken. The checks fall at 0.9 s and 1.1 s,
    // either side of the 1 s mark, and then at 3.1 s, just after the close button is due at 3 s.
    eng->runSeconds(0.9);
    EXPECT_FALSE(on(chest->buttonGetX2));
    eng->runSeconds(0.2);
    EXPECT_TRUE(on(chest->buttonGetX2)) << "1 s after the last reward";
    EXPECT_FALSE(on(chest->buttonClose));
    eng->runSeconds(2.0);
    EXPECT_TRUE(on(chest->buttonClose)) << "2 s after the advert button";
    chest->OnHideTapped();
    eng->runFrames(5);
    EXPECT_TRUE(battle->goPopupChestRoom->gameObject()->activeSelf()) << "three keys open the room";
    EXPECT_FALSE(battle->homeButton->activeSelf());
}

TEST_F(ChestPopupTest, LossHasNoKeyAndTheDoubledVideoPaysWhatItsButtonSays) {
    UserData::setCoin(0);
    auto* chest = openReward(false);
    ASSERT_NE(chest, nullptr);
    EXPECT_FALSE(on(chest->buttonGetTicket));
    // A loss draws its reward at random, so the test reads it and derives the rest. A reward of 25
    // would put "Get 50" on the button and end at 75 coins.
    const int reward = chest->diamondReward;
    EXPECT_GE(reward, 20);
    EXPECT_LE(reward, 34);
    EXPECT_EQ(chest->textGetX2->text(), "Get " + std::to_string(2 * reward));
    chest->OnGetDiamondTapped();
    eng->runSeconds(1.1);
    ASSERT_TRUE(on(chest->buttonGetX2));
    video->grant = false;
    chest->OnGetX2();
    EXPECT_EQ(UserData::coin(), reward) << "no reward without the video";
    video->grant = true;
    chest->OnGetX2();
    chest->OnGetX2();
    EXPECT_EQ(UserData::coin(), 3 * reward) << "the button's amount, once";
    EXPECT_EQ(video->asked.back(), "popup_end_level get_x2");
    eng->runSeconds(2.5);
    chest->OnHideTapped();
    eng->runFrames(5);
    EXPECT_TRUE(battle->homeButton->activeSelf());
    EXPECT_EQ(UserData::currentKey(), 0);
}

TEST_F(ChestPopupTest, AWinWithThreeKeysHeldOffersNoFourthKey) {
    UserData::setCurrentKey(3);
    auto* chest = openReward(true);
    ASSERT_NE(chest, nullptr);
    EXPECT_FALSE(on(chest->buttonGetTicket));
    // The handler is called directly although its button is hidden, so the handler itself must
    // refuse the fourth key.
    chest->OnGetTicketTapped();
    EXPECT_EQ(UserData::currentKey(), 3);
    // With no key on offer the coins are the last reward, and they alone start the 3 s until the
    // close button.
    chest->OnGetDiamondTapped();
    eng->runSeconds(3.2);
    EXPECT_TRUE(on(chest->buttonClose));
    chest->OnHideTapped();
    eng->runFrames(5);
    EXPECT_TRUE(battle->goPopupChestRoom->gameObject()->activeSelf());
}

TEST_F(ChestPopupTest, EachKeyOpensOneChestOnceAndTheLastClosesTheRoom) {
    UserData::setCurrentKey(3);
    UserData::setCoin(0);
    battle = openBattle();
    // The room is opened directly, without the reward popup, so the coins counted below come from
    // chests alone.
    battle->goPopupChestRoom->gameObject()->setActive(true);
    eng->runFrames(3);
    auto* room = battle->goPopupChestRoom->GetOriginComponent<PopupChestRoom>();
    ASSERT_NE(room, nullptr);
    int sum = 0;
    for (int r : room->listCoinRewards) sum += r;
    EXPECT_EQ(sum, 351);
    // Starting with three keys, chest 4 takes one and its second tap takes none, chests 7 and 0
    // take the other two, and chest 1 finds no key and stays shut.
    room->OnRewardTapped(4);
    room->OnRewardTapped(4);
    EXPECT_EQ(UserData::currentKey(), 2) << "a chest opens once";
    EXPECT_EQ(UserData::coin(), room->listCoinRewards[4]);
    room->OnRewardTapped(7);
    room->OnRewardTapped(0);
    room->OnRewardTapped(1);
    EXPECT_EQ(UserData::currentKey(), 0);
    EXPECT_EQ(UserData::coin(), room->listCoinRewards[4] + room->listCoinRewards[7] + room->listCoinRewards[0]);
    EXPECT_FALSE(room->isOpened(1)) << "no key left";
    // Nothing closes the room by hand: spending the last key does, and the home button returns
    // with it.
    eng->runSeconds(3.0);
    EXPECT_TRUE(battle->homeButton->activeSelf());
    EXPECT_FALSE(room->gameObject()->activeInHierarchy());
    EXPECT_EQ(analytics->count("battle_chest_room"), 1u);
}

TEST_F(ChestPopupTest, TheWonChestShowsAfterItsDelayShakesAndOpensWithTheRewardSound) {
    auto* chest = openReward(true);
    ASSERT_NE(chest, nullptr);
    ASSERT_TRUE(chest->chestImage);
    // Sounds from opening the screen are dropped here, so the lists below hold only what the popup
    // plays from now on.
    audio->clearPlayed();
    // The three frames run while opening already count towards the delay, so this stops just short
    // of 1.5 s and the next step passes it.
    eng->runSeconds(1.4);
    EXPECT_FALSE(on(chest->chestPreview)) << "1.5 s after a win";
    eng->runSeconds(0.2);
    EXPECT_TRUE(on(chest->chestPreview));
    EXPECT_EQ(chest->chestImage->sprite(), "ui/chest/chest_closed");
    EXPECT_EQ(played(), std::vector<int>{16});
    // The chest's sound comes at about 1.5 s and the reward's at about 2.5 s; this step ends
    // shortly after the second.
    eng->runSeconds(1.0);
    EXPECT_TRUE(chest->chestOpened());
    EXPECT_EQ(chest->chestImage->sprite(), "ui/chest/chest_open");
    EXPECT_EQ(played(), (std::vector<int>{16, 17})) << "the reward sound a second after the chest's";
}
