// The battle screen's controller on the simulated clock: the theme, the countdown one second
// apart, the whole submit sequence and its statistics, guards against a double submit and
// unpaid trial items, the campaign counter, locked icons and the home button's event.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "battle/BattleFixture.h"
#include "battle/PopupUnlockItem.h"
#include "core/DollItemType.h"
#include "core/UserData.h"
#include "dollmaker/DollDecoreController.h"
#include "engine/Time.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"

using T = DollItemType;

// Drives the battle screen's controller by calling its tap handlers and stepping the engine's
// clock. A typical test opens a battle, dresses the doll, submits or runs the battle through, and
// then reads labels, controller fields, saved user data and recorded analytics events. UserData
// and DollSkinController are reached statically, so tests set the score, coins or worn items they
// depend on before acting. The order matters: an incomplete look stops the preview, and an item on
// trial stops the submit.
TEST_F(BattleFixture, ThemeHidesItsTabsAndOpensDressOrCoat) {
    auto* b = openBattle();
    ASSERT_NE(b, nullptr);
    ASSERT_GE(b->themeIndex, 0);
    auto* tabs = DollSkinController::instance()->decoreController.get();
    ASSERT_NE(tabs, nullptr);
    const auto& theme = battle::Themes()[size_t(b->themeIndex)];
    // A tab's index is also its category number, so the theme's hidden list can be compared
    // directly with the button at the same index.
    for (int c = 0; c < 18; ++c) {
        const bool hidden = std::find(theme.hiddenTabs.begin(), theme.hiddenTabs.end(), c) != theme.hiddenTabs.end();
        EXPECT_EQ(tabs->decoreBarButtons[size_t(c)]->gameObject()->activeSelf(), !hidden) << c;
    }
    const bool dressShown = tabs->decoreBarButtons[11]->gameObject()->activeSelf();
    // Category 11 is opened whenever the theme shows it, with category 8 as the fallback.
    EXPECT_EQ(tabs->lastDecoreIndex, dressShown ? 11 : 8);
    EXPECT_EQ(analytics->count("battle_start"), 1u);
}

TEST_F(BattleFixture, CountdownShowsEachSecondThenTheOpponentArrives) {
    auto* b = openBattle();
    dress();
    b->OnSubmitLookTapped();
    const double t0 = eng->time().time();
    // The list starts with the label as it stands right after the tap, so "0:04" has to be there
    // before any frame has run.
    std::vector<std::pair<std::string, double>> seen{{text(b->txtEnemyCountdown), 0}};
    // The loop goes on for half a second after "0:00" is due, to catch a further change. Only
    // changes of the text are stored, so exactly five entries mean that no second was skipped or
    // shown twice.
    while (eng->time().time() - t0 < 4.5) {
        eng->runFrames(1);
        const std::string now = text(b->txtEnemyCountdown);
        if (now != seen.back().first) seen.push_back({now, eng->time().time() - t0});
    }
    ASSERT_EQ(seen.size(), 5u);
    const char* expect[] = {"0:04", "0:03", "0:02", "0:01", "0:00"};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(seen[i].first, expect[i]);
        EXPECT_NEAR(seen[i].second, double(i), 1.0 / 30) << expect[i];
    }
    EXPECT_TRUE(b->characterTransformEnemy->activeSelf()) << "the opponent is on stage at 4 s";
}

TEST_F(BattleFixture, ABattleCountsItsStatisticsAndOpensTheRewardPopup) {
    // A best score of 0 lets this battle's points become the new best, which is compared below.
    UserData::setHighestScore(0);
    auto* b = openBattle();
    dress();
    runBattle(*b);
    const auto& s = b->scores;
    EXPECT_EQ(UserData::totalGames(), 1);
    EXPECT_EQ(UserData::totalWins(), s.isWin ? 1 : 0);
    EXPECT_EQ(UserData::highestScore(), s.point);
    EXPECT_EQ(text(b->txtPoint), std::to_string(s.point)) << "the label ends at the real score";
    EXPECT_EQ(text(b->txtPointEnemy), std::to_string(s.pointEnemy));
    auto* chest = chestPopup(*b);
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->isWin, s.isWin);
    ASSERT_EQ(analytics->count("battle_complete"), 1u);
    // The count above is exactly one, so the checks inside run for a single event. The result is
    // sent as the words "True" and "False", not as numbers.
    for (auto& e : analytics->events)
        if (e.name == "battle_complete") {
            EXPECT_EQ(e.param("battle_result"), s.isWin ? "True" : "False");
            EXPECT_EQ(e.param("your_score"), std::to_string(s.point));
            EXPECT_EQ(e.param("bot_score"), std::to_string(s.pointEnemy));
        }
}

TEST_F(BattleFixture, BestScoreOnlyReplacedByAGreaterOne) {
    UserData::setHighestScore(99);
    BattleController::UpdateScoreData(97, true);
    EXPECT_EQ(UserData::highestScore(), 99);
    // An equal score leaves the best at 99. This call counts as a game but not as a win, so the
    // three calls end with 3 games and 1 win.
    BattleController::UpdateScoreData(99, false);
    EXPECT_EQ(UserData::highestScore(), 99);
    BattleController::UpdateScoreData(100, false);
    EXPECT_EQ(UserData::highestScore(), 100) << "a lost battle can set a best score";
    EXPECT_EQ(UserData::totalGames(), 3);
    EXPECT_EQ(UserData::totalWins(), 1);
}

TEST_F(BattleFixture, SubmitIgnoresASecondTapAndUnpaidTrialItems) {
    auto* b = openBattle();
    dress();
    b->AddTryAdItem(int(T::hat));
    EXPECT_FALSE(b->buttonPreview->interactable());
    b->OnSubmitLookTapped();
    EXPECT_FALSE(b->submitted()) << "a look with an item on trial cannot compete";
    EXPECT_TRUE(b->goTryItemNotice->activeSelf());
    // Giving up the trial also takes the item off the doll: the hat's selection goes back to -1,
    // and the preview button can be used again.
    b->DisableAllTryAdItems();
    EXPECT_TRUE(b->listTryAdItems.empty());
    EXPECT_TRUE(b->buttonPreview->interactable());
    EXPECT_EQ(DollSkinController::instance()->listItemIdSelected[int(T::hat)], -1);
    // Two taps without a frame between them must lead to one submit and one event, so the guard
    // has to be set within the first call.
    b->OnSubmitLookTapped();
    b->OnSubmitLookTapped();
    EXPECT_TRUE(b->submitted());
    EXPECT_EQ(analytics->count("battle_submit"), 1u);
}

TEST_F(BattleFixture, AnIncompleteLookShowsTheDialog) {
    auto* b = openBattle();
    auto* s = DollSkinController::instance();
    // -1 takes off whatever is worn in a category, so this strips 7 to 11 and leaves the look
    // incomplete.
    for (int c : {7, 8, 9, 10, 11}) s->ChangeDecoreItem(c, -1);
    b->OnPreviewTapped();
    EXPECT_TRUE(b->goPopupPreviewDialog->activeSelf());
    EXPECT_EQ(analytics->count("battle_review"), 0u);
    s->ChangeDecoreItem(7, 2);
    // Items in categories 7 and 10 together make the look complete, so the next tap passes and
    // reports the review.
    s->ChangeDecoreItem(10, 2);
    b->OnPreviewTapped();
    EXPECT_EQ(analytics->count("battle_review"), 1u);
    EXPECT_TRUE(b->submitButton->activeSelf()) << "the preview view offers the submit";
    EXPECT_FALSE(b->catalogue->activeSelf());
}

TEST_F(BattleFixture, CampaignCounterIsReportedOnChosenBattles) {
    openBattle();
    // The counter already holds the number for the next battle: it reads 2 while the event for
    // this battle carries 1.
    EXPECT_EQ(UserData::campaignStartBattleCount(), 2);
    ASSERT_EQ(analytics->count("campaign_battle_number"), 1u);
    for (auto& e : analytics->events)
        if (e.name == "campaign_battle_number") {
            EXPECT_EQ(e.intParam("number"), 1);
        }
    openBattle();
    EXPECT_EQ(UserData::campaignStartBattleCount(), 3);
    EXPECT_EQ(analytics->count("campaign_battle_number"), 1u) << "battle 2 sends nothing";
}

TEST_F(BattleFixture, LockedIconsAreKeptOnceUpToTwenty) {
    auto* b = openBattle();
    // Anything collected while the battle opened is dropped, so that only the icons added below
    // count towards the limit of 20.
    b->listLockedSprites.clear();
    for (int i = 0; i < 25; ++i) b->AddLockedIcon("icon/" + std::to_string(i));
    b->AddLockedIcon("icon/0");
    EXPECT_EQ(b->listLockedSprites.size(), 20u);
    EXPECT_EQ(b->listLockedSprites.back(), "icon/19") << "the 21st is ignored";
    b->listLockedSprites.clear();
    // With nothing collected the pick gives back an empty name instead of indexing into an empty
    // list.
    EXPECT_EQ(b->GetRandomLockedIcon(), "");
}

TEST_F(BattleFixture, HomeButtonEventIsSentWhenTapped) {
    auto* b = openBattle();
    b->ShowHomeButton();
    eng->runFrames(30);
    EXPECT_TRUE(b->homeButton->activeSelf());
    EXPECT_NEAR(b->homeButton->transform().localScale().x, 0.8f, 1e-4);
    // The event belongs to the tap: showing the button must not have sent it.
    EXPECT_EQ(analytics->count("level_end_home_tapped"), 0u);
    b->OnHomeTapped();
    b->OnHomeTapped();
    EXPECT_EQ(analytics->count("level_end_home_tapped"), 1u) << "the leave runs once";
    // The ad list also holds a single entry, so the second tap started neither another ad nor
    // another event.
    EXPECT_EQ(video->inters, (std::vector<std::string>{"battle_back"}));
    eng->runSeconds(1.5);
    EXPECT_EQ(eng->activeSceneIndex(), 3);
}

TEST_F(BattleFixture, UnlockPanelPricesAndPays) {
    auto* b = openBattle();
    auto* panel = b->popupUnlockItem.get();
    ASSERT_NE(panel, nullptr);
    int paid = 0, watched = 0;
    // The price is 500, as 600 coins leave 100 below, so 499 tests the largest amount that is
    // still too small.
    UserData::setCoin(499);
    b->ShowUnlockItem([&] { ++watched; }, [&] { ++paid; });
    eng->runFrames(2);
    EXPECT_FALSE(panel->buttonPrice->interactable()) << "499 coins are not enough";
    // Calling the handler directly goes past the disabled button, so the handler has to check the
    // coins itself.
    panel->OnPriceTapped();
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(UserData::coin(), 499);
    UserData::setCoin(600);
    b->ShowUnlockItem([&] { ++watched; }, [&] { ++paid; });
    EXPECT_TRUE(panel->buttonPrice->interactable());
    panel->OnPriceTapped();
    // A second tap on the same offer must neither call back nor charge again.
    panel->OnPriceTapped();
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(UserData::coin(), 100);
    // Only 100 coins are left, less than the price, yet the ad route still has to work and call
    // its own callback.
    b->ShowUnlockItem([&] { ++watched; }, [&] { ++paid; });
    panel->OnWatchAdTapped();
    EXPECT_EQ(watched, 1);
}
