// Editing a doll in the doll maker: redo beside undo, locked categories through random looks
// (many seeds), the hair colour link between front hair, back hair and eyebrows and how the
// separate colours are saved beside the hair colour, and the colour picker's conversions.
#include <gtest/gtest.h>

#include "DollTestArt.h"
#include "core/CollectionJson.h"
#include "core/CoreFixture.h"
#include "core/DollDecoreData.h"
#include "dollmaker/ColorConvert.h"
#include "dollmaker/ColorPickerHair.h"
#include "dollmaker/DollImage.h"
#include "dollmaker/DollSkinController.h"
#include "dollmaker/RandomLocks.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/render/Image.h"

using engine::Color;

namespace {

// The tolerance of 0.002 lies below one 8-bit step (1/255 is about 0.0039), so rounding passes
// while a channel that is off by a single step fails. Alpha is not compared.
bool near(const Color& a, const Color& b) {
    return std::abs(a.r - b.r) < 2e-3f && std::abs(a.g - b.g) < 2e-3f && std::abs(a.b - b.b) < 2e-3f;
}

// Boots the game with test art and puts a doll maker screen together by hand. The art set and the
// random locks are static and outlive a single test, so they are set up before boot and cleared
// again in TearDown.
class DollEditingTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        // Items 0 to 2 of every category are free for everyone (candidates of the random look).
        auto art = std::make_shared<DollArtSet>(*makeTestArt());
        // One entry for each of the 21 categories. The art is copied first, so this edit stays off
        // the set that makeTestArt() hands out.
        art->listAvailableItems.assign(21, {0, 1, 2});
        DollArtSet::setShared(art);
        RandomLocks::ForgetAll();
        gm = boot();
        // A fatal failure here leaves SetUp and makes gtest skip the test body, so nothing below
        // works with a null gm.
        ASSERT_NE(gm, nullptr);
        eng->loadSceneNow(1);
    }
    void TearDown() override {
        DollArtSet::setShared(nullptr);
        RandomLocks::ForgetAll();
        CoreFixture::TearDown();
    }
    // The screen with a doll picture, editing `doll`.
    DollSkinController* open(std::shared_ptr<DollDecoreData> doll) {
        // The controller is handed no doll directly, so the selection has to be in place before
        // its first frame.
        gm->SetSelectedCharacter(std::move(doll));
        auto* root = eng->createObject("Screen");
        root->transform().setRect(true);
        auto* pic = eng->createObject("Doll", root);
        pic->transform().setRect(true);
        image = pic->addComponent<DollImage>();
        auto* s = root->addComponent<DollSkinController>();
        // Has to be set before the frame below, because the tests read the layer colours from this
        // picture as soon as open() returns.
        s->characterImage = image;
        eng->runFrames(1);
        return s;
    }
    // The returned pointer is the same record that sits in the collection, so a test can still
    // change its items before open(). The brown set here is the colour that undo has to come back
    // to.
    std::shared_ptr<DollDecoreData> savedDoll(int id) {
        auto d = std::make_shared<DollDecoreData>(id, "doll" + std::to_string(id));
        d->SetHairColor(Color::rgba8(120, 60, 30));
        gm->userData().listCharacters.push_back(d);
        return d;
    }
    // Reads the colour from the drawn layer and not from the controller, so a change that never
    // reaches the picture fails. Needs open() first, which sets image.
    Color tint(int category) const { return image->GetLayerColor(category); }

    GameManagerData* gm = nullptr;
    DollImage* image = nullptr;
};

TEST_F(DollEditingTest, RedoReplaysUndoneStepsUntilANewChange) {
    auto* s = open(savedDoll(1));
    EXPECT_FALSE(s->redoEnabled());
    // PushHistory comes before an item change, so the step holds the look without it.
    // ChangeHairColor below gets no push, yet the first undo takes back the colour alone: it
    // records its own step.
    s->PushHistory();
    s->ChangeDecoreItem(11, 2);
    s->PushHistory();
    s->ChangeDecoreItem(14, 1);
    s->ChangeHairColor(Color::rgba8(250, 200, 0));
    // A copy, so later undo and redo calls can't alter it. It holds item ids only, which is why
    // the colour is checked separately through tint().
    const auto look = s->listItemIdSelected;

    s->OnUndoDecore();  // the colour
    s->OnUndoDecore();  // the hat
    EXPECT_EQ(s->listItemIdSelected[14], -1);
    EXPECT_EQ(s->listItemIdSelected[11], 2);
    EXPECT_TRUE(s->redoEnabled());
    s->OnRedoDecore();
    EXPECT_EQ(s->listItemIdSelected[14], 1) << "redo puts the hat back";
    EXPECT_TRUE(near(tint(1), Color::rgba8(120, 60, 30))) << "the colour is still undone";
    s->OnRedoDecore();
    EXPECT_TRUE(near(tint(1), Color::rgba8(250, 200, 0)));
    EXPECT_EQ(s->listItemIdSelected, look);
    EXPECT_FALSE(s->redoEnabled());
    s->OnRedoDecore();  // nothing left: no change
    EXPECT_EQ(s->listItemIdSelected, look);

    // Undo, then a new change: the redo chain is gone, undo still walks back.
    s->OnUndoDecore();
    s->OnUndoDecore();
    // Makes sure there is something to redo, otherwise the check after the new change would prove
    // nothing.
    ASSERT_TRUE(s->redoEnabled());
    s->PushHistory();
    s->ChangeDecoreItem(12, 3);
    EXPECT_FALSE(s->redoEnabled()) << "a new change clears redo";
    s->OnUndoDecore();
    EXPECT_EQ(s->listItemIdSelected[12], -1);
    EXPECT_EQ(s->listItemIdSelected[14], -1);
    // OnRedoDecore was called three times, but the call with nothing left to redo is not counted.
    EXPECT_EQ(analytics->count("doll_redo"), 2u);
}

TEST_F(DollEditingTest, RandomLooksLeaveLockedCategoriesAsTheyAreOverManySeeds) {
    auto doll = savedDoll(2);
    // Id 4 is not among the candidates 0 to 2, so a random look that touched front hair could not
    // land on the old value by chance.
    doll->listSelectedItemId[1] = 4;   // front hair
    doll->listSelectedItemId[11] = 2;  // a dress
    doll->listSelectedItemId[19] = 1;  // glasses (on the shared tab)
    auto* s = open(doll);
    s->OnLockTapped(1);
    s->OnLockTapped(11);
    s->OnLockTapped(6);  // the shared tab: face details, earrings, glasses, hair clips
    EXPECT_TRUE(s->IsTabLocked(11));
    std::array<bool, 21> changed{};
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        // Refilled on every pass, so that a used-up count of free random looks can't hold back the
        // later seeds.
        UserData::setRandomFreeCount(3);
        eng->random().seed(seed);
        s->OnRandomSkin();
        const auto& sel = s->listItemIdSelected;
        ASSERT_EQ(sel[1], 4) << "seed " << seed;
        ASSERT_EQ(sel[11], 2) << "seed " << seed;
        // Category 8 is not locked itself. It has to stay empty all the same, because an outcoat
        // takes the dress off the doll.
        ASSERT_EQ(sel[8], -1) << "a coat would hide the locked dress; seed " << seed;
        ASSERT_EQ(sel[19], 1) << "seed " << seed;
        // A lock keeps an empty category empty too; it does not only protect chosen items.
        ASSERT_EQ(sel[6], -1) << "seed " << seed;
        ASSERT_TRUE(image->isLayerShown(11)) << "seed " << seed;
        // The comparison is with the saved record, which nothing here saves to. It works only
        // because the controller edits a list of its own: with a shared list no category would
        // ever count as changed.
        for (int c = 0; c < 21; ++c) changed[size_t(c)] = changed[size_t(c)] || sel[size_t(c)] != doll->listSelectedItemId[size_t(c)];
    }
    for (int c : {3, 7, 9, 13, 14}) EXPECT_TRUE(changed[size_t(c)]) << "unlocked category " << c << " never changed";

    // Unlocking lets the category change again; the locks are the doll's for the run.
    s->OnLockTapped(1);
    bool hairChanged = false;
    // Stops at the first seed that moves front hair away from 4; up to 50 are tried because a
    // single random look need not change it.
    for (uint32_t seed = 1; seed <= 50 && !hairChanged; ++seed) {
        UserData::setRandomFreeCount(3);
        eng->random().seed(seed);
        s->OnRandomSkin();
        hairChanged = s->listItemIdSelected[1] != 4;
    }
    EXPECT_TRUE(hairChanged);
    const auto locks = RandomLocks::ForDoll(2);
    EXPECT_FALSE(locks[1]);
    // Only category 6 was tapped on the shared tab, yet 18 and 20 are locked as well: one tap
    // locks the whole tab.
    EXPECT_TRUE(locks[11] && locks[18] && locks[20]);
    EXPECT_FALSE(RandomLocks::ForDoll(3)[11]) << "another doll has its own locks";
}

TEST_F(DollEditingTest, LinkedColourTintsThreeLayersUnlinkedEachItsOwnAndAllIsSaved) {
    auto doll = savedDoll(4);
    doll->listSelectedItemId[2] = 1;  // back hair
    auto* s = open(doll);
    // An older doll: back hair takes the hair colour, eyebrows keep their drawn colour.
    EXPECT_TRUE(near(tint(2), Color::rgba8(120, 60, 30)));
    // White is the neutral tint, so the eyebrows show as drawn. Linking is on for this doll, but
    // they take the hair colour only at the next colour change.
    EXPECT_TRUE(near(tint(4), Color::white()));
    EXPECT_TRUE(s->hairLinked());

    const Color pink = Color::rgba8(240, 120, 180), blue = Color::rgba8(40, 90, 220), gold = Color::rgba8(230, 190, 60);
    s->ChangeHairColor(pink);
    for (int c : {1, 2, 4}) EXPECT_TRUE(near(tint(c), pink)) << "linked layer " << c;

    // Unlinking comes first, so that hairColorTarget picks the one layer to tint. Front hair is
    // never the target afterwards and therefore stays pink.
    s->SetHairLinked(false);
    s->hairColorTarget = 2;
    s->ChangeHairColor(blue);
    s->hairColorTarget = 4;
    s->ChangeHairColor(gold);
    EXPECT_TRUE(near(tint(1), pink));
    EXPECT_TRUE(near(tint(2), blue));
    EXPECT_TRUE(near(tint(4), gold));
    EXPECT_TRUE(near(s->CurrentHairColor(), gold)) << "the picker starts from the target layer";

    // Undo brings back the linked colours.
    s->OnUndoDecore();
    // The first undo takes back gold and the second blue, which leaves the back hair pink.
    s->OnUndoDecore();
    EXPECT_TRUE(near(tint(2), pink));
    // Both steps are redone before saving; otherwise the file would hold pink for the back hair
    // and the separate colours would go untested.
    s->OnRedoDecore();
    s->OnRedoDecore();

    // Saved: the hair colour keeps its form, the layers go beside it and come back on load.
    s->SaveDecoreData("");
    const std::string json = UserData::userData();
    EXPECT_NE(json.find("\"hairR\""), std::string::npos);
    EXPECT_NE(json.find("\"layerColors\""), std::string::npos);
    // Parsed from the saved text and not taken from the running game, so the colours below have
    // been through both writing and reading.
    auto read = collectionFromJson<UserDollData>(json);
    ASSERT_TRUE(read);
    const UserDollData& back = *read;
    // Saving an edited doll must update its record, not append a second one.
    ASSERT_EQ(back.listCharacters.size(), 1u);
    const auto& d = *back.listCharacters[0];
    EXPECT_TRUE(near(d.GetHairColor(), pink));
    EXPECT_TRUE(near(d.BackHairColor(), blue));
    EXPECT_TRUE(near(d.EyebrowColor(), gold));
    EXPECT_FALSE(d.layerColors.linked);

    // A file without the extra member still loads, with the old look.
    auto oldRead = collectionFromJson<UserDollData>(
        R"({"listCharacters":[{"characterId":9,"characterName":"Old","listSelectedItemId":[0,1],"hairR":0.5,"hairG":0.25,"hairB":0.0}]})");
    ASSERT_TRUE(oldRead);
    const UserDollData& old = *oldRead;
    ASSERT_EQ(old.listCharacters.size(), 1u);
    // With no layerColors in the file, present stays false and the back hair falls back to the
    // hair colour, here 0.5, 0.25, 0.
    EXPECT_FALSE(old.listCharacters[0]->layerColors.present);
    EXPECT_TRUE(near(old.listCharacters[0]->BackHairColor(), Color{0.5f, 0.25f, 0, 1}));
}

TEST_F(DollEditingTest, SwatchesAreRangeCheckedAndRemembered) {
    auto* s = open(savedDoll(5));
    // The bar is given no reference to the controller, yet its taps change the doll on screen, so
    // open() has to come first.
    auto* bar = eng->createObject("Bar")->addComponent<ColorPickerHair>();
    bar->listHairColors = {Color::rgba8(10, 20, 30), Color::rgba8(200, 100, 50)};
    const size_t steps = s->decoreHistory.size();
    // With two swatches the valid indexes are 0 and 1, so 2 is the first one past the end.
    bar->OnColorTapped(2);
    bar->OnColorTapped(-1);
    EXPECT_EQ(s->decoreHistory.size(), steps) << "a swatch outside the list does nothing";
    bar->OnColorTapped(1);
    EXPECT_TRUE(near(tint(1), Color::rgba8(200, 100, 50)));
    EXPECT_TRUE(s->hasChangeData);
    // 200, 100, 50 is C8, 64, 32 in hex. A single entry also shows that the two refused taps were
    // not remembered.
    EXPECT_EQ(UserData::recentHairColors(), "#C86432");
}

TEST(ColorConvertTest, HexHsvAndRecentColours) {
    struct Case {
        const char* text;
        bool ok;
        int r, g, b;
    };
    // The # is optional, case and outer spaces don't matter, and three digits are doubled, so fff
    // reads as ffffff. Five or seven digits, letters beyond F and empty text give no colour.
    const Case cases[] = {{"#A86C48", true, 168, 108, 72}, {"a86c48", true, 168, 108, 72}, {" #fff ", true, 255, 255, 255},
                          {"#12345", false, 0, 0, 0},      {"#GG0000", false, 0, 0, 0},    {"", false, 0, 0, 0},
                          {"#1234567", false, 0, 0, 0}};
    for (auto& c : cases) {
        auto col = ColorConvert::ParseHex(c.text);
        // Has to be an ASSERT: the next step dereferences the optional, which is undefined when it
        // is empty.
        ASSERT_EQ(col.has_value(), c.ok) << c.text;
        if (c.ok) {
            EXPECT_TRUE(near(*col, Color::rgba8(uint8_t(c.r), uint8_t(c.g), uint8_t(c.b)))) << c.text;
        }
    }
    EXPECT_EQ(ColorConvert::ToHex(Color::rgba8(168, 108, 72)), "#A86C48");
    // Includes a grey, which has no hue of its own, and pure red, where the hue circle starts and
    // ends.
    for (const Color& c : {Color::rgba8(168, 108, 72), Color::rgba8(0, 200, 255), Color::rgba8(255, 0, 0),
                           Color::rgba8(40, 40, 40), Color::rgba8(120, 0, 250)})
        EXPECT_TRUE(near(ColorConvert::FromHsv(ColorConvert::ToHsv(c)), c));
    // Hue runs from 0 to 1 and not in degrees: blue is 240/360, or 2/3.
    EXPECT_NEAR(ColorConvert::ToHsv(Color::rgba8(0, 0, 255)).h, 2.0f / 3, 1e-4);

    std::vector<Color> recent;
    // Pushes reds 0, 20 and so on to 180. The newest goes to the front and eight are kept, so 0
    // and 20 drop out and the list runs from 180 down to 40.
    for (int i = 0; i < 10; ++i) ColorConvert::PushRecent(recent, Color::rgba8(uint8_t(i * 20), 0, 0));
    EXPECT_EQ(recent.size(), 8u);
    ColorConvert::PushRecent(recent, Color::rgba8(100, 0, 0));  // already there: moves to the front
    EXPECT_EQ(recent.size(), 8u);
    EXPECT_EQ(ColorConvert::ToHex(recent[0]), "#640000");
    EXPECT_EQ(ColorConvert::ToHex(recent[1]), "#B40000");
    // The text holds eight colours, an unreadable word and one more valid colour. The word is
    // skipped and the last colour falls to the limit of eight, so the order comes back unchanged.
    const auto again = ColorConvert::ParseRecent(ColorConvert::FormatRecent(recent) + ",junk,#00FF00");
    EXPECT_EQ(again.size(), 8u);
    EXPECT_EQ(ColorConvert::FormatRecent(again), ColorConvert::FormatRecent(recent));
}

}  // namespace
