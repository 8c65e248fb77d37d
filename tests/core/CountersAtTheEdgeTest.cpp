// Stored counters at the end of their range: the daily cycle, the session clock and the doll
// counter saturate instead of overflowing, and values outside their range read as the nearest
// one in range (the store keeps what it holds: nothing is written on a read).
#include <gtest/gtest.h>

#include <climits>

#include "CoreFixture.h"
#include "core/DataKeyname.h"
#include "core/DollConst.h"

using namespace DataKeyname;

class CountersAtTheEdgeTest : public CoreFixture {};

TEST_F(CountersAtTheEdgeTest, DailyCycleSessionClockAndDollCounterStopAtTheTop) {
    prefs->setInt(keyUserSession, INT_MAX);
    prefs->setInt(keyUserActiveDay, INT_MAX);
    prefs->setInt(DataKeyname::playtimeSecond, INT_MAX);
    prefs->setInt(keyCurrentCharacterIdCount, INT_MAX);
    prefs->setInt(keyCurrentPhotoCount, INT_MAX);
    prefs->setString(keyDateOnlineReward, "");
    now.hour = 0;  // before the online-reward reset hour: the stored play time stays
    makeEngine();
    auto* gm = boot();
    gm->StartGame();
    eng->runSeconds(3);
    EXPECT_EQ(prefs->getInt(keyUserSession), INT_MAX);
    EXPECT_EQ(prefs->getInt(keyUserActiveDay), INT_MAX);
    EXPECT_EQ(gm->playtime, INT_MAX);
    EXPECT_EQ(gm->GetPlayTime(), INT_MAX);
    eng->sendApplicationPause(true);
    EXPECT_EQ(prefs->getInt(DataKeyname::playtimeSecond), INT_MAX);

    gm->SaveNewCharacter(std::make_shared<DollDecoreData>(INT_MAX, "Edge"));
    EXPECT_EQ(prefs->getInt(keyCurrentCharacterIdCount), INT_MAX);
    prefs->setInt(keyCoin, INT_MAX - 10);
    gm->OnCoinReward(100);
    EXPECT_EQ(prefs->getInt(keyCoin), INT_MAX);
    EXPECT_EQ(UserData::IncreaseAdCountWardrobe(3), 1);
    prefs->setInt(std::string(keyAdCountWardrobe) + "3", INT_MAX);
    EXPECT_EQ(UserData::IncreaseAdCountWardrobe(3), INT_MAX);
}

TEST_F(CountersAtTheEdgeTest, StoredValuesOutsideTheirRangeReadAsTheNearestInRange) {
    struct Case {
        const char* key;
        int stored;
        int (*read)();
        int expected;
    };
    const Case cases[] = {
        {keyQuestCountAddDoll, INT_MAX, &UserData::questCountAddDoll, DollConst::QUEST_COMPLETE_COUNT_SAVE},
        {keyQuestCountSpin, -4, &UserData::questCountSpin, 0},
        {keyQuestCountAds, 99, &UserData::questCountAds, DollConst::QUEST_COMPLETE_COUNT_ADS},
        {keyCoin, -50, &UserData::coin, 0},
        {keySpinTicket, INT_MIN, &UserData::spinTicket, 0},
        {keyUserSession, 0, &UserData::userSession, 1},
        {keyUserActiveDay, -3, &UserData::userActiveDay, 0},
        {DataKeyname::playtimeSecond, -60, &UserData::playtimeSecond, 0},
        {keyCurrentCharacterIdCount, -1, &UserData::currentCharacterIdCount, 0},
        {keynameCurrentTutorialIndex, 500, &UserData::currentTutorial, DollConst::TUTORIAL_COMPLETED},
        {keynameCurrentTutorialIndex, -2, &UserData::currentTutorial, -1},
        {keynameCurrentTutorialIndex, -1, &UserData::currentTutorial, -1},  // first play not started
        {keyUserSession, INT_MAX, &UserData::userSession, INT_MAX},
    };
    boot();
    for (const Case& c : cases) {
        prefs->setInt(c.key, c.stored);
        EXPECT_EQ(c.read(), c.expected) << c.key << " = " << c.stored;
        EXPECT_EQ(prefs->getInt(c.key), c.stored) << "a read leaves the stored value alone";
    }
    // A quest counter reads at most its target, so adding one to a huge stored value counts on
    // from the target (past it, as quest counters may) and never wraps.
    prefs->setInt(keyQuestCountAddDoll, INT_MAX);
    UserData::setQuestCountAddDoll(UserData::questCountAddDoll() + 1);
    EXPECT_EQ(prefs->getInt(keyQuestCountAddDoll), DollConst::QUEST_COMPLETE_COUNT_SAVE + 1);
}
