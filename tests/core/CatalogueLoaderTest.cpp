// The catalogue files of the game's assets load into their records with the documented shape.
#include <gtest/gtest.h>

#include "core/CatalogueLoader.h"
#include "engine/Random.h"
#include "engine/Resources.h"

// Loads the shipped catalogue files through the game's own loader and checks the record shapes,
// then exercises icon lookup and random avatar choice on small hand-made configs. The loader tests
// depend on the source assets, while the config tests need no files.
TEST(CatalogueLoader, GameAssetsLoadWithTwentyOneDollCategoriesAndSixDecorations) {
    engine::Resources res({PD_SOURCE_ASSETS});
    auto doll = CatalogueLoader::dollConfig(res);
    ASSERT_TRUE(doll);
    ASSERT_EQ(doll->listDecoreSprites.size(), 21u);
    EXPECT_FALSE(doll->listDecoreSprites[0].sprites.empty());
    int locked = 0;
    for (auto& cat : doll->listDecoreSprites) {
        EXPECT_EQ(cat.conditions.size(), cat.sprites.size());
        // Each comparison adds 1 for an item with a condition, so the total only has to end above
        // zero.
        for (auto c : cat.conditions) locked += c != ItemConditionType::NONE;
    }
    EXPECT_GT(locked, 0) << "some items are behind videos or rewards";
    auto decore = CatalogueLoader::decoreConfig(res);
    ASSERT_TRUE(decore);
    EXPECT_EQ(decore->listItems().size(), 6u);
    EXPECT_FALSE(decore->backgrounds.empty());
    auto looks = CatalogueLoader::premiumDolls(res);
    ASSERT_TRUE(looks);
    for (auto& l : looks->looks) EXPECT_EQ(l.itemIds.size(), 21u) << l.characterId;
    // The sizes agree only if select yields one look for each listed id.
    EXPECT_EQ(looks->select(looks->loadingLooks).size(), looks->loadingLooks.size());
    EXPECT_TRUE(CatalogueLoader::premiumSkin(res));
    EXPECT_TRUE(CatalogueLoader::listItemAvailable(res));
}

TEST(CatalogueConfig, FindSpriteTakesTheFirstMatchInListOrder) {
    // "heart" stands before "ic_heart" here and wins; with the order swapped below, "ic_heart"
    // does.
    DecoreIconConfigScriptable icons{{"x", "heart", "ic_heart"}};
    EXPECT_EQ(icons.FindSprite("heart"), "heart");
    icons.listIcons = {"ic_heart", "heart"};
    EXPECT_EQ(icons.FindSprite("heart"), "ic_heart");
    // A name without a match comes back unchanged.
    EXPECT_EQ(icons.FindSprite("star"), "star");
    // Icons sit in their own folder: the item's name is what matches, never the whole path.
    icons.listIcons = {"icons/ic_hearts", "icons/ic_heart"};
    // "ic_hearts" comes first but is passed over: the name must match whole, not just at its
    // start.
    EXPECT_EQ(icons.FindSprite("decore/sticker/heart"), "icons/ic_heart");
    icons.listIcons = {"icons/heart"};
    EXPECT_EQ(icons.FindSprite("decore/sticker/heart"), "icons/heart");
    EXPECT_EQ(icons.FindSprite("decore/sticker/star"), "decore/sticker/star");
}

TEST(CatalogueConfig, RandomAvatarReachesEveryPair) {
    AvatarSpriteConfigScriptable a{{"i0", "i1", "i2"}, {"b0", "b1"}};
    // The fixed seed makes the draws repeatable.
    engine::Random rnd(3);
    std::set<std::pair<int, int>> pairs;
    for (int i = 0; i < 300; ++i) pairs.insert(a.GetRandomIndex(rnd));
    // Three icons times two backgrounds give 6 pairs. An index outside either list would add a
    // seventh.
    EXPECT_EQ(pairs.size(), 6u);
}
