// The profile store: defaults of a fresh install, bool reading, capped quest counters with
// their marker, id-built keys and the unlock operations with their side effects.
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "core/DataKeyname.h"
#include "core/DollConst.h"

using namespace DataKeyname;

class UserDataTest : public CoreFixture {};

TEST_F(UserDataTest, FreshInstallReadsTheDefaultsAndWritesNothing) {
    EXPECT_TRUE(UserData::soundOn());
    EXPECT_TRUE(UserData::musicOn());
    EXPECT_EQ(UserData::coin(), 0);
    EXPECT_EQ(UserData::spinTicket(), 1);
    EXPECT_EQ(UserData::randomFreeCount(), 3);
    EXPECT_EQ(UserData::userSession(), 1);
    EXPECT_EQ(UserData::currentTutorial(), 19);
    EXPECT_TRUE(UserData::isFirstPlay());
    EXPECT_EQ(UserData::currentPhotoCount(), 10);
    EXPECT_EQ(UserData::selectedCharacterId(), 1);
    EXPECT_EQ(UserData::selectedLanguageIndex(), -1);
    EXPECT_TRUE(UserData::collapsible_banner());
    EXPECT_TRUE(UserData::new_gameplay());
    EXPECT_FALSE(UserData::update_gdpr());
    EXPECT_EQ(UserData::campaignStartBattleCount(), 1);
    EXPECT_EQ(UserData::dateActive(), "");
    EXPECT_EQ(UserData::username(), "Player");
    EXPECT_TRUE(prefs->keys().empty()) << "a read must never write";
}

TEST_F(UserDataTest, BoolsReadTrueOnlyForExactlyOne) {
    struct Case {
        int stored;
        bool reads;
    } cases[] = {{1, true}, {0, false}, {2, false}, {-1, false}};
    for (auto c : cases) {
        prefs->setInt(keySound, c.stored);
        EXPECT_EQ(UserData::soundOn(), c.reads) << c.stored;
    }
    prefs->setString(keySound, "1");  // another type reads as not 1
    EXPECT_FALSE(UserData::soundOn());
}

TEST_F(UserDataTest, QuestCountersMayPassTheirTargetAndEveryWriteFromTheTargetOnAsksTheQuestDot) {
    int checks = 0;
    auto id = UserData::hooks().questMarkerOn.connect([&] { ++checks; });
    UserData::setQuestCountSpin(2);
    EXPECT_EQ(checks, 0);
    UserData::setQuestCountSpin(3);
    EXPECT_EQ(checks, 1);
    UserData::setQuestCountSpin(4);  // a fourth spin is still counted (reads as the target)
    EXPECT_EQ(prefs->getInt(keyQuestCountSpin, -1), 4);
    EXPECT_EQ(UserData::questCountSpin(), 3);
    EXPECT_EQ(checks, 2);
    UserData::setQuestCountSpin(0);  // the daily reset
    EXPECT_EQ(UserData::questCountSpin(), 0);
    EXPECT_EQ(checks, 2);
    UserData::setQuestCountLogin(2);  // target 1
    EXPECT_EQ(prefs->getInt(keyQuestCountLogin, -1), 2);
    UserData::hooks().questMarkerOn.disconnect(id);
}

TEST_F(UserDataTest, IdBuiltKeysPutTheCategoryFirst) {
    EXPECT_EQ(UserData::GetStringKeyDataCharacterItem(5, 12), "5keyCharacterItemUnlock12");
    EXPECT_EQ(UserData::GetStringKeyDataImageItem(-1, 3), "-1keyImageItemUnlock3");
    EXPECT_EQ(UserData::GetStringKeyDataQuestCompleted(DailyTaskType::dailyDeal), "keyQuestCompleteddailyDeal");
    EXPECT_EQ(UserData::GetStringKeyDataQuestCompleted(DailyTaskType::addDoll), "keyQuestCompletedaddDoll");
}

TEST_F(UserDataTest, UnlockingAnItemStoresTheNewStateMarksTheCategoryAndAlwaysListsIt) {
    auto* gm = boot();
    ASSERT_NE(gm, nullptr);
    int newCategory = -1;
    auto id = UserData::hooks().characterCategoryNew.connect([&](int c) { newCategory = c; });
    UserData::SetCharacterItemUnlock(3, 7, true);
    EXPECT_EQ(prefs->getInt("3keyCharacterItemUnlock7"), 2);
    EXPECT_TRUE(UserData::IsCharacterDecoreHasNewItem(3));
    EXPECT_EQ(newCategory, 3);
    UserData::SetCharacterItemUnlock(3, 7, true);
    UserData::SetCharacterItemUnlock(3, 7, false);
    EXPECT_EQ(prefs->getInt("3keyCharacterItemUnlock7"), 0);
    EXPECT_FALSE(UserData::IsCharacterItemUnlock(3, 7));
    auto& list = gm->userItem().listUnlockedItems[3].listItemsInfo;
    ASSERT_EQ(list.size(), 3u) << "every call appends, duplicates and locks included";
    EXPECT_EQ(list[0], ItemInfo(3, 7));
    EXPECT_EQ(list[2], ItemInfo(3, 7));
    UserData::SetCharacterItemUnlock(4, 1, true, false);
    EXPECT_EQ(UserData::GetCharacterItemUnlockState(4, 1), 1);
    EXPECT_FALSE(UserData::IsCharacterDecoreHasNewItem(4));
    UserData::hooks().characterCategoryNew.disconnect(id);
}

TEST_F(UserDataTest, ImageItemUnlockDoesNotTouchTheDollItemList) {
    auto* gm = boot();
    UserData::SetImageItemUnlock(2, 9, true);
    EXPECT_EQ(prefs->getInt("2keyImageItemUnlock9"), 2);
    EXPECT_TRUE(UserData::IsImageDecoreHasNewItem(2));
    for (auto& l : gm->userItem().listUnlockedItems) EXPECT_TRUE(l.listItemsInfo.empty());
}

TEST_F(UserDataTest, PremiumLooksCountOnlyByPresence) {
    EXPECT_FALSE(UserData::IsPremiumUnlocked(4));
    prefs->setInt("keyDataUnlockedPremiumCharacter4", 0);
    EXPECT_TRUE(UserData::IsPremiumUnlocked(4));
    int refreshed = 0;
    auto id = UserData::hooks().wardrobeMarkerChanged.connect([&] { ++refreshed; });
    EXPECT_EQ(UserData::IncreaseAdCountWardrobe(8), 1);
    EXPECT_EQ(UserData::IncreaseAdCountWardrobe(8), 2);
    UserData::UnlockPremiumCharacter(9);
    EXPECT_EQ(UserData::GetAdCountWardrobeCell(9), 2);
    EXPECT_TRUE(UserData::isGotNewSkin());
    EXPECT_EQ(refreshed, 1);
    UserData::hooks().wardrobeMarkerChanged.disconnect(id);
}

TEST_F(UserDataTest, SettersWithSideEffects) {
    auto* gm = boot();
    int coinViews = 0;
    auto id = UserData::hooks().coinChanged.connect([&] { coinViews += UserData::coin(); });
    UserData::setCoin(40);
    EXPECT_EQ(coinViews, 40) << "the view refreshes after the value is stored";
    UserData::hooks().coinChanged.disconnect(id);
    UserData::setCurrentTutorial(4);
    EXPECT_EQ(gm->currentTutorial, 4);
    UserData::SetQuestCompleted(DailyTaskType::share, true);
    EXPECT_TRUE(UserData::IsQuestCompleted(DailyTaskType::share));
    EXPECT_EQ(prefs->getInt("keyQuestCompletedshare"), 1);
}

TEST_F(UserDataTest, BackgroundDocumentDefaultsToTheManagersText) {
    auto* gm = boot();
    gm->strBackgroundDecoreDefault = "{\"listBackgroundDatas\":[]}";
    EXPECT_EQ(UserData::userBackgroundData(), "{\"listBackgroundDatas\":[]}");
    UserData::setUserBackgroundData("x");
    EXPECT_EQ(UserData::userBackgroundData(), "x");
}

TEST_F(UserDataTest, ChestKeysAreCappedAtThree) {
    UserData::setCurrentKey(2);
    UserData::setCurrentKey(UserData::currentKey() + 1);
    EXPECT_EQ(UserData::currentKey(), 3);
    UserData::setCurrentKey(UserData::currentKey() + 1);
    EXPECT_EQ(prefs->getInt(keyCurrentKey, -1), 3) << "a fourth key is not kept";
    prefs->setInt(keyCurrentKey, 7);  // an old or damaged value
    EXPECT_EQ(UserData::currentKey(), 3);
    UserData::setCurrentKey(-1);
    EXPECT_EQ(UserData::currentKey(), 0);
}
