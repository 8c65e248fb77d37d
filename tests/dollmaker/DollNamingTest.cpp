// Naming a doll: the rules as a table (length in characters, clashes with other dolls only,
// trimming, blank names), the popup in the decoration scene renaming a doll of the list, the
// doll maker's popup re-reading the names at every showing, and the reward popup's icon slots.
#include <gtest/gtest.h>

#include "DollTestArt.h"
#include "core/CoreFixture.h"
#include "core/DollDecoreData.h"
#include "dollmaker/DollNamePopup.h"
#include "dollmaker/DollNameRules.h"
#include "dollmaker/DollRewardPopup.h"
#include "engine/GameObject.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextField.h"

using DollNameRules::Status;

namespace {

TEST(DollNameRulesTest, Table) {
    const std::vector<std::string> others{"Ann", "Bea Bell", "Zoë"};
    struct Case {
        const char* typed;
        bool allowEmpty;
        Status want;
        const char* saved;
    };
    const Case cases[] = {
        {"Cleo", false, Status::Ok, "Cleo"},
        {"  Cleo  ", false, Status::Ok, "Cleo"},             // trimmed before the checks and saving
        {"ann", false, Status::Ok, "ann"},                   // case matters
        {"Ann", false, Status::Exists, "Ann"},
        {" Ann\t", false, Status::Exists, "Ann"},             // a clash is found after trimming
        {"Bea Bell", false, Status::Exists, "Bea Bell"},
        {"Zoë", false, Status::Exists, "Zoë"},
        {"abcdefghijkl", false, Status::Ok, "abcdefghijkl"},  // 12 characters
        {"abcdefghijklm", false, Status::TooLong, "abcdefghijklm"},
        {"éééééééééééé", false, Status::Ok, "éééééééééééé"},  // 12 characters, 24 bytes
        {"😀😀😀😀😀😀😀😀😀😀😀😀", false, Status::Ok, "😀😀😀😀😀😀😀😀😀😀😀😀"},  // 24 UTF-16 units
        {"   ", false, Status::Blank, ""},
        {"   ", true, Status::Blank, ""},                     // spaces only are never a name
        {"", true, Status::Empty, ""},                        // doll maker: keeps the current name
        {"", false, Status::Blank, ""},                       // renaming: a doll needs a name
    };
    for (const Case& c : cases) {
        const auto v = DollNameRules::Check(c.typed, others, c.allowEmpty);
        EXPECT_EQ(v.status, c.want) << '"' << c.typed << '"';
        EXPECT_EQ(v.name, c.saved) << '"' << c.typed << '"';
    }
    // Too long wins over an existing name.
    EXPECT_EQ(DollNameRules::Check("abcdefghijklm", {"abcdefghijklm"}, false).status, Status::TooLong);
    EXPECT_STREQ(DollNameRules::WarningText(Status::TooLong), "*Maximum 12 characters");
    EXPECT_STREQ(DollNameRules::WarningText(Status::Exists), "*This name already exists");
    EXPECT_STREQ(DollNameRules::WarningText(Status::Ok), "");
    EXPECT_EQ(DollNameRules::CharacterCount("Zoë"), 3);
}

class DollNamePopupTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        DollArtSet::setShared(makeTestArt());
        gm = boot();
        ASSERT_NE(gm, nullptr);
    }
    void TearDown() override {
        DollArtSet::setShared(nullptr);
        CoreFixture::TearDown();
    }
    std::shared_ptr<DollDecoreData> addDoll(int id, std::string name) {
        auto d = std::make_shared<DollDecoreData>(id, std::move(name));
        gm->userData().listCharacters.push_back(d);
        return d;
    }
    // The popup as its layout builds it: a field, a warning line and a save button.
    DollNamePopup* makePopup() {
        auto* root = eng->createObject("PopupDollName");
        root->transform().setRect(true);
        root->setActive(false);
        auto* field = eng->createObject("Input", root)->addComponent<engine::TextField>();
        auto* status = eng->createObject("Status", root)->addComponent<engine::Label>();
        auto* save = eng->createObject("Save", root)->addComponent<engine::Button>();
        auto* p = root->addComponent<DollNamePopup>();
        p->inputName = field;
        p->txtStatus = status;
        p->btnSave = save;
        return p;
    }
    void type(DollNamePopup* p, const std::string& text) { p->inputName->setText(text); }
    std::string warning(DollNamePopup* p) { return p->txtStatus->text(); }
    bool canSave(DollNamePopup* p) { return p->btnSave->interactable(); }

    GameManagerData* gm = nullptr;
};

TEST_F(DollNamePopupTest, RenamingFromTheListKeepsItsOwnNameRefusesOthersAndSaves) {
    eng->loadSceneNow(2);
    addDoll(1, "Ann");
    auto bea = addDoll(2, "Bea");
    auto* p = makePopup();
    p->characterId = 2;
    p->gameObject()->setActive(true);
    EXPECT_EQ(p->inputName->text(), "Bea") << "the field starts with the doll's name";
    EXPECT_EQ(warning(p), "");
    EXPECT_TRUE(canSave(p)) << "the doll's own name is not a clash";

    type(p, "Ann");
    EXPECT_EQ(warning(p), "*This name already exists");
    EXPECT_FALSE(canSave(p));
    type(p, "Annabel-Lee-Jo");
    EXPECT_EQ(warning(p), "*Maximum 12 characters");
    type(p, "    ");
    EXPECT_FALSE(canSave(p)) << "spaces are not a name";
    p->StartSaving();
    EXPECT_EQ(bea->characterName, "Bea") << "a refused name is never saved";

    type(p, "  Beatrix ");
    EXPECT_TRUE(canSave(p));
    p->StartSaving();
    EXPECT_EQ(bea->characterName, "Beatrix");
    const std::string stored = UserData::userData();
    EXPECT_NE(stored.find("\"Beatrix\""), std::string::npos) << "the collection was saved: " << stored;
}

TEST_F(DollNamePopupTest, DollMakerReadsTheNamesAgainAtEveryShowing) {
    eng->loadSceneNow(1);
    auto doll = std::make_shared<DollDecoreData>(3, "character3");
    gm->SetSelectedCharacter(doll);
    auto* p = makePopup();
    p->gameObject()->setActive(true);
    type(p, "Cleo");
    EXPECT_TRUE(canSave(p));
    type(p, "");
    EXPECT_TRUE(canSave(p)) << "an empty field keeps the doll's current name";
    p->gameObject()->setActive(false);

    // A doll saved meanwhile (the same visit) is known at the next showing.
    addDoll(1, "Cleo");
    p->gameObject()->setActive(true);
    type(p, "Cleo");
    EXPECT_EQ(warning(p), "*This name already exists");

    // Once this doll is saved its own name stays acceptable.
    gm->userData().listCharacters.push_back(doll);
    p->gameObject()->setActive(false);
    p->gameObject()->setActive(true);
    EXPECT_EQ(p->inputName->text(), "character3");
    EXPECT_TRUE(canSave(p));
}

TEST(DollRewardSlotsTest, FirstOrLastRewardWinsBySlot) {
    auto iconOf = [](int c, int i) { return "ic_" + std::to_string(c) + "_" + std::to_string(i); };
    PremiumDollScriptable look;
    // Skirt before and after the inside shirt: the shirt has slot 0 either way.
    look.rewardItems = {{10, 1}, {7, 2}};
    EXPECT_EQ(DollRewardPopup::RewardIconSlots(look, iconOf)[0], "ic_7_2");
    look.rewardItems = {{7, 2}, {10, 1}};
    EXPECT_EQ(DollRewardPopup::RewardIconSlots(look, iconOf)[0], "ic_7_2");
    // Socks replace shoes in slot 4, shoes do not replace socks.
    look.rewardItems = {{12, 3}, {13, 4}};
    EXPECT_EQ(DollRewardPopup::RewardIconSlots(look, iconOf)[4], "ic_12_3");
    look.rewardItems = {{13, 4}, {12, 3}};
    EXPECT_EQ(DollRewardPopup::RewardIconSlots(look, iconOf)[4], "ic_12_3");
    // Two front hairs: the first wins; skin, categories past wings and missing icons give nothing.
    look.rewardItems = {{1, 1}, {1, 2}, {0, 1}, {18, 1}, {14, 9}};
    auto slots = DollRewardPopup::RewardIconSlots(look, [&](int c, int i) { return c == 14 ? std::string() : iconOf(c, i); });
    EXPECT_EQ(slots[2], "ic_1_1");
    EXPECT_EQ(slots[3], "") << "an always-slot takes only an existing icon";
    EXPECT_EQ(slots[0] + slots[1] + slots[4] + slots[5], "");
}

}  // namespace
