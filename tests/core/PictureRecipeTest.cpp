// The recipe a saved picture carries: the PNG text chunk, writing and strict reading of the
// recipe, refusal of damaged or hostile recipes, and a gallery picture that carries one.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "core/CollectionJson.h"
#include "core/PictureRecipe.h"
#include "engine/render/PngCodec.h"
#include "engine/render/PngText.h"
#include "platform/desktop/DesktopGallery.h"

namespace fs = std::filesystem;

namespace {

std::vector<uint8_t> smallPng() { return engine::PngCodec::encode(engine::Bitmap(3, 2, 0x336699ff)); }

DollDecoreData doll(int id, const std::string& name) {
    DollDecoreData d(id, name);
    d.listSelectedItemId[1] = 4;
    d.SetHairColor({0.5f, 0.25f, 0.75f, 1});
    return d;
}

ImageDecoreData photo(size_t objects, const std::vector<int>& dollIds) {
    ImageDecoreData p(3);
    p.idBackground = 7;
    p.bgColor = {0.5f, 0.5f, 1, 1};
    for (int id : dollIds) {
        ImageDecoreItemData it;
        it.characterId = id;
        it.posX = -120;
        it.posY = 340;
        p.listImageDecoreItems.push_back(it);
    }
    for (size_t i = 0; p.listImageDecoreItems.size() < objects; ++i) {
        ImageDecoreItemData it;
        it.decoreId = 2 + int(i % 3);
        it.itemId = int(i);
        it.posX = int(i * 13) - 300;
        it.posY = int(i * 29) - 500;
        it.scaleX = it.scaleY = 1.25f;
        it.localRotation = {0, 0, 0.258819f, 0.965926f};
        if (i % 10 == 0) it.messageText = "Hello there!";
        p.listImageDecoreItems.push_back(it);
    }
    return p;
}

std::string validRecipe() { return recipeToJson(photo(4, {11}), std::vector<DollDecoreData>{doll(11, "Mia")}); }

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

}  // namespace

TEST(PngText, AddedTextIsFoundAndThePictureStillDecodes) {
    const auto png = smallPng();
    const auto carried = engine::PngText::withText(png, "paperdoll", "{\"a\":\"ü\"}");
    ASSERT_FALSE(carried.empty());
    auto decoded = engine::PngCodec::decode(carried);
    ASSERT_TRUE(decoded.ok) << decoded.error;
    EXPECT_EQ(decoded.image.width, 3);
    auto found = engine::PngText::find(carried, "paperdoll", 1000);
    EXPECT_EQ(found.text, std::string("{\"a\":\"ü\"}"));
    EXPECT_FALSE(engine::PngText::find(carried, "other", 1000).text);
    EXPECT_FALSE(engine::PngText::find(png, "paperdoll", 1000).text) << "a plain picture has none";
    EXPECT_TRUE(engine::PngText::find(png, "paperdoll", 1000).error.empty());
    EXPECT_NE(engine::PngText::find(carried, "paperdoll", 4).error.find("too large"), std::string::npos);
    EXPECT_TRUE(engine::PngText::withText(png, "", "x").empty()) << "a keyword is needed";
    EXPECT_TRUE(engine::PngText::withText({1, 2, 3}, "paperdoll", "x").empty()) << "not a PNG";
}

TEST(PngText, DamagedFilesAreRefusedWithAReason) {
    const auto carried = engine::PngText::withText(smallPng(), "paperdoll", "recipe text");
    auto flipped = carried;
    flipped[33 + 8 + 12] ^= 0x01;  // a byte of the text: the checksum no longer matches
    EXPECT_NE(engine::PngText::find(flipped, "paperdoll", 1000).error.find("checksum"), std::string::npos);
    for (size_t cut : {size_t(0), size_t(5), size_t(20), size_t(40), carried.size() - 3}) {
        std::vector<uint8_t> part(carried.begin(), carried.begin() + std::ptrdiff_t(cut));
        auto f = engine::PngText::find(part, "paperdoll", 1000);
        EXPECT_FALSE(f.text && cut < 50) << cut;
        if (cut < 50) {
            EXPECT_FALSE(f.error.empty()) << cut;
        }
    }
    auto huge = carried;
    huge[33] = 0x7f;  // the chunk claims two gigabytes
    EXPECT_FALSE(engine::PngText::find(huge, "paperdoll", 1000).error.empty());
}

TEST(PictureRecipe, WrittenRecipeReadsBackAsThePhotoAndItsDolls) {
    UserDollData dolls;
    dolls.listCharacters = {std::make_shared<DollDecoreData>(doll(11, "Mia")),
                            std::make_shared<DollDecoreData>(doll(12, "Not shown"))};
    const auto p = photo(6, {11});
    const auto text = recipeToJson(p, dolls);
    auto read = recipeFromJson(text);
    ASSERT_TRUE(read.recipe) << read.error;
    EXPECT_EQ(toJson(read.recipe->photo), toJson(p)) << "the photo in its stored form";
    ASSERT_EQ(read.recipe->dolls.size(), 1u) << "only the dolls shown";
    EXPECT_EQ(toJson(read.recipe->dolls[0]), toJson(*dolls.listCharacters[0]));

    auto png = pngWithRecipe(smallPng(), text);
    auto fromPng = recipeFromPng(png.data(), png.size());
    ASSERT_TRUE(fromPng.recipe) << fromPng.error;
    EXPECT_EQ(toJson(fromPng.recipe->photo), toJson(p));
    auto plain = smallPng();
    auto none = recipeFromPng(plain.data(), plain.size());
    EXPECT_TRUE(none.missing);
    EXPECT_FALSE(none.recipe);
    EXPECT_NE(none.error.find("no recipe"), std::string::npos);
}

TEST(PictureRecipe, DamagedOrHostileRecipesAreRefusedWithTheirPlace) {
    const std::string good = validRecipe();
    ASSERT_TRUE(recipeFromJson(good).recipe) << recipeFromJson(good).error;
    const std::string deep = std::string(20, '[') + std::string(20, ']');
    std::string many;
    for (int i = 0; i < 30; ++i) many += "0,";
    const std::string abyss = std::string(100000, '[') + std::string(100000, ']');
    struct Case {
        const char* name;
        std::string text;
        const char* expected;  // part of the message
    };
    const std::vector<Case> cases = {
        {"not json", "paperdoll", "not readable JSON"},
        {"cut short", good.substr(0, good.size() / 2), "not readable JSON"},
        {"not an object", "[1,2]", "not a recipe object"},
        {"version as text", replaced(good, "\"version\":1", "\"version\":\"1\""), "recipe.version: expected a whole number"},
        {"newer version", replaced(good, "\"version\":1", "\"version\":9"), "newer version"},
        {"no version", replaced(good, "\"version\":1,", ""), "recipe.version: missing"},
        {"no photo", replaced(good, "\"photo\"", "\"picture\""), "recipe.photo: missing"},
        {"dolls not a list", replaced(good, "\"dolls\":[", "\"dolls\":{\"a\":[") + "}", "recipe.dolls: expected a list"},
        {"huge position", replaced(good, "\"posX\":-120", "\"posX\":1e12"), "photo.listImageDecoreItems[0].posX: out of range"},
        {"fraction position", replaced(good, "\"posX\":-120", "\"posX\":-1.5"), "posX: expected a whole number"},
        {"huge id", replaced(good, "\"imageId\":3", "\"imageId\":99999999999999999999"), "photo.imageId"},
        {"infinite scale", replaced(good, "\"scaleX\":1.25", "\"scaleX\":1e400"), "scaleX: out of range"},
        {"scale as text", replaced(good, "\"scaleX\":1.25", "\"scaleX\":\"big\""), "scaleX: expected a number"},
        {"colour out of range", replaced(good, "\"hairR\":0.5", "\"hairR\":-3.0"), "dolls[0].hairR: out of range"},
        {"unknown doll", replaced(good, "\"characterId\":11,\"decoreId\"", "\"characterId\":77,\"decoreId\""),
         "unknown doll 77"},
        {"same doll twice", good.substr(0, good.size() - 2) + "," + toJson(doll(11, "Twin")) + "]}", "the same doll twice"},
        {"doll id negative", replaced(good, "{\"characterId\":11,\"characterName\"", "{\"characterId\":-1,\"characterName\""),
         "dolls[0].characterId: out of range"},
        {"too many doll items", replaced(good, "\"listSelectedItemId\":[", "\"listSelectedItemId\":[" + many), "listSelectedItemId: too many entries"},
        {"name too long", replaced(good, "\"Mia\"", "\"" + std::string(300, 'x') + "\""), "characterName: text too long"},
        {"message too long", replaced(good, "\"Hello there!\"", "\"" + std::string(3000, 'y') + "\""), "messageText: text too long"},
        {"object as number", replaced(good, "\"listImageDecoreItems\":[", "\"listImageDecoreItems\":[5,"), "expected a placed object"},
        {"nested deeply", replaced(good, "\"version\":1", "\"version\":1,\"extra\":" + deep), "nested too deeply"},
        {"nested without end", replaced(good, "\"version\":1", "\"version\":1,\"extra\":" + abyss), "not readable JSON"},
        {"oversized", replaced(good, "\"version\":1", "\"version\":1,\"pad\":\"" + std::string(300000, 'z') + "\""), "too large"},
    };
    for (const auto& c : cases) {
        auto r = recipeFromJson(c.text);
        EXPECT_FALSE(r.recipe) << c.name;
        EXPECT_NE(r.error.find(c.expected), std::string::npos) << c.name << ": " << r.error;
        EXPECT_EQ(r.error.rfind("the picture's recipe was refused: ", 0), 0u) << c.name;
    }
}

TEST(PictureRecipe, IdsTheGameDoesNotKnowAreRefused) {
    const std::string good = validRecipe();
    RecipeCatalogue all;
    all.knownObject = [](int, int) { return true; };
    all.knownDollItem = [](int, int) { return true; };
    all.knownBackground = [](int) { return true; };
    EXPECT_TRUE(recipeFromJson(good, all).recipe);
    struct Case {
        const char* name;
        RecipeCatalogue catalogue;
        const char* expected;
    };
    RecipeCatalogue noObject = all, noDollItem = all, noBackground = all;
    noObject.knownObject = [](int decore, int item) { return !(decore == 3 && item == 1); };
    noDollItem.knownDollItem = [](int category, int item) { return !(category == 1 && item == 4); };
    noBackground.knownBackground = [](int id) { return id != 7; };
    for (const Case& c : {Case{"object", noObject, "unknown object 3/1"}, Case{"doll item", noDollItem, "unknown item 4"},
                          Case{"background", noBackground, "unknown background 7"}}) {
        auto r = recipeFromJson(good, c.catalogue);
        EXPECT_FALSE(r.recipe) << c.name;
        EXPECT_NE(r.error.find(c.expected), std::string::npos) << c.name << ": " << r.error;
    }
}

// Mutated recipes and pictures: every outcome is a recipe within the limits or a message.
TEST(PictureRecipe, MutatedRecipesGiveARecipeOrAMessageNeverACrash) {
    const std::string good = validRecipe();
    const auto png = pngWithRecipe(smallPng(), good);
    std::mt19937 rng(20261230);
    const std::string alphabet = "{}[]\",:0123456789-.eE truefalsnl\\u";
    int accepted = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string text = good;
        const int edits = 1 + int(rng() % 4);
        for (int e = 0; e < edits; ++e) {
            const size_t at = rng() % text.size();
            switch (rng() % 3) {
                case 0: text[at] = alphabet[rng() % alphabet.size()]; break;
                case 1: text.erase(at, 1 + rng() % 8); break;
                default: text.insert(at, text.substr(rng() % text.size(), 1 + rng() % 40)); break;
            }
            if (text.empty()) text = "{";
        }
        auto r = recipeFromJson(text);
        if (r.recipe) {
            ++accepted;
            EXPECT_LE(r.recipe->photo.listImageDecoreItems.size(), PictureRecipe::kMaxObjects);
            for (auto& it : r.recipe->photo.listImageDecoreItems) {
                EXPECT_LE(std::abs(it.posX), 100000);
                if (it.characterId != -1) {
                    bool known = false;
                    for (auto& d : r.recipe->dolls) known = known || d.characterId == it.characterId;
                    EXPECT_TRUE(known) << text;
                }
            }
        } else {
            EXPECT_FALSE(r.error.empty()) << text;
        }

        auto bytes = png;
        for (int e = 0; e < edits; ++e) bytes[rng() % bytes.size()] = uint8_t(rng());
        if (round % 7 == 0) bytes.resize(rng() % bytes.size());
        auto p = recipeFromPng(bytes.data(), bytes.size());
        EXPECT_TRUE(p.recipe || !p.error.empty());
    }
    EXPECT_GT(accepted, 0) << "some mutations (digits in numbers) stay valid";
}

TEST(PictureRecipe, GalleryPictureCarriesItsRecipe) {
    const fs::path dir = fs::temp_directory_path() / ("pd_core_recipe_" + std::to_string(getpid()));
    fs::remove_all(dir);
    platform::DesktopGallery gallery(dir);
    const std::string recipe = validRecipe();
    std::string path;
    gallery.saveImageWithRecipe(engine::Bitmap(8, 8, 0x112233ff), "Album", "decore_1", recipe,
                                [&](bool ok, const std::string& p) {
                                    EXPECT_TRUE(ok);
                                    path = p;
                                });
    std::ifstream f(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(engine::PngCodec::decode(bytes).ok);
    auto r = recipeFromPng(bytes.data(), bytes.size());
    ASSERT_TRUE(r.recipe) << r.error;
    EXPECT_EQ(r.recipe->dolls.at(0).characterName, "Mia");
    fs::remove_all(dir);
}

// The size a photo of 50 objects adds to its picture (printed for the record).
TEST(PictureRecipe, FiftyObjectPhotoRecipeStaysSmall) {
    std::vector<DollDecoreData> dolls = {doll(1, "Ava"), doll(2, "Bea"), doll(3, "Cleo")};
    const auto text = recipeToJson(photo(50, {1, 2, 3}), dolls);
    const auto png = smallPng();
    const auto carried = pngWithRecipe(png, text);
    std::printf("recipe of a 50-object photo with 3 dolls: %zu bytes of JSON, %zu bytes added to the PNG\n",
                text.size(), carried.size() - png.size());
    EXPECT_LT(text.size(), PictureRecipe::kMaxBytes / 4);
    EXPECT_TRUE(recipeFromJson(text).recipe);
}

TEST(PictureRecipe, MergingAddsOnlyNewDollsWithNewIdsAndMovesThePhotoToThem) {
    UserDollData collection;
    DollDecoreData already = doll(4, "Mia");  // the same look as the recipe's doll 11
    collection.listCharacters = {std::make_shared<DollDecoreData>(already),
                                 std::make_shared<DollDecoreData>(doll(9, "Zoe"))};
    DollDecoreData other = doll(12, "Lu");
    other.listSelectedItemId[2] = 6;
    PictureRecipe recipe;
    recipe.photo = photo(5, {11, 12});
    recipe.dolls = {doll(11, "Mia"), other};
    auto merged = mergeRecipe(recipe, collection, 3);
    ASSERT_EQ(merged.newDolls.size(), 1u) << "Mia is already in the collection";
    EXPECT_EQ(merged.newDolls[0].characterName, "Lu");
    EXPECT_EQ(merged.newDolls[0].characterId, 10) << "after the highest id in use";
    EXPECT_EQ(merged.nextId, 11);
    EXPECT_EQ(merged.photo.listImageDecoreItems[0].characterId, 4);
    EXPECT_EQ(merged.photo.listImageDecoreItems[1].characterId, 10);
    EXPECT_EQ(merged.photo.listImageDecoreItems[2].characterId, -1);
    EXPECT_EQ(collection.listCharacters[0]->characterId, 4) << "the collection is not changed";

    auto again = mergeRecipe(recipe, collection, 20);
    EXPECT_EQ(again.newDolls.at(0).characterId, 20) << "a larger next id is kept";
}
