// Ready-made looks offered for videos: the wardrobe's counters (a regular look opens at its
// second video, a Halloween look at its third, each video before pays 100 coins; a reward that
// arrives again, or for an open look, counts and pays nothing; showing writes nothing) and the
// random gift box on the simulated clock (first fall one pause after the start, no box during
// the tutorial, the next one pause after a fall, the offer leaves out the looks the player has).
#include <gtest/gtest.h>

#include "DollTestArt.h"
#include "core/CoreFixture.h"
#include "core/DollConst.h"
#include "core/UserData.h"
#include "dollmaker/GiftRandomController.h"
#include "dollmaker/WardrobeDollCell.h"
#include "dollmaker/WardrobeLooks.h"
#include "engine/GameObject.h"

namespace {

PremiumDollScriptable look(int id) {
    PremiumDollScriptable l;
    l.characterId = id;
    l.canGotInWardrobe = true;
    l.skinName = "Look " + std::to_string(id);
    l.rewardItems = {{1, 3}, {11, 2}};
    return l;
}

class WardrobeAndGiftTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        DollArtSet::setShared(makeTestArt());
        auto cat = std::make_shared<WardrobeLooks::Catalogue>();
        cat->wardrobe = {look(0), look(1)};
        cat->halloween = {look(5)};
        cat->halloweenIds = {5};
        cat->gift = {look(0), look(1), look(5)};
        WardrobeLooks::setShared(cat);
        gm = boot();
        ASSERT_NE(gm, nullptr);
        eng->runSeconds(8);  // the start-up has opened the menu
        ASSERT_EQ(eng->activeSceneIndex(), 3);
        UserData::setCurrentTutorial(100);  // the tutorial is over
    }
    void TearDown() override {
        WardrobeLooks::setShared(nullptr);
        DollArtSet::setShared(nullptr);
        CoreFixture::TearDown();
    }
    WardrobeDollCell* cell(int id, bool halloween) {
        auto* obj = eng->createObject("Look_" + std::to_string(id));
        auto* c = obj->addComponent<WardrobeDollCell>();
        c->premiumCharacterData = look(id);
        c->isHalloweenCell = halloween;
        return c;
    }
    GameManagerData* gm = nullptr;
};

TEST_F(WardrobeAndGiftTest, VideosPayCoinsUntilTheCountThenOpenTheLookOnce) {
    struct Case {
        int id;
        bool halloween;
        int videos;
    };
    for (const Case& k : {Case{0, false, 2}, Case{5, true, 3}}) {
        SCOPED_TRACE(k.id);
        WardrobeDollCell* c = cell(k.id, k.halloween);
        // Showing the cell only reads: no preference is written.
        const auto keysBefore = prefs->keys();
        c->UpdateViewData(k.halloween);
        EXPECT_EQ(prefs->keys(), keysBefore);
        EXPECT_FALSE(c->isUnlocked);
        EXPECT_EQ(c->GetUnlockAdCount(), k.videos);

        ads->grant = true;
        UserData::setQuestCountWardrobe(0);
        for (int v = 1; v <= k.videos; ++v) {
            const int coins = UserData::coin();
            UserData::setQuestCountAds(0);
            c->OnAdTapped();
            EXPECT_EQ(UserData::GetAdCountWardrobeCell(k.id), v);
            EXPECT_EQ(UserData::questCountAds(), 1) << "video " << v;
            if (v < k.videos) {
                EXPECT_EQ(UserData::coin(), coins + 100) << "video " << v;
                EXPECT_FALSE(c->isUnlocked);
                EXPECT_FALSE(UserData::IsPremiumUnlocked(k.id));
            } else {
                EXPECT_EQ(UserData::coin(), coins) << "the last video opens the look instead of paying";
                EXPECT_TRUE(c->isUnlocked);
                EXPECT_TRUE(UserData::IsPremiumUnlocked(k.id));
                EXPECT_EQ(UserData::GetCharacterItemUnlockState(1, 3), DollConst::ITEM_NEW_STATE_ID);
                EXPECT_EQ(UserData::GetCharacterItemUnlockState(11, 2), DollConst::ITEM_NEW_STATE_ID);
            }
        }
        EXPECT_EQ(UserData::questCountWardrobe(), 1);
        // A reward reported again for the open look counts, pays and unlocks nothing.
        const int coins = UserData::coin();
        UserData::setQuestCountAds(0);
        UserData::setQuestCountWardrobe(0);
        c->OnVideoRewarded();
        c->OnAdTapped();
        EXPECT_EQ(UserData::GetAdCountWardrobeCell(k.id), k.videos);
        EXPECT_EQ(UserData::coin(), coins);
        EXPECT_EQ(UserData::questCountAds(), 0);
        EXPECT_EQ(UserData::questCountWardrobe(), 0);
        ads->grant = false;
    }
    // A video that is not watched to the end counts nothing.
    WardrobeDollCell* c = cell(1, false);
    c->UpdateViewData(false);
    c->OnAdTapped();
    EXPECT_EQ(UserData::GetAdCountWardrobeCell(1), 0);
}

TEST_F(WardrobeAndGiftTest, WardrobeListsLooksByPlaceAndWhatThePlayerHas) {
    WardrobeDollCell* regular = cell(0, false);
    WardrobeDollCell* seasonal = cell(5, true);
    WardrobeDollCell* elsewhere = cell(9, false);
    seasonal->premiumCharacterData.canGotInWardrobe = false;   // offered by the Halloween wardrobe
    elsewhere->premiumCharacterData.canGotInWardrobe = false;  // only other features give it
    for (bool halloween : {false, true}) {
        for (auto* c : {regular, seasonal, elsewhere}) c->UpdateViewData(halloween);
        EXPECT_EQ(regular->isShowed, !halloween);
        EXPECT_EQ(seasonal->isShowed, halloween);
        EXPECT_FALSE(elsewhere->isShowed);
    }
    UserData::UnlockPremiumCharacter(9);  // given by the sign-in week
    elsewhere->UpdateViewData(false);
    EXPECT_TRUE(elsewhere->isShowed);
    EXPECT_TRUE(elsewhere->isUnlocked);
}

class GiftBoxTest : public WardrobeAndGiftTest {
protected:
    void SetUp() override {
        WardrobeAndGiftTest::SetUp();
        remote->values.random_gift_timestep = 20;
        remote->values.random_gift_move_duration = 5;
        // Built inactive and set up as a layout would, then shown.
        auto* hub = eng->createObject("Hub");
        hub->setActive(false);
        hub->transform().setRect(true);
        hub->transform().setSize({1080, 1920});
        box = eng->createObject("Gift", hub);
        box->transform().setRect(true);
        gift = hub->addComponent<GiftRandomController>();
        gift->movingGift = box;
        hub->setActive(true);
    }
    void wait(double seconds) { eng->runFrames(int(seconds * 60 + 0.5)); }
    engine::GameObject* box = nullptr;
    GiftRandomController* gift = nullptr;
};

TEST_F(GiftBoxTest, FallsOnePauseAfterTheStartAndOnePauseAfterEachFall) {
    wait(19.5);
    EXPECT_FALSE(box->activeSelf()) << "nothing falls before the first pause";
    wait(1);
    ASSERT_TRUE(box->activeSelf());
    EXPECT_EQ(analytics->count("gift_box_appear"), 1u);
    const float startY = box->transform().anchoredPosition().y;
    wait(2.5);
    EXPECT_LT(box->transform().anchoredPosition().y, startY) << "the box falls";
    wait(3);
    EXPECT_FALSE(box->activeSelf()) << "a fall lasts the move duration";
    wait(19);
    EXPECT_FALSE(box->activeSelf());
    wait(2);
    EXPECT_TRUE(box->activeSelf()) << "the next box comes one pause after the fall";
}

TEST_F(GiftBoxTest, NoBoxDuringTheTutorialTheNextTryOnePauseLater) {
    UserData::setCurrentTutorial(-1);  // the menu's first visit
    wait(21);
    EXPECT_FALSE(box->activeSelf());
    EXPECT_EQ(analytics->count("gift_box_appear"), 0u);
    UserData::setCurrentTutorial(100);
    wait(18.5);  // the missed fall was at 20.2 s: the next try is one pause later
    EXPECT_FALSE(box->activeSelf());
    wait(1);
    EXPECT_TRUE(box->activeSelf());
    EXPECT_EQ(analytics->count("gift_box_appear"), 1u);
}

TEST_F(GiftBoxTest, OffersOnlyLooksThePlayerHasNotGotThenCoins) {
    UserData::UnlockPremiumCharacter(0);
    UserData::IncreaseAdCountWardrobe(5);
    UserData::IncreaseAdCountWardrobe(5);  // two of the three videos a seasonal look needs
    for (int i = 0; i < 40; ++i) {
        auto offer = gift->GetLockedPremium();
        ASSERT_TRUE(offer);
        EXPECT_NE(offer->characterId, 0);
    }
    UserData::UnlockPremiumCharacter(1);
    UserData::SetPremiumUnlocked(5);
    EXPECT_FALSE(gift->GetLockedPremium()) << "every look owned: the gift is coins";
}

}  // namespace
