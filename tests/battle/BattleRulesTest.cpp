// The draws of a battle over many seeded battles: the 70 % win rate and the score ranges, the
// themes, the opponent's outfit, short names, the opponent's avatar, and the chest amounts.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>

#include "battle/BattleRules.h"
#include "battle/ChestRewards.h"
#include "core/DollItemType.h"
#include "engine/Random.h"
#include "engine/ui/Utf8.h"

using T = DollItemType;

namespace {
// The outfit tests use 21 slots, indexed by DollItemType. With n at 9, sprites run from 0 to 8 and
// a drawn item has to land between 1 and 8, because 0 stands for nothing.
std::vector<int> counts(int n) { return std::vector<int>(21, n); }
// In an outfit -1 means nothing worn. The skin gets 2, a value that is neither -1 nor 0, so a test
// can tell a copied skin from a default.
std::vector<int> nothingWorn() {
    std::vector<int> p(21, -1);
    p[int(T::skin)] = 2;
    return p;
}
}  // namespace

TEST(BattleScores, WinRateNearSeventyPercentAndScoresInRange) {
    // A fixed seed repeats the same battles on each run, so the statistical checks below give a
    // stable answer.
    engine::Random rnd(2024);
    const int n = 20000;
    int wins = 0;
    for (int i = 0; i < n; ++i) {
        const auto s = battle::DrawScores(rnd);
        const int winner = std::max(s.point, s.pointEnemy), loser = std::min(s.point, s.pointEnemy);
        ASSERT_NE(s.point, s.pointEnemy) << "never a draw";
        ASSERT_EQ(s.isWin, s.pointEnemy < s.point);
        // The loser's floor follows from the other two limits: the lowest winner, 50, less the
        // widest gap, 18, is 32.
        ASSERT_GE(winner, 50);
        ASSERT_LE(winner, 97);
        ASSERT_GE(loser, 32);
        ASSERT_GE(winner - loser, 1);
        ASSERT_LE(winner - loser, 18);
        wins += s.isWin ? 1 : 0;
    }
    // With 20000 battles the standard deviation of the rate is about 0.0032, so 0.015 leaves more
    // than four of them and still catches a rate that moved by a few points.
    EXPECT_NEAR(double(wins) / n, 0.70, 0.015);
}

TEST(BattleThemes, EachThemeAboutAThirdAndItsHiddenTabs) {
    engine::Random rnd(7);
    std::map<int, int> seen;
    // A missing key starts at zero in the map, so the size check below proves both that each theme
    // was drawn and that no fourth index came up.
    for (int i = 0; i < 9000; ++i) ++seen[battle::DrawThemeIndex(rnd)];
    ASSERT_EQ(seen.size(), 3u);
    // The expected count is 3000 of 9000 per theme; the tolerance accepts roughly 2730 to 3270.
    for (auto& [k, v] : seen) EXPECT_NEAR(v / 9000.0, 1.0 / 3, 0.03) << k;
    const auto& t = battle::Themes();
    EXPECT_STREQ(t[0].word, "skirts");
    // Vectors compare in order, so reordering a theme's hidden tabs breaks this test even when the
    // set of tabs stays the same.
    EXPECT_EQ(t[0].hiddenTabs, (std::vector<int>{int(T::dress), int(T::pant)}));
    EXPECT_STREQ(t[1].word, "dresses");
    EXPECT_EQ(t[1].hiddenTabs, (std::vector<int>{int(T::outcoat), int(T::insideshirt), int(T::pant), int(T::skirt)}));
    EXPECT_STREQ(t[2].word, "pants");
    EXPECT_EQ(t[2].hiddenTabs, (std::vector<int>{int(T::dress), int(T::skirt)}));
}

TEST(EnemyOutfit, WearsWhereThePlayerDoesAlwaysShoesAndKeepsTheSkin) {
    engine::Random rnd(11);
    std::vector<int> p = nothingWorn();
    p[int(T::dress)] = 4;
    p[int(T::insideshirt)] = 0;  // item 0 of the shirt counts as nothing
    p[int(T::wing)] = 2;
    for (int i = 0; i < 500; ++i) {
        // Even rounds are an 80 to 70 win for the player and odd rounds a 60 to 75 loss, so the
        // checks below must hold for both outcomes.
        const bool playerWins = i % 2 == 0;
        const auto e = battle::EnemyOutfit(p, counts(9), playerWins ? 80 : 60, playerWins ? 70 : 75, rnd);
        ASSERT_EQ(e.size(), 21u);
        EXPECT_EQ(e[int(T::skin)], 2) << "the opponent keeps the copied skin";
        EXPECT_GE(e[int(T::shoe)], 1) << "always shoes";
        EXPECT_GE(e[int(T::dress)], 1);
        EXPECT_LE(e[int(T::dress)], 8);
        EXPECT_GE(e[int(T::wing)], 1);
        EXPECT_EQ(e[int(T::insideshirt)], -1);
        EXPECT_EQ(e[int(T::skirt)], -1);
        // The player's mouth slot is -1 here, so a plain copy would fail: the opponent's mouth has
        // to be filled in.
        EXPECT_NE(e[int(T::mouth)], -1) << "never loses its mouth";
    }
}

TEST(EnemyOutfit, AccessoriesFollowTheOutcome) {
    engine::Random rnd(5);
    // The player wears no hat and loses: the opponent sometimes has one.
    int hats = 0;
    // Each comparison adds 0 or 1. The bounds accept a hat in a quarter to three quarters of the
    // 400 lost battles.
    for (int i = 0; i < 400; ++i) hats += battle::EnemyOutfit(nothingWorn(), counts(9), 60, 70, rnd)[int(T::hat)] >= 1;
    EXPECT_GT(hats, 100);
    EXPECT_LT(hats, 300);
    // The player wears no hat and wins: never a hat forced on.
    for (int i = 0; i < 400; ++i) ASSERT_EQ(battle::EnemyOutfit(nothingWorn(), counts(9), 70, 60, rnd)[int(T::hat)], -1);
    // The player wears a hat and wins: the opponent has one or none.
    std::vector<int> p = nothingWorn();
    p[int(T::hat)] = 3;
    int none = 0;
    for (int i = 0; i < 400; ++i) {
        // The scores 70 and 60 make this a win. A hat may then be dropped to -1 but never becomes
        // 0, since a drawn item starts at 1.
        const int h = battle::EnemyOutfit(p, counts(9), 70, 60, rnd)[int(T::hat)];
        ASSERT_TRUE(h == -1 || (h >= 1 && h <= 8));
        none += h == -1;
    }
    EXPECT_GT(none, 50);
    // The player wears a hat and loses: the opponent wears one too.
    for (int i = 0; i < 200; ++i) ASSERT_GE(battle::EnemyOutfit(p, counts(9), 60, 70, rnd)[int(T::hat)], 1);
}

TEST(EnemyOutfit, CategoriesWithoutTwoSpritesKeepTheirValue) {
    engine::Random rnd(3);
    std::vector<int> p = nothingWorn();
    p[int(T::wing)] = 0;
    // With one sprite only index 0 exists, and draws start at 1, so there is nothing to choose
    // from. The shoe still goes from -1 to 0, while the wing keeps the player's 0.
    auto c = counts(9);
    c[int(T::shoe)] = 1;
    c[int(T::wing)] = 1;
    const auto e = battle::EnemyOutfit(p, c, 70, 60, rnd);
    EXPECT_EQ(e[int(T::shoe)], 0) << "no draw possible: stays 0";
    EXPECT_EQ(e[int(T::wing)], 0);
}

TEST(ShortUsername, CutAtTenCharactersNeverInsideOne) {
    EXPECT_EQ(battle::GetShortUsername("Rosie"), "Rosie");
    EXPECT_EQ(battle::GetShortUsername("Annabelle1"), "Annabelle1");
    EXPECT_EQ(battle::GetShortUsername("Annabelle12"), "Annabelle1...");
    // The accented letters take several bytes each in UTF-8. The tenth character is the last
    // letter of the second word, whereas a cut after ten bytes would already stop at the T.
    const std::string name = "Nguyễn Thị Ánh Dương";
    const std::string cut = battle::GetShortUsername(name);
    EXPECT_EQ(cut, "Nguyễn Thị...");
    // Ten kept characters plus three dots make 13; length counts characters, not bytes.
    EXPECT_EQ(engine::utf8::length(cut), 13u);
}

TEST(EnemyAvatar, NeverThePlayersIconAndNeverStuck) {
    engine::Random rnd(9);
    for (int i = 0; i < 200; ++i) {
        // The arguments are the number of icons, the number of backgrounds and the player's icon.
        // With two icons and the player on 0, only icon 1 is left.
        const auto two = battle::DrawEnemyAvatar(2, 3, 0, rnd);
        ASSERT_EQ(two.icon, 1);
        ASSERT_GE(two.background, 0);
        ASSERT_LT(two.background, 3);
        ASSERT_NE(battle::DrawEnemyAvatar(10, 6, 4, rnd).icon, 4);
    }
    EXPECT_EQ(battle::DrawEnemyAvatar(1, 1, 0, rnd).icon, 0) << "one icon: shared, not an endless redraw";
    EXPECT_EQ(battle::DrawEnemyAvatar(0, 0, 0, rnd).icon, -1);
}

TEST(ChestRewards, TwelveChestsHold351CoinsAndKeysStopAtThree) {
    const auto& r = chest::DefaultCoinRewards();
    ASSERT_EQ(r.size(), 12u);
    EXPECT_EQ(std::accumulate(r.begin(), r.end(), 0), 351);
    // The rewards are sorted in a copy because their order is the chests' order. The first three
    // entries are then the poorest possible visit with three keys and the last three the richest.
    std::vector<int> sorted = r;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted[0] + sorted[1] + sorted[2], 31) << "three chests give at least 31";
    EXPECT_EQ(sorted[9] + sorted[10] + sorted[11], 168) << "and at most 168";
    EXPECT_EQ(chest::KeysAfterTaking(0), 1);
    EXPECT_EQ(chest::KeysAfterTaking(2), 3);
    EXPECT_EQ(chest::KeysAfterTaking(3), 3);
    engine::Random rnd(1);
    for (int i = 0; i < 500; ++i) {
        // Only a loss is random, from 20 to 34 coins; a win pays a fixed 110.
        const int lose = chest::BattleReward(false, rnd);
        ASSERT_GE(lose, 20);
        ASSERT_LE(lose, 34);
    }
    EXPECT_EQ(chest::BattleReward(true, rnd), 110);
}
