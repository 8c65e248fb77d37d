// The saved-doll list: newest doll first behind the add cell, reloads that keep the add cell,
// the pictures drawing each doll without touching its record, the lookups the decoration
// scene uses, and what the taps do (place through the scene's action, new doll, edit).
#include <gtest/gtest.h>

#include "DollTestArt.h"
#include "core/CoreFixture.h"
#include "core/DollDecoreData.h"
#include "dollmaker/DollCell.h"
#include "dollmaker/DollImage.h"
#include "dollmaker/TabScrollDoll.h"
#include "engine/GameObject.h"
#include "engine/render/Label.h"

namespace {

class DollListTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        DollArtSet::setShared(makeTestArt());
        gm = boot();
        ASSERT_NE(gm, nullptr);
        holder = eng->createObject("List");
        holder->transform().setRect(true);
    }
    void TearDown() override {
        DollArtSet::setShared(nullptr);
        CoreFixture::TearDown();
    }
    std::shared_ptr<DollDecoreData> addDoll(int id, std::string name, std::vector<std::pair<int, int>> items = {}) {
        auto d = std::make_shared<DollDecoreData>(id, std::move(name));
        for (auto [c, i] : items) d->listSelectedItemId[c] = i;
        gm->userData().listCharacters.push_back(d);
        return d;
    }
    std::vector<std::string> cellNames() const {
        std::vector<std::string> out;
        for (auto& c : holder->children())
            if (c->activeSelf() && !c->isPendingDestroy()) out.push_back(c->name());
        return out;
    }

    GameManagerData* gm = nullptr;
    engine::GameObject* holder = nullptr;
};

TEST_F(DollListTest, NewestFirstBehindTheAddCellAndReloadKeepsTheAddCell) {
    addDoll(1, "Ann");
    addDoll(2, "Bea");
    addDoll(3, "Cleo");
    auto* list = TabScrollDoll::Attach(holder, {220, 330});
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(TabScrollDoll::instance(), list);
    EXPECT_EQ(cellNames(), (std::vector<std::string>{"AddDoll", "DollCell_3", "DollCell_2", "DollCell_1"}));
    ASSERT_EQ(list->listCharacters.size(), 3u);
    EXPECT_EQ(list->listCharacters[0]->textName->text(), "Cleo");

    // A doll deleted from the collection disappears on reload; the add cell stays first.
    auto& dolls = gm->userData().listCharacters;
    dolls.erase(dolls.begin() + 1);
    list->LoadListCharacters();
    EXPECT_EQ(cellNames(), (std::vector<std::string>{"AddDoll", "DollCell_3", "DollCell_1"}));
    eng->runFrames(1);  // the old cells are really gone after the frame
    EXPECT_EQ(holder->children().size(), 3u);
    EXPECT_TRUE(list->addButton);

    dolls.clear();
    list->LoadListCharacters();
    EXPECT_EQ(list->GetFirstCharacterImage(), nullptr);
    EXPECT_EQ(cellNames(), (std::vector<std::string>{"AddDoll"}));
}

TEST_F(DollListTest, PicturesDrawTheLookWithoutEditingTheSavedRecord) {
    // Both an outcoat and a dress: the picture shows the coat, the saved record keeps both ids.
    auto doll = addDoll(7, "Dora", {{8, 1}, {11, 2}, {1, 3}});
    doll->SetHairColor(engine::Color::rgba8(200, 80, 40));
    auto* list = TabScrollDoll::Attach(holder, {220, 330});
    engine::GameObject* pic = list->GetSpriteCharacterWithId(7);
    ASSERT_NE(pic, nullptr);
    EXPECT_EQ(pic, list->GetFirstCharacterImage()) << "the picture is child 0 of the cell";
    auto* img = pic->getComponent<DollImage>();
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->layerSprite(8), "doll/outcoat/outcoat_01");
    EXPECT_FALSE(img->isLayerShown(11));
    EXPECT_EQ(img->layerSprite(1), "doll/fhair/fhair_03");
    const engine::Color hair = img->GetHairColor();
    EXPECT_NEAR(hair.r, 200 / 255.f, 1e-3);
    EXPECT_NEAR(hair.a, 1, 1e-6);
    EXPECT_EQ(doll->listSelectedItemId[11], 2) << "drawing a cell must not change the saved doll";
    EXPECT_EQ(list->GetSpriteCharacterWithId(99), nullptr);
}

TEST_F(DollListTest, DollTapGoesToTheScenesPlacementWithTheCell) {
    auto doll = addDoll(4, "Eve");
    auto* list = TabScrollDoll::Attach(holder, {220, 330});
    std::vector<int> placed;
    engine::GameObject* placedPicture = nullptr;
    list->onPlaceDoll = [&](DollCell& cell) {
        placed.push_back(cell.data->characterId);
        placedPicture = cell.characterImage->gameObject();
    };
    std::shared_ptr<DollDecoreData> deleted;
    list->onDeleteDoll = [&](std::shared_ptr<DollDecoreData> d) { deleted = d; };
    DollCell* cell = list->listCharacters[0].get();
    cell->OnClick();
    EXPECT_EQ(placed, std::vector<int>{4});
    EXPECT_EQ(placedPicture, list->GetSpriteCharacterWithId(4));
    cell->OnDelete();
    EXPECT_EQ(deleted, doll);
    EXPECT_EQ(analytics->count("image_delete_doll"), 1u);

    cell->DisplayControlUI(false);
    EXPECT_FALSE(cell->gameObject()->find("Controls")->activeSelf());
    list->DisplayAllCharacterCellControlUI(true);
    EXPECT_TRUE(cell->gameObject()->find("Controls")->activeSelf());

    // Without a scene action the tap is ignored (and logged), never a crash.
    list->onPlaceDoll = nullptr;
    cell->OnClick();
    EXPECT_EQ(placed.size(), 1u);
}

TEST_F(DollListTest, AddCellMakesANewSelectedDollAndOpensTheDollMaker) {
    auto old = addDoll(1, "Ann");
    gm->SetSelectedCharacter(old);
    UserData::setCurrentTutorial(0);
    auto* list = TabScrollDoll::Attach(holder, {220, 330});
    list->addButton->OnClick();
    ASSERT_NE(gm->selectedCharacter(), nullptr);
    EXPECT_NE(gm->selectedCharacter(), old);
    EXPECT_EQ(gm->selectedCharacter()->characterId, -1) << "a new doll gets its id in the doll maker";
    EXPECT_EQ(UserData::currentTutorial(), 2);
    EXPECT_EQ(analytics->count("image_create_doll"), 1u);
    eng->runSeconds(2);
    EXPECT_EQ(eng->activeSceneIndex(), 1);
}

TEST_F(DollListTest, EditLookSelectsThatDoll) {
    auto doll = addDoll(5, "Fay");
    auto* list = TabScrollDoll::Attach(holder, {220, 330});
    list->listCharacters[0]->OnEditSkin();
    EXPECT_EQ(gm->selectedCharacter(), doll);
    EXPECT_EQ(analytics->count("image_edit_doll"), 1u);
    eng->runSeconds(2);
    EXPECT_EQ(eng->activeSceneIndex(), 1);
}

}  // namespace
