// The doll category rules by name: which categories a doll always wears, which share the
// face-details tab, which colour a tinted layer takes, and the names layouts use.
#include <gtest/gtest.h>

#include "core/DollCategoryRules.h"
#include "core/DollItemType.h"
#include "engine/EnumNames.h"

using namespace DollCategoryRules;

TEST(DollCategoryRules, EachCategoryByName) {
    struct Case {
        DollItemType type;
        const char* name;
        bool neverEmpty;
        LayerTint tint;
    };
    const Case cases[] = {
        {DollItemType::skin, "skin", true, LayerTint::Hair},
        {DollItemType::fhair, "fhair", true, LayerTint::Hair},
        {DollItemType::bhair, "bhair", false, LayerTint::BackHair},
        {DollItemType::eye, "eye", true, LayerTint::Hair},
        {DollItemType::eyebrown, "eyebrown", true, LayerTint::Eyebrow},
        {DollItemType::mouth, "mouth", true, LayerTint::Hair},
        {DollItemType::subface, "subface", false, LayerTint::Hair},
        {DollItemType::dress, "dress", false, LayerTint::Hair},
        {DollItemType::hairclip, "hairclip", false, LayerTint::Hair},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_STREQ(engine::enumName(c.type), c.name);
        EXPECT_STREQ(dollItemTypeName(index(c.type)), c.name);
        EXPECT_EQ(engine::enumFromName<DollItemType>(c.name), c.type);
        EXPECT_EQ(NeverEmpty(c.type), c.neverEmpty);
        EXPECT_EQ(NeverEmpty(index(c.type)), c.neverEmpty);
        EXPECT_EQ(TintOf(index(c.type)), c.tint);
    }
    // Every category has a distinct name; numbers outside the range have none and may be empty.
    for (int i = 0; i < kDollItemTypeCount; ++i) EXPECT_STRNE(dollItemTypeName(i), "") << i;
    for (int bad : {-1, kDollItemTypeCount}) {
        EXPECT_STREQ(dollItemTypeName(bad), "");
        EXPECT_FALSE(NeverEmpty(bad));
    }
    EXPECT_FALSE(engine::enumFromName<DollItemType>("hair"));
}

TEST(DollCategoryRules, FaceDetailsTabAndRandomLook) {
    EXPECT_EQ(kFaceDetailsCategories,
              (std::array<int, 4>{index(DollItemType::subface), index(DollItemType::earring),
                                  index(DollItemType::glass), index(DollItemType::hairclip)}));
    EXPECT_EQ(kFaceDetailsCategories[0], index(kFaceDetailsTab));
    EXPECT_FALSE(RandomMayKeepDefault(index(DollItemType::insideshirt)));
    EXPECT_FALSE(RandomMayKeepDefault(index(DollItemType::pant)));
    EXPECT_TRUE(RandomMayKeepDefault(index(DollItemType::dress)));
}
