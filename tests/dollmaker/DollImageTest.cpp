// The layer rules of the paper doll: which layers show for a selection, the outcoat/dress
// exclusion, the default shirt, arm pieces and their tint, hair tint and the wing order rule.
#include <gtest/gtest.h>

#include "DollTestArt.h"
#include "core/DollDecoreData.h"
#include "dollmaker/DollImage.h"
#include "engine/Engine.h"
#include "engine/render/Image.h"

using engine::Color;

namespace {

// The values are the positions in the item id list, so the order is fixed: COAT is 8, DRESS 11 and
// CLIP 20, the last of 21.
enum { SKIN, FHAIR, BHAIR, EYE, BROW, MOUTH, SUBFACE, SHIRT, COAT, PANT, SKIRT, DRESS, SOCK, SHOE, HAT,
       NECK, BAG, WING, EARRING, GLASS, CLIP };

// Works on a bare engine without booting the game. Most checks follow a call directly, with no
// frame in between, because the doll updates its layers at once.
class DollImageTest : public ::testing::Test {
protected:
    DollImageTest() : engine(std::make_shared<engine::SimulatedClock>(1.0 / 60)) {
        root = engine.createObject("Doll");
        root->transform().setRect(true);
        root->transform().setSizeDelta({300, 600});
        doll = root->addComponent<DollImage>();
        // The art is handed over before the layers are built and before any look is drawn.
        // buildLayers() is called by hand because no frame runs here to start the component.
        doll->decoreConfig = makeTestArt();
        doll->buildLayers();
    }
    // Starts from the default look and overwrites the given categories. Categories are not range
    // checked, so they must lie in 0 to 20. Cases that need no shirt ask for it with SHIRT, -1.
    static std::vector<int> look(std::initializer_list<std::pair<int, int>> items) {
        std::vector<int> l = DollDecoreData::GetDefaultListItems();
        for (auto [c, i] : items) l[c] = i;
        return l;
    }
    // Gives an empty name when there is no arm, so a missing arm shows up as a failed comparison
    // and not as a null access.
    std::string armName() const {
        auto* a = doll->currentArm();
        return a ? a->name() : "";
    }
    // A higher index is drawn later and so lies on top; 0 is the very bottom.
    int sibling(int category) const { return doll->layer(category)->gameObject()->siblingIndex(); }

    engine::Engine engine;
    engine::GameObject* root;
    DollImage* doll;
};

TEST_F(DollImageTest, OutcoatWinsOverDressAndBringsItsSleeves) {
    auto l = look({{COAT, 1}, {DRESS, 2}, {SHIRT, -1}});
    // The list is edited in place: the dress that loses to the coat is set to -1 in it. A caller
    // that must keep its ids, such as one drawing a saved doll, has to pass a copy.
    doll->UpdateSkinWithData(l);
    EXPECT_EQ(doll->layerSprite(COAT), "doll/outcoat/outcoat_01");
    EXPECT_FALSE(doll->isLayerShown(DRESS));
    EXPECT_EQ(l[DRESS], -1) << "the caller's list loses the dress";
    EXPECT_EQ(armName(), "outcoat_01");
    EXPECT_TRUE(doll->armIsOnTop());
    EXPECT_FALSE(doll->isLayerShown(SHIRT)) << "a coat over no shirt hides the shirt layer";

    // Putting the dress on afterwards takes the coat off.
    l[DRESS] = 2;
    // When a single category changes, the one named in the call wins and the other is cleared. The
    // coat beats the dress only when a whole look with both is drawn.
    doll->ChangeSpriteItem(l, DRESS);
    EXPECT_EQ(l[COAT], -1);
    EXPECT_FALSE(doll->isLayerShown(COAT));
    EXPECT_EQ(doll->layerSprite(DRESS), "doll/dress/dress_02");
    EXPECT_EQ(armName(), "dress_02");
}

TEST_F(DollImageTest, TopWearDecidesTheShirtLayer) {
    struct Case {
        const char* what;
        std::vector<int> list;
        std::string shirt;  // "" = hidden
    };
    const Case cases[] = {
        {"nothing on top shows the default shirt", look({{SHIRT, -1}}), "doll/insideshirt/insideshirt_00"},
        {"an outcoat alone hides the shirt", look({{SHIRT, -1}, {COAT, 3}}), ""},
        {"a dress alone hides the shirt", look({{SHIRT, -1}, {DRESS, 4}}), ""},
        {"a shirt under a coat stays", look({{SHIRT, 3}, {COAT, 1}}), "doll/insideshirt/insideshirt_03"},
        {"a chosen shirt shows", look({{SHIRT, 5}}), "doll/insideshirt/insideshirt_05"},
    };
    for (const auto& c : cases) {
        // A copy, because the cases are const and the update may change the list it is given.
        auto l = c.list;
        doll->UpdateSkinWithData(l);
        EXPECT_EQ(doll->layerSprite(SHIRT), c.shirt) << c.what;
    }
    // Taking the coat off again with no shirt brings the default shirt and the bare arm back.
    auto l = look({{SHIRT, -1}, {COAT, 1}});
    doll->UpdateSkinWithData(l);
    l[COAT] = -1;
    // Changing the coat alone has to work out the shirt and the arm again as well, since both
    // depend on what is worn on top.
    doll->ChangeSpriteItem(l, COAT);
    EXPECT_EQ(doll->layerSprite(SHIRT), "doll/insideshirt/insideshirt_00");
    EXPECT_EQ(armName(), "arm_default");
    EXPECT_FALSE(doll->armIsOnTop());
}

TEST_F(DollImageTest, FaceAndBodyAreNeverEmptyButBackHairIs) {
    std::vector<int> l(21, -1);
    doll->UpdateSkinWithData(l);
    for (int c : {SKIN, FHAIR, EYE, BROW, MOUTH}) {
        EXPECT_TRUE(doll->isLayerShown(c)) << dollItemTypeName(c);
        // The last three characters show that item 0 stands in for -1. If a layer had no sprite,
        // the name would be too short and substr would throw, which gtest reports as a failure.
        EXPECT_EQ(doll->layerSprite(c).substr(doll->layerSprite(c).size() - 3), "_00") << dollItemTypeName(c);
    }
    // SHIRT is left out because with nothing on top it shows the default shirt.
    for (int c : {BHAIR, SUBFACE, PANT, SKIRT, SOCK, SHOE, HAT, NECK, BAG, WING, EARRING, GLASS, CLIP})
        EXPECT_FALSE(doll->isLayerShown(c)) << dollItemTypeName(c);
    EXPECT_EQ(armName(), "arm_default") << "a doll is never without arms";
}

TEST_F(DollImageTest, OutOfRangeIdsLeaveTheLayerAsItWas) {
    auto l = look({{HAT, 2}});
    doll->UpdateSkinWithData(l);
    l[HAT] = 99;
    doll->ChangeSpriteItem(l, HAT);
    EXPECT_EQ(doll->layerSprite(HAT), "doll/hat/hat_02");
    // The list has 21 entries, so the category must be checked before it is used as an index.
    doll->ChangeSpriteItem(l, 40);  // no such category: nothing happens
    EXPECT_EQ(doll->layerSprite(HAT), "doll/hat/hat_02");
}

TEST_F(DollImageTest, HairTintColoursOnlyTheHair) {
    auto l = look({{BHAIR, 1}});
    const Color pink{1, 0.4f, 0.6f, 1};
    doll->UpdateSkinWithData(l, pink);
    EXPECT_EQ(doll->layer(FHAIR)->color(), pink);
    EXPECT_EQ(doll->layer(BHAIR)->color(), pink);
    EXPECT_EQ(doll->GetHairColor(), pink);
    for (int c : {SKIN, EYE, SHIRT}) EXPECT_EQ(doll->layer(c)->color(), Color::white()) << c;

    // Alpha 0 replaces the whole colour, so the grey given here is not used even in part.
    doll->UpdateSkinWithData(l, Color{0.2f, 0.2f, 0.2f, 0});
    EXPECT_EQ(doll->GetHairColor(), Color::white()) << "a colour with alpha 0 is drawn white";
}

TEST_F(DollImageTest, ArmTintFollowsTheSkinButNotTheSleeve) {
    const auto& colors = doll->decoreConfig->listSkinColors;
    struct Case {
        int skin;
        Color expected;
    };
    // Skin ids are clamped to the colour list: 7 takes the last colour, index 2, and -3 takes
    // index 0.
    for (auto [skin, expected] : {Case{0, colors[0]}, Case{2, colors[2]}, Case{7, colors[2]}, Case{-3, colors[0]}}) {
        auto l = look({{SKIN, skin}, {DRESS, 2}});
        doll->ChangeArmColor(skin, nullptr);  // a missing arm is ignored
        doll->UpdateSkinWithData(l);
        auto* arm = doll->currentArm();
        ASSERT_NE(arm, nullptr);
        // An arm piece has two parts: Arm is the bare skin and takes the tint, NotArm is the
        // sleeve and keeps its drawn colour.
        EXPECT_EQ(arm->find("Arm")->getComponent<engine::Image>()->color(), expected) << "skin " << skin;
        EXPECT_EQ(arm->find("NotArm")->getComponent<engine::Image>()->color(), Color::white()) << "skin " << skin;
    }
    // The skin changes before the list: the arm takes the new tint at once.
    doll->RefreshColorCurrentArm(1);
    // The last pass of the loop left the arm at colour 0, so finding colour 1 proves the refresh
    // and not an earlier update.
    EXPECT_EQ(doll->currentArm()->find("Arm")->getComponent<engine::Image>()->color(), colors[1]);
}

TEST_F(DollImageTest, GarmentWithoutArmPieceGetsTheDefaultArm) {
    auto l = look({{DRESS, 3}});  // no piece is named dress_03
    // The dress itself is a valid item; only its arm piece is missing, so the arm falls back while
    // the look stays.
    doll->UpdateSkinWithData(l);
    EXPECT_EQ(armName(), "arm_default");
    EXPECT_FALSE(doll->armIsOnTop());
    l[DRESS] = 1;  // dress_01 is a bottom piece
    doll->ChangeSpriteItem(l, DRESS);
    EXPECT_EQ(armName(), "dress_01");
    EXPECT_FALSE(doll->armIsOnTop());
    engine.frame();  // old pieces go at the end of the frame: only one arm is left
    // Both holders are counted because a leftover piece could sit in either, whichever side the
    // current arm is on.
    size_t pieces = doll->armBottomHolderObject()->childCount() + doll->armTopHolderObject()->childCount();
    EXPECT_EQ(pieces, 1u);
}

TEST_F(DollImageTest, WingsPutBackHairUnderEverything) {
    auto l = look({{BHAIR, 2}});
    doll->UpdateSkinWithData(l);
    EXPECT_GT(sibling(BHAIR), sibling(WING)) << "back hair starts above the wing layer";
    // The layer button moved back hair to the top; a wing sends it to the very bottom.
    doll->layer(BHAIR)->gameObject()->setAsLastSibling();
    l[WING] = 1;
    doll->ChangeSpriteItem(l, WING);
    // Index 0 puts the back hair below the skin and all other layers, not just one step below the
    // wing.
    EXPECT_EQ(sibling(BHAIR), 0);
    EXPECT_TRUE(doll->isLayerShown(WING));
}

TEST_F(DollImageTest, ResetCharacterKeepsTheLastThreeCategories) {
    auto l = look({{GLASS, 2}, {HAT, 1}, {COAT, 1}});
    doll->UpdateSkinWithData(l, Color{0.5f, 0.1f, 0.1f, 1});
    // The kept categories are 18 to 20, so the glasses (19) stay while the hat (14) and the coat
    // (8) go. The hair tint is reset too.
    doll->ResetCharacter();
    EXPECT_FALSE(doll->isLayerShown(HAT));
    EXPECT_FALSE(doll->isLayerShown(COAT));
    EXPECT_EQ(doll->layerSprite(GLASS), "doll/glass/glass_02");
    EXPECT_EQ(doll->GetHairColor(), Color::white());
}

TEST_F(DollImageTest, CopiedDollPointsAtItsOwnLayers) {
    auto l = look({{HAT, 2}});
    doll->UpdateSkinWithData(l);
    auto* copy = engine.instantiate(*root);
    auto* copyDoll = copy->getComponent<DollImage>();
    ASSERT_NE(copyDoll, nullptr);
    ASSERT_NE(copyDoll->layer(HAT), nullptr);
    // The copy's layer pointers must lead into its own tree. If they still led to the source doll,
    // dressing the copy would redraw the original.
    EXPECT_TRUE(copyDoll->layer(HAT)->gameObject()->isChildOf(copy));
    EXPECT_EQ(copyDoll->layerSprite(HAT), "doll/hat/hat_02");
    l[HAT] = 4;
    // Only the copy is told about the new hat, so the original may change only if the two share a
    // layer.
    copyDoll->ChangeSpriteItem(l, HAT);
    EXPECT_EQ(doll->layerSprite(HAT), "doll/hat/hat_02") << "the original keeps its look";
}

}  // namespace
