// The reward rules without screens: the refresh countdowns, the lucky wheel's draw and motion,
// and the saved daily deal record.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/Random.h"
#include "rewards/DailyDealItemInfo.h"
#include "rewards/RefreshTime.h"
#include "rewards/SpinWheel.h"

using platform::LocalDateTime;

// Every case carries 30 seconds, and they do not affect the text: 23:59:30 still reads 00h01m. At
// the reset moment the countdown shows a full 24h00m and not zero. Once the hour has passed it
// runs to the next day, so 23:00 with reset 7 gives 8 hours. The out-of-range hour 99 counts to
// midnight: 24 - 5 = 19.
TEST(RefreshTime, CountsDownToMidnightOrTheResetHourAndReadsAWholeDayAtTheMoment) {
    struct Case {
        int hour, minute, resetHour;
        const char* text;
    } cases[] = {
        {23, 59, 0, "Refresh in: 00h01m"}, {0, 0, 0, "Refresh in: 24h00m"}, {0, 1, 0, "Refresh in: 23h59m"},
        {12, 0, 0, "Refresh in: 12h00m"},  {6, 30, 7, "Refresh in: 00h30m"}, {7, 0, 7, "Refresh in: 24h00m"},
        {7, 30, 7, "Refresh in: 23h30m"},  {23, 0, 7, "Refresh in: 08h00m"}, {5, 0, 99, "Refresh in: 19h00m"},
    };
    for (auto& c : cases) {
        const LocalDateTime t{2026, 3, 5, c.hour, c.minute, 30};
        // Reset hour 0 in the table selects the midnight function, so RefreshTextToHour is not
        // tried with 0 here.
        const std::string text = c.resetHour == 0 ? rewards::RefreshTextToMidnight(t) : rewards::RefreshTextToHour(t, c.resetHour);
        EXPECT_EQ(text, c.text) << c.hour << ":" << c.minute << " reset " << c.resetHour;
    }
}

TEST(SpinWheelDraw, DefaultWeightsOverManySeededSpins) {
    // A fixed seed makes the draw repeatable, so this statistical check cannot fail now and then
    // by chance.
    engine::Random rnd(12345);
    // Nine counters because segments are numbered from 1. Slot 0 exists to show that it is never
    // drawn.
    int wins[9] = {};
    const int spins = 200000;
    for (int i = 0; i < spins; ++i) ++wins[rewards::DrawSegment(rewards::DefaultSpinWeights(), rnd.value())];
    EXPECT_EQ(wins[0], 0);
    const double expected[9] = {0, 5, 30, 9, 40, 5, 5, 5, 1};
    // Half a percentage point is wide enough for 200000 spins: the 40 percent segment has a
    // standard deviation of about 0.11 points.
    for (int s = 1; s <= 8; ++s) EXPECT_NEAR(100.0 * wins[s] / spins, expected[s], 0.5) << "segment " << s;
}

TEST(SpinWheelDraw, OnlyEightUsableWeightsAreUsedAndTheSegmentIsAlwaysOneToEight) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<float> bad[] = {
        {},
        {1, 1, 1, 1, 1, 1, 1},                 // seven
        {0, 0, 0, 0, 0, 0, 0, 0, 100},         // nine: the ninth would be segment 9
        {5, 30, 9, 40, 5, 5, 5, -1},           // negative
        {5, 30, 9, 40, 5, 5, nan, 1},          // not a number
        {0, 0, 0, 0, 0, 0, 0, 0},              // nothing to draw
    };
    for (auto& w : bad) {
        // One unusable entry replaces the whole list with the defaults; the remaining weights are
        // not kept.
        EXPECT_EQ(rewards::SanitizeSpinWeights(w), rewards::DefaultSpinWeights()) << w.size();
        // The draw gets the raw list, so it must cope with bad weights by itself. A value of 1.0
        // is included because it could otherwise run past the last segment.
        for (float u : {0.0f, 0.5f, 0.9999f, 1.0f}) {
            const int s = rewards::DrawSegment(w, u);
            EXPECT_GE(s, 1);
            EXPECT_LE(s, 8);
        }
    }
    // Single zeros are allowed and the weights need not add up to 100: here everything lies on
    // segment 8.
    const std::vector<float> onlyEight{0, 0, 0, 0, 0, 0, 0, 1};
    EXPECT_EQ(rewards::DrawSegment(onlyEight, 0.3f), 8);
}

TEST(SpinWheelDraw, CoinPrizesFollowThePrice) {
    EXPECT_EQ(rewards::CoinRewardsFor(500), (std::vector<int>{100, 250, 1000, 2500}));
    EXPECT_EQ(rewards::CoinRewardsFor(300), (std::vector<int>{60, 150, 600, 1500}));
    // The prizes are a fifth, a half, two times and five times the price. Fractions are dropped:
    // 66.6 becomes 66 and 166.5 becomes 166.
    EXPECT_EQ(rewards::CoinRewardsFor(333), (std::vector<int>{66, 166, 666, 1665}));
}

TEST(WheelMotion, AcceleratesInTheStatedStepsThenStopsOnTheDrawnSegment) {
    rewards::WheelMotion m;
    m.SetAngleStop(4);
    float z = 0;
    std::vector<float> steps;
    for (int i = 0; i < 9; ++i) {
        const float before = z;
        ASSERT_FALSE(m.Step(4, z));
        // Taken as before minus after because the angle falls as the wheel turns. After the first
        // frame's 0 and then 0.83, each step is about 1.83 times the last.
        steps.push_back(before - z);
    }
    const float expected[] = {0, 0.83f, 1.53f, 2.80f, 5.14f, 9.41f, 17.26f, 31.64f, 58.01f};
    for (size_t i = 0; i < 9; ++i) EXPECT_NEAR(steps[i], expected[i], 0.01f) << "frame " << i;

    // Every segment, from wherever the last spin left the wheel: it rests at 45 * segment.
    float rest = 0;
    // Segment 8 appears twice in a row so that one spin starts at the angle where it must end; it
    // still has to turn for its full run. Its resting angle is 360, which wraps to 0.
    for (int seg : {1, 2, 3, 4, 5, 6, 7, 8, 8, 3}) {
        rewards::WheelMotion w;
        w.SetAngleStop(seg);
        int frames = 0;
        float zz = rest;
        while (!w.Step(seg, zz)) {
            ++frames;
            // Turns a wheel that never settles into a failure instead of an endless loop.
            ASSERT_LT(frames, 20000) << "segment " << seg << " never stops";
        }
        EXPECT_FLOAT_EQ(zz, std::fmod(45.0f * seg, 360.0f)) << "segment " << seg;
        EXPECT_GT(frames, 300) << "the stopping phase takes several hundred frames";
        rest = zz;
    }
}

TEST(DailyDealRecord, KeepsItsFormEmptySlotsAreMinusOneAndDamagedTiersStayEmpty) {
    DailyDealItemInfo d;
    d.itemInfos[0] = ItemInfo(0, 0);  // a real item: category 0, item 0
    d.itemTypes[0] = 1;
    d.itemInfos[2] = ItemInfo(11, 7);
    d.itemTypes[2] = 3;
    const std::string json = d.ToJson();
    // Searching backwards from position 0 can match only at the start, so this checks a prefix.
    // Slot 1 was never set and shows the -1 form.
    EXPECT_EQ(json.rfind(R"({"itemInfos":[{"decoreId":0,"itemId":0},{"decoreId":-1,"itemId":-1},)", 0), 0u) << json;
    EXPECT_NE(json.find(R"("itemTypes":[1,0,3,0,0,0]})"), std::string::npos) << json;
    auto back = DailyDealItemInfo::FromJson(json);
    ASSERT_TRUE(back);
    EXPECT_FALSE(back->IsEmpty(0)) << "the skin item 0 is an item, not a sold-out slot";
    EXPECT_TRUE(back->IsEmpty(1));
    EXPECT_EQ(back->itemInfos[2], ItemInfo(11, 7));
    EXPECT_EQ(back->itemTypes[2], 3);

    auto damaged = DailyDealItemInfo::FromJson(
        R"({"itemInfos":[{"decoreId":7,"itemId":3},{"decoreId":7,"itemId":4}],"itemTypes":[9,-1]})");
    ASSERT_TRUE(damaged);
    // Both items are valid but their tiers, 9 and -1, are not, so the slots are emptied while the
    // record itself still loads. The four slots absent from the text are empty too.
    for (int i = 0; i < DailyDealItemInfo::SLOT_COUNT; ++i) EXPECT_TRUE(damaged->IsEmpty(i)) << i;
    // Here the structure is wrong, not a single value, so no record is returned at all.
    for (const char* text : {"", "[]", "{}", "not json", R"({"itemInfos":3,"itemTypes":[]})"})
        EXPECT_FALSE(DailyDealItemInfo::FromJson(text)) << text;
}
