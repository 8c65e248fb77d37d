// The decoration scene's controller on a simulated clock with the game's catalogue: the order a
// stored photo loads in, background ids and tints, clearing, photo and background edit modes,
// and the saved notice.
#include <gtest/gtest.h>

#include <cmath>

#include "core/CoreFixture.h"
#include "core/DollDecoreData.h"
#include "core/UserData.h"
#include "decoration/DecoreCatalogue.h"
#include "decoration/DecoreObject.h"
#include "decoration/DecoreSceneBuilder.h"
#include "decoration/DecoreSceneController.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/ui/TextField.h"

namespace {

ImageDecoreItemData item(int decoreId, int itemId, int x, const std::string& text = "") {
    ImageDecoreItemData d;
    d.decoreId = decoreId;
    d.itemId = itemId;
    d.posX = x;
    d.messageText = text;
    return d;
}
// Names the doll by characterId and leaves decoreId and itemId at their defaults, unlike the
// records item() makes.
ImageDecoreItemData doll(int id, int x) {
    ImageDecoreItemData d;
    d.characterId = id;
    d.posX = x;
    return d;
}

class DecoreSceneTest : public CoreFixture {
protected:
    // The base set-up comes first because eng is used straight after it. Resources and the scene
    // are in place before boot(), and a failed assertion here makes GoogleTest skip the test body,
    // so the tests use gm without checking it.
    void SetUp() override {
        CoreFixture::SetUp();
        const std::filesystem::path assets = PD_SOURCE_ASSETS;
        eng->setResources(std::make_shared<engine::Resources>(std::vector<std::filesystem::path>{
            assets / "layouts", assets / "text", assets / "catalogue", assets}));
        eng->registerScene(2, "Decore", [](engine::Engine& e, engine::Scene&) { DecoreSceneBuilder::Build(e); });
        gm = boot();
        ASSERT_NE(gm, nullptr);
        // Doll 1 is the doll the tests place and store; no doll 99 is added, which lets a record
        // with that id stand for a deleted one.
        gm->userData().listCharacters.push_back(std::make_shared<DollDecoreData>(1, "Ann"));
    }
    // Builds scene 2 afresh and runs two frames before handing out the controller. Whatever the
    // scene should pick up on loading, such as the selected photo or the edit mode, has to be set
    // before this call, and the pointer taken again after another open(). The result may be null,
    // so callers assert it.
    DecoreSceneController* open() {
        eng->loadSceneNow(2);
        eng->runFrames(2);
        return DecoreSceneController::instance();
    }
    // Keeps the order of placedObjects(), bottom of the drawing order first, which is the reverse
    // of the stored order.
    std::vector<std::string> names(DecoreSceneController& s) {
        std::vector<std::string> out;
        for (auto* d : s.placedObjects()) out.push_back(d->gameObject()->name());
        return out;
    }
    GameManagerData* gm = nullptr;
};

TEST_F(DecoreSceneTest, AStoredPhotoLoadsTopFirstAndDropsDeletedDolls) {
    // A reference to the record itself, not a copy, so what SaveData() writes can be read through
    // it below.
    auto& photo = *gm->userDecoreData().listImageDatas[0];
    // Stored top first: the doll above everything, then a bubble, a sticker, a deleted doll.
    photo.listImageDecoreItems = {doll(1, -100), item(2, 3, 50, "Hi"), item(1, 4, 120), doll(99, 0)};
    UserData::setSelectedPhoto(0);
    auto* s = open();
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->isNewPhoto);
    EXPECT_EQ(gm->selectedPhoto(), gm->userDecoreData().listImageDatas[0]) << "the collection's own record";
    // The four records load in reverse: doll 99 is dropped, then come sticker 4, bubble 3 and doll
    // 1. An item's name is built from decoreId and itemId, so item(2, 3) becomes Item_2_3.
    EXPECT_EQ(names(*s), (std::vector<std::string>{"Item_1_4", "Item_2_3", "Doll_1"}));
    EXPECT_EQ(s->placedObjects()[1]->messageText(), "Hi");
    EXPECT_FALSE(s->hasChangeData) << "loading is not a change";
    // Saving writes them back top first, without the deleted doll.
    s->SaveData();
    ASSERT_EQ(photo.listImageDecoreItems.size(), 3u);
    EXPECT_EQ(photo.listImageDecoreItems[0].characterId, 1);
    EXPECT_EQ(photo.listImageDecoreItems[2].itemId, 4);
    EXPECT_EQ(photo.listImageDecoreItems[1].posX, 50);
}

TEST_F(DecoreSceneTest, BackgroundIdsAndTints) {
    auto* s = open();
    ASSERT_NE(s, nullptr);
    const auto& cat = s->catalogue();
    auto* bg = s->backgroundImage.get();
    ASSERT_NE(bg, nullptr);
    const engine::Color pink = engine::Color::rgba8(255, 170, 200);
    struct Case {
        const char* name;
        int id;
        engine::Color tint;
        std::string sprite;
        engine::Color shown;
    } cases[] = {
        {"id 0 white: the default picture", 0, engine::Color::white(), cat.sprite(0, 0), engine::Color::white()},
        {"id 0 coloured: a plain tinted fill", 0, pink, "", pink},
        {"a picture: untinted", 2, pink, cat.sprite(0, 2), engine::Color::white()},
    };
    // The cases share one image and run in order, so the last also shows that the pink left by the
    // second is cleared when a picture is set.
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        s->ApplyBackground(k.id, k.tint);
        EXPECT_EQ(bg->sprite(), k.sprite);
        // Green tells the tints apart: pink has 170 / 255, about 0.67, and white has 1.
        EXPECT_FLOAT_EQ(bg->color().g, k.shown.g);
        EXPECT_FLOAT_EQ(bg->pixelsPerUnitMultiplier(), s->GetBackgroundPixelPerUnit(k.id));
    }
    // Densities: 1.2 for id 0 and the named defaults ("bg3"), 1.0 for any other picture.
    EXPECT_FLOAT_EQ(s->GetBackgroundPixelPerUnit(0), 1.2f);
    // Id 0 has its own check above. The list holds bare names, so the sprite's path is cut to its
    // base name before the search.
    for (int id = 1; id < cat.count(0); ++id) {
        const std::string base = DecoreCatalogue::baseName(cat.sprite(0, id));
        const bool named = std::find(cat.listDefaultBackgroundName.begin(), cat.listDefaultBackgroundName.end(), base) !=
                           cat.listDefaultBackgroundName.end();
        EXPECT_FLOAT_EQ(s->GetBackgroundPixelPerUnit(id), named ? 1.2f : 1.0f) << base;
    }

    // A catalogue tap on a picture, a colour from the picker, then clearing.
    s->OnImageItemTapped(0, 2);
    EXPECT_EQ(s->selectedBackgroundId(), 2);
    EXPECT_TRUE(s->hasChangeData);
    s->OnImageItemTapped(0, 0);
    EXPECT_TRUE(s->objColorPicker.get()->activeSelf()) << "id 0 opens the colour picker";
    // Id 0 is still selected, so a colour other than white replaces the default picture with a
    // plain fill and is also stored in the selected photo.
    s->ChangeBackgroundColor(pink);
    EXPECT_EQ(bg->sprite(), "");
    EXPECT_FLOAT_EQ(gm->selectedPhoto()->bgColor.g, pink.g);
    s->SpawnItem(1, 0);
    s->OnClearAll();
    eng->runFrames(1);
    EXPECT_TRUE(s->placedObjects().empty());
    EXPECT_EQ(s->selectedBackgroundId(), 0);
    EXPECT_EQ(bg->sprite(), cat.sprite(0, 0));
    EXPECT_FLOAT_EQ(bg->color().g, 1.0f);
}

TEST_F(DecoreSceneTest, BackgroundEditModeStoresItemsOnlyAndReturnsToPhotosOnTabFive) {
    auto bgRecord = gm->userBackgroundData().listBackgroundDatas[2];
    bgRecord->idBackground = 4;
    bgRecord->listImageDecoreItems = {item(1, 1, 10)};
    gm->SetSelectedBackground(bgRecord);
    // Both the record and the flag are set before open(), since the scene chooses between photo
    // and background while it loads.
    gm->isBackgroundEdit = true;
    auto* s = open();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->selectedBackgroundId(), 4);
    EXPECT_EQ(s->canvasData(), bgRecord);
    EXPECT_EQ(names(*s), (std::vector<std::string>{"Item_1_1"}));
    // The doll goes between the stored sticker and a new item, so the save has to skip it from the
    // middle: Item_1_1, Doll_1 and Item_3_0 become two records, with the newest, decoreId 3,
    // first.
    s->PlaceCharacter(1);
    s->SpawnItem(3, 0);
    s->SaveBackgroundDecore();
    ASSERT_EQ(bgRecord->listImageDecoreItems.size(), 2u) << "dolls stay out of backgrounds";
    EXPECT_EQ(bgRecord->listImageDecoreItems[0].decoreId, 3);
    EXPECT_FALSE(gm->isBackgroundEdit);
    EXPECT_EQ(gm->selectedDecoreTab, 5);
    EXPECT_TRUE(gm->showSaveNoti);
    EXPECT_NE(prefs->getString("keyUserBackgroundData").find("\"idBackground\":4"), std::string::npos);

    // Back in photo mode: the photo is on the canvas, and the notice of the save shows once.
    auto* p = open();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->canvasData(), gm->selectedPhoto());
    EXPECT_TRUE(p->objSaveNoti.get()->activeSelf());
    EXPECT_FALSE(gm->showSaveNoti);
}

TEST_F(DecoreSceneTest, NoSavedNoticeWhenTheSceneOpensAndBackAsksOnlyWithChanges) {
    auto* s = open();
    ASSERT_NE(s, nullptr);
    for (int i = 0; i < 6; ++i) {
        eng->runFrames(30);
        EXPECT_FALSE(s->objSaveNoti.get()->activeSelf()) << "at " << (i + 1) * 0.5 << " s";
        EXPECT_FALSE(s->objFlash.get()->activeSelf());
    }
    s->SpawnItem(1, 0);
    s->OnBackTapped();
    EXPECT_TRUE(s->objPopupSave.get()->activeSelf());
    // Hidden by hand, so that the last check sees only what the second tap on back does.
    s->objPopupSave.get()->setActive(false);
    s->SaveData();
    EXPECT_FALSE(s->hasChangeData);
    EXPECT_TRUE(s->objSaveNoti.get()->activeSelf()) << "a save says so";
    s->OnBackTapped();
    EXPECT_FALSE(s->objPopupSave.get()->activeSelf()) << "no question without changes";
}

TEST_F(DecoreSceneTest, AnEmptyBubbleKeepsItsHintOutOfEveryPicture) {
    auto* s = open();
    ASSERT_NE(s, nullptr);
    DecoreObject* bubble = s->SpawnItem(2, 0);
    eng->runFrames(2);
    ASSERT_NE(bubble->inputText.get(), nullptr);
    engine::GameObject* hint = bubble->inputText.get()->placeholder.get()->gameObject();
    ASSERT_TRUE(hint->activeInHierarchy()) << "the editor shows the hint on an empty bubble";
    s->OnShareScreenshotTapped();  // the picture is taken at the end of the frame
    // Checked before another frame runs: the hint has to be gone by the time the call returns, as
    // the picture follows at the end of the frame.
    EXPECT_FALSE(hint->activeInHierarchy()) << "the hint would be in the shared picture";
    eng->runFrames(10);
    EXPECT_TRUE(hint->activeInHierarchy()) << "the hint comes back with the controls";
}

TEST_F(DecoreSceneTest, NewCanvasAsksToSaveUnsavedChangesFirst) {
    auto* s = open();
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->objPopupSaveFirst.get(), nullptr);
    // A slot other than -1 makes the reset to -1 visible.
    UserData::setSelectedPhoto(3);
    s->OnNewTapped();  // nothing changed: straight to a new canvas
    EXPECT_FALSE(s->objPopupSaveFirst.get()->activeSelf());
    EXPECT_EQ(UserData::selectedPhoto(), -1);

    // The first tap reset the selection to -1, so it is set again before the case with changes.
    UserData::setSelectedPhoto(3);
    s->SpawnItem(1, 0);
    s->OnNewTapped();
    EXPECT_TRUE(s->objPopupSaveFirst.get()->activeSelf()) << "unsaved work would be lost";
    EXPECT_EQ(UserData::selectedPhoto(), 3) << "nothing happens before the answer";
    s->SaveAndContinue();
    EXPECT_FALSE(s->hasChangeData) << "saved";
    EXPECT_EQ(UserData::selectedPhoto(), -1) << "then the new canvas";
}

TEST_F(DecoreSceneTest, HandlesKeepTheirPlacesUprightThroughFlipTurnAndScale) {
    auto* s = open();
    ASSERT_NE(s, nullptr);
    DecoreObject* d = s->SpawnItem(1, 0);
    d->transform().setLocalRotation(30);
    d->transform().setLocalScale({1.2f, 1.2f, 1});
    eng->runFrames(2);
    const char* names[] = {"RotateHandle", "ScaleHandle", "DeleteButton", "FlipButton", "TopButton"};
    // Finds the five handles, checks their angle and size, and returns their positions. A missing
    // handle fails the test and is left out, so the sizes are compared before the two results are
    // indexed together.
    auto handles = [&] {
        std::vector<engine::Vec3> out;
        for (const char* n : names) {
            engine::GameObject* h = d->itemSettingUI.get()->find(std::string("Box/") + n);
            EXPECT_NE(h, nullptr) << n;
            if (!h) continue;
            // The remainder folds a full turn away, so 360 and 0 both count as upright; the object
            // itself stands at 30 degrees.
            EXPECT_NEAR(std::remainder(h->transform().rotation(), 360.0f), 0, 0.01f) << n << " stands upright";
            EXPECT_NEAR(h->transform().worldRect().w, 92, 0.5f) << n << " keeps its size";
            out.push_back(h->transform().position());
        }
        return out;
    };
    const auto before = handles();
    d->OnFlip();
    eng->runFrames(1);
    const auto flipped = handles();
    ASSERT_EQ(before.size(), flipped.size());
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_NEAR(flipped[i].x, before[i].x, 0.5f) << names[i] << " after the flip";
        EXPECT_NEAR(flipped[i].y, before[i].y, 0.5f) << names[i] << " after the flip";
    }
    EXPECT_LT(d->transform().localScale().x, 0) << "the object itself is flipped";
}

}  // namespace
