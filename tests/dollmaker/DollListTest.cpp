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
#include "engine/render/RectMask.h"
#include "engine/layout/ContentSizeFitter.h"
#include "engine/layout/GridLayoutGroup.h"
#include "engine/layout/LayoutRebuilder.h"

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

// With 5,000 saved dolls every cell used to be built, updated and drawn each frame. Cells far
// from the list's view are switched off now (pictures drawn when first shown), in the places
// the grid gives them.
namespace {
struct ScrollingList {
    engine::GameObject* view = nullptr;
    engine::GameObject* content = nullptr;
};

ScrollingList makeScrollingList(engine::Engine& e, bool masked) {
    ScrollingList s;
    s.view = e.createObject(masked ? "View" : "PlainView");
    s.view->transform().setRect(true);
    s.view->transform().setSizeDelta({1000, 400});
    if (masked) s.view->addComponent<engine::RectMask>();
    s.content = e.createObject("Content", s.view);
    auto& t = s.content->transform();
    t.setRect(true);
    t.setAnchors({0, 1}, {0, 1});
    t.setPivot({0, 1});
    t.setSizeDelta({0, 0});
    auto* grid = s.content->addComponent<engine::GridLayoutGroup>();
    grid->cellSize = {220, 330};
    grid->spacing = {18, 18};
    grid->padding = {24, 24, 20, 20};
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedRowCount;
    grid->constraintCount = 1;
    grid->startAxis = engine::GridLayoutGroup::Axis::Vertical;
    auto* fit = s.content->addComponent<engine::ContentSizeFitter>();
    fit->horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    fit->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    return s;
}
}  // namespace

TEST_F(DollListTest, CellsFarFromTheViewAreOffAndCellsKeepTheGridsPlaces) {
    for (int i = 1; i <= 300; ++i) addDoll(i, "Doll " + std::to_string(i));
    eng->addSystem<engine::LayoutRebuilder>();
    auto plain = makeScrollingList(*eng, false);
    auto* reference = TabScrollDoll::Attach(plain.content, {220, 330});
    eng->runFrames(2);
    auto masked = makeScrollingList(*eng, true);
    auto* list = TabScrollDoll::Attach(masked.content, {220, 330});
    eng->runFrames(2);

    // Same places and content size as the grid gives.
    for (size_t i : {size_t(0), size_t(1), size_t(2), size_t(150), size_t(299)}) {
        const auto want = reference->listCharacters[i]->gameObject()->transform().anchoredPosition();
        const auto got = list->listCharacters[i]->gameObject()->transform().anchoredPosition();
        EXPECT_NEAR(got.x, want.x, 0.01) << i;
        EXPECT_NEAR(got.y, want.y, 0.01) << i;
    }
    EXPECT_NEAR(masked.content->transform().sizeDelta().x, plain.content->transform().sizeDelta().x, 0.01);
    EXPECT_TRUE(list->addButton->gameObject()->activeSelf());

    // The view shows about four cells; a view's width of margin each side.
    auto shown = [&] {
        std::vector<size_t> on;
        for (size_t i = 0; i < list->listCharacters.size(); ++i)
            if (list->listCharacters[i]->gameObject()->activeSelf()) on.push_back(i);
        return on;
    };
    auto on = shown();
    ASSERT_FALSE(on.empty());

    EXPECT_EQ(on.front(), 0u);
    EXPECT_LT(on.size(), 20u);
    EXPECT_FALSE(list->listCharacters[100]->characterImage->hasLayers()) << "a hidden cell drew its picture";
    EXPECT_TRUE(list->listCharacters[0]->characterImage->hasLayers());

    // Scrolled far along: the cells there come on with their pictures, the first go off.
    masked.content->transform().setAnchoredPosition({-238.0f * 150, 0});
    eng->runFrames(1);
    on = shown();
    ASSERT_FALSE(on.empty());
    EXPECT_GT(on.front(), 140u);
    EXPECT_LT(on.back(), 160u);
    EXPECT_TRUE(list->listCharacters[150]->characterImage->hasLayers());
    EXPECT_FALSE(list->listCharacters[0]->gameObject()->activeSelf());
    // Controls shown while a cell is off still show when it comes back.
    list->DisplayAllCharacterCellControlUI(false);
    masked.content->transform().setAnchoredPosition({0, 0});
    eng->runFrames(1);
    EXPECT_TRUE(list->listCharacters[0]->gameObject()->activeSelf());
    EXPECT_FALSE(list->listCharacters[0]->gameObject()->child(3)->activeSelf());
}

// A list loaded while its page is still off (a scene being built) cannot measure its view until
// its first frame: its cells must stay on till then (a hint or a tap may look for the first one
// before that frame), without drawing 300 pictures.
TEST_F(DollListTest, AListLoadedOffScreenKeepsItsCellsOnUntilItHasMeasuredTheView) {
    for (int i = 1; i <= 300; ++i) addDoll(i, "Doll " + std::to_string(i));
    eng->addSystem<engine::LayoutRebuilder>();
    auto masked = makeScrollingList(*eng, true);
    masked.view->setActive(false);
    auto* list = TabScrollDoll::Attach(masked.content, {220, 330});
    int placed = 0;
    list->onPlaceDoll = [&](DollCell& cell) { placed = cell.data ? cell.data->characterId : -1; };
    size_t on = 0, drawn = 0;
    for (auto& c : list->listCharacters) {
        on += c->gameObject()->activeSelf();
        drawn += c->characterImage->hasLayers();
    }
    EXPECT_EQ(on, 300u);
    EXPECT_EQ(drawn, 0u);
    list->listCharacters[0]->OnClick();
    EXPECT_EQ(placed, 300);

    masked.view->setActive(true);
    eng->runFrames(1);
    EXPECT_TRUE(list->listCharacters[0]->gameObject()->activeSelf());
    EXPECT_TRUE(list->listCharacters[0]->characterImage->hasLayers());
    EXPECT_FALSE(list->listCharacters[100]->gameObject()->activeSelf());
    EXPECT_FALSE(list->listCharacters[100]->characterImage->hasLayers());
}
