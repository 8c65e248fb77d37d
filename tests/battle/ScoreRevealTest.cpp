// The score reveal on the simulated clock: the label climbs group by group (in thirds with
// three groups, to the score at the last available group otherwise) one point per 0.02 s, and
// a side with nothing to reveal still counts to the score that decides.
#include <gtest/gtest.h>

#include <set>

#include "battle/BattleFixture.h"
#include "battle/DecorePartAnimation.h"
#include "core/DollItemType.h"
#include "dollmaker/DollImage.h"
#include "engine/Time.h"

using T = DollItemType;

namespace {
class ScoreRevealTest : public BattleFixture {
protected:
    // The player's doll wears exactly the given categories of the three reveal groups.
    DecorePartAnimation* dollWearing(std::initializer_list<T> worn) {
        battle = openBattle();
        auto* s = DollSkinController::instance();
        for (int c : {7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 6}) s->ChangeDecoreItem(c, -1);
        for (T c : worn) s->ChangeDecoreItem(int(c), 2);
        eng->runFrames(1);
        return battle->playerDecorePart.get();
    }
    // Runs the player's side and records every value the label shows.
    std::vector<int> reveal(int score) {
        std::vector<int> seen;
        battle->startCoroutine(battle->ScoreEffect(score, 0));
        for (int i = 0; i < 60 * 20; ++i) {
            eng->runFrames(1);
            const int v = battle->playerDecorePart->LabelValue();
            if (seen.empty() || seen.back() != v) seen.push_back(v);
        }
        return seen;
    }
    static bool passes(const std::vector<int>& seen, int value) {
        return std::find(seen.begin(), seen.end(), value) != seen.end();
    }
    BattleController* battle = nullptr;
};
}  // namespace

TEST_F(ScoreRevealTest, ThreeGroupsClimbInThirds) {
    auto* part = dollWearing({T::dress, T::shoe, T::hat});
    ASSERT_EQ(part->GetCountPartAvailable(), 3);
    const auto seen = reveal(80);
    EXPECT_EQ(seen.back(), 80);
    // Counting stops at 26 and 52 while the next group's sparks fly.
    EXPECT_TRUE(passes(seen, 26));
    EXPECT_TRUE(passes(seen, 52));
    for (size_t i = 1; i < seen.size(); ++i) ASSERT_GE(seen[i], seen[i - 1]) << "never counts down";
}

TEST_F(ScoreRevealTest, FirstAndLastGroupOnlyReachHalfThenTheScore) {
    auto* part = dollWearing({T::dress, T::hat});
    ASSERT_FALSE(part->IsGroupAvailable(2));
    EXPECT_EQ(part->GetCountPartAvailable(), 2);
    const auto seen = reveal(80);
    EXPECT_TRUE(passes(seen, 40));
    EXPECT_EQ(seen.back(), 80);
}

TEST_F(ScoreRevealTest, NothingToRevealStillShowsTheRealScore) {
    auto* part = dollWearing({T::dress});
    // A side whose parts are all missing has no group to reveal.
    for (auto* cats : {&part->listCategories1, &part->listCategories2, &part->listCategories3})
        for (int& c : *cats) c = 50;  // no such layer: never worn
    ASSERT_EQ(part->GetCountPartAvailable(), 0);
    const auto seen = reveal(61);
    EXPECT_EQ(seen.back(), 61) << "the label never stays at 0 while 61 decides";
}

TEST_F(ScoreRevealTest, CountingTakesTwoHundredthsOfASecondAPoint) {
    auto* part = dollWearing({T::dress});
    ASSERT_NE(part, nullptr);
    part->textScore->setText("0");
    const double t0 = eng->time().time();
    battle->startCoroutine(part->UpdateScoreText(80));
    std::set<int> values;
    while (part->LabelValue() < 80 && eng->time().time() - t0 < 5) {
        eng->runFrames(1);
        values.insert(part->LabelValue());
    }
    EXPECT_NEAR(eng->time().time() - t0, 79 * 0.02, 1.0 / 60 + 1e-6) << "the last point lands at 1.58 s";
    EXPECT_EQ(*values.rbegin(), 80);
}
