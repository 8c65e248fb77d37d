// Shared utilities: day strings, weighted choice, shuffle, number format with locale
// separators, feedback address, file names, capture size and the permission request.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "CoreFixture.h"
#include "core/DollUtilities.h"

// Checks the shared helpers, first without an engine and then on the CoreFixture engine. The
// engine tests set the local clock or register a gallery, call the helper and read the outcome
// from preferences, analytics, log and ad calls. FakeGallery answers a permission request inside
// the call, so the stored answer can be checked on the next line.
TEST(DollUtilities, DayStringsDropLeadingZerosAndMayCollide) {
    EXPECT_EQ(DollUtilities::DayString(2026, 3, 5), "202635");
    EXPECT_EQ(DollUtilities::DayString(2026, 12, 26), "20261226");
    // Month 11 with day 1 and month 1 with day 11 join to the same digits, so a day string cannot
    // be turned back into a date.
    EXPECT_EQ(DollUtilities::DayString(2026, 11, 1), "2026111");
    EXPECT_EQ(DollUtilities::DayString(2026, 1, 11), "2026111");
}

TEST(DollUtilities, ChooseRandomWalksTheWeights) {
    const std::vector<float> spin{5, 30, 9, 40, 5, 5, 5, 1};
    EXPECT_EQ(DollUtilities::ChooseRandom(spin, 0.0f), 0);
    // The weights add up to 100, so 0.5 stands for 50; the running sums 5, 35, 44, 84 first pass
    // it at index 3.
    EXPECT_EQ(DollUtilities::ChooseRandom(spin, 0.5f), 3);
    EXPECT_EQ(DollUtilities::ChooseRandom(spin, 1.0f), 7);
    EXPECT_EQ(DollUtilities::ChooseRandom({0, 2, 0}, 0.0f), 1) << "a zero weight is never chosen by the walk";
    EXPECT_EQ(DollUtilities::ChooseRandom({0, 2, 0}, 1.0f), 2) << "only through the last-index fallback";
    EXPECT_EQ(DollUtilities::ChooseRandom({}, 0.5f), -1);
}

TEST(DollUtilities, ShuffleIsAPermutationAndReachesEveryOrder) {
    engine::Random rnd(7);
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 400; ++i) {
        std::vector<int> v{1, 2, 3};
        DollUtilities::Shuffle(v, rnd);
        orders.insert(v);
    }
    // Three elements have 3! = 6 orders, and the 400 shuffles must produce each of them.
    EXPECT_EQ(orders.size(), 6u);
    std::vector<int> big(50);
    std::iota(big.begin(), big.end(), 0);
    DollUtilities::Shuffle(big);
    std::vector<int> sorted = big;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted.front(), 0);
    // The input held 0 to 49 once each, so equal neighbours after sorting would mean that one
    // value had overwritten another.
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
}

TEST(DollUtilities, FormatNumber) {
    struct Case {
        int n;
        const char* text;
    } cases[] = {{0, "0"},          {999, "999"},         {1000, "1K"},       {1500, "1.5K"},       {12345, "12.3K"},
                 {1250, "1.3K"},    {99999, "100K"},      {100000, "100K"},   {250000, "250K"},     {1234567, "1.2KK"},
                 {-5, "-5"},        {-12345, "-12,345"}};
    // 1250 is 1.25 thousand and rounds up to 1.3K; 99999 rounds to 100K and drops the zero
    // decimal. Negative numbers skip the K form and get group separators.
    for (auto c : cases) EXPECT_EQ(DollUtilities::FormatNumber(c.n, NumberFormat()), c.text) << c.n;
    // The group separator comes first and the decimal separator second.
    NumberFormat german{".", ","};
    EXPECT_EQ(DollUtilities::FormatNumber(1500, german), "1,5K");
    EXPECT_EQ(DollUtilities::FormatNumber(-12345, german), "-12.345");
}

TEST(DollUtilities, CategoriesADollAlwaysWears) {
    for (int c = -2; c < 23; ++c) EXPECT_EQ(DollUtilities::isNotAllowNone(c), c == 0 || c == 1 || c == 3 || c == 4 || c == 5) << c;
}

TEST(DollUtilities, FeedbackAddressIsEscapedWithPercentTwenty) {
    // The é becomes two escapes because it is two bytes in UTF-8, and a literal plus turns into
    // %2B.
    EXPECT_EQ(DollUtilities::MyEscapeURL("a b+c/é"), "a%20b%2Bc%2F%C3%A9");
    EXPECT_EQ(DollUtilities::FeedbackUrl(),
              "mailto:?subject=Paper%20Doll%20Atelier%20-%20Feedback%20for%20version%3A%200.1&body=Feedback%20message");
}

TEST(DollUtilities, CaptureIsATwoByThreePortraitOfTheSafeArea) {
    int w = 0, h = 0;
    DollUtilities::CaptureSize(1920, w, h);
    EXPECT_EQ(w, 1280);
    EXPECT_EQ(h, 1920);
    // Two thirds of 1001 is 667.33, which gives a width of 667.
    DollUtilities::CaptureSize(1001, w, h);
    EXPECT_EQ(w, 667);
}

class DollUtilitiesWithEngine : public CoreFixture {};

TEST_F(DollUtilitiesWithEngine, TodayAndFileNameFollowTheLocalClock) {
    localClock->set({2026, 11, 1, 7, 5, 9});
    // The day string leaves out the padding that the file name keeps: 2026111 against 20261101.
    EXPECT_EQ(DollUtilities::GetTodayString(), "2026111");
    EXPECT_EQ(DollUtilities::GetFileName(), "decore_20261101070509");
    EXPECT_EQ(DollUtilities::GetLocalHour(), 7);
}

namespace {
struct FakeGallery : platform::Gallery {
    bool grant = false;
    void requestWritePermission(std::function<void(bool)> done) override { done(grant); }
    void saveImage(const engine::Bitmap&, const std::string&, const std::string&,
                   std::function<void(bool, const std::string&)> done) override {
        done(false, "");
    }
};
}  // namespace

TEST_F(DollUtilitiesWithEngine, PermissionAnswerIsStoredLoggedAndSent) {
    auto gallery = std::make_shared<FakeGallery>();
    eng->setService<platform::Gallery>(gallery);
    for (bool grant : {true, false}) {
        gallery->grant = grant;
        // Declared inside the loop, so the answer of the first round cannot satisfy the second.
        std::optional<bool> answer;
        DollUtilities::RequestAccess([&](bool g) { answer = g; });
        EXPECT_EQ(answer, grant);
        EXPECT_EQ(UserData::photoAccepted(), grant);
        EXPECT_EQ(analytics->last("image_accept_permission")->param("permission_result"), grant ? "accept" : "deny");
        EXPECT_TRUE(log->contains(grant ? "Camera Access Granted" : "Camera Access Denied"));
    }
    // One call for each of the two requests, whether granted or denied.
    EXPECT_EQ(std::count(ads->calls.begin(), ads->calls.end(), "SkipOpenAd"), 2);
}
