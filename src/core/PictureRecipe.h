// PictureRecipe: what a saved picture was made of, carried inside the PNG (an iTXt chunk with
// keyword "paperdoll") so that the picture can be opened again: a format version, the photo's
// record with its placed objects, and the records of the dolls shown in it. The text is
//   {"version":1,"photo":<photo record>,"dolls":[<doll record>,...]}
// with the records in the same JSON form as the saved collections.
// Reading is strict (a picture is outside input): wrong kinds, numbers out of range, unknown
// ids, deep nesting and oversized texts are refused with a message naming the place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/DollDecoreData.h"
#include "core/ImageDecoreData.h"

struct PictureRecipe {
    static constexpr int kVersion = 1;
    static constexpr std::string_view kKeyword = "paperdoll";
    static constexpr size_t kMaxBytes = 256 * 1024;  // a photo of 50 objects needs about 10 KB
    static constexpr int kMaxDepth = 8;
    static constexpr size_t kMaxObjects = 1000;
    static constexpr size_t kMaxDolls = 100;

    ImageDecoreData photo;
    std::vector<DollDecoreData> dolls;
};

// Which ids the game knows. An empty function accepts every id in range.
struct RecipeCatalogue {
    std::function<bool(int decoreId, int itemId)> knownObject;    // a placed sticker or piece of furniture
    std::function<bool(int category, int itemId)> knownDollItem;  // an item a doll wears
    std::function<bool(int backgroundId)> knownBackground;
};

struct RecipeRead {
    std::optional<PictureRecipe> recipe;
    std::string error;  // why it was refused (or that the picture has none)
    bool missing = false;  // the picture carries no recipe at all
};

// The recipe text for photo and the dolls it shows (looked up in dolls by characterId).
std::string recipeToJson(const ImageDecoreData& photo, const UserDollData& dolls);
std::string recipeToJson(const ImageDecoreData& photo, const std::vector<DollDecoreData>& dolls);

RecipeRead recipeFromJson(std::string_view text, const RecipeCatalogue& catalogue = {});

// png (as encoded) with the recipe added; png unchanged when it cannot be added.
std::vector<uint8_t> pngWithRecipe(const std::vector<uint8_t>& png, std::string_view recipeJson);
RecipeRead recipeFromPng(const uint8_t* data, size_t size, const RecipeCatalogue& catalogue = {});

// What opening a recipe adds: the dolls not yet in the collection (new ids from nextId up, a doll
// that looks the same as one already there is that one) and the photo with its dolls' ids moved
// to theirs. Nothing in dolls is changed; the caller stores the result.
struct RecipeMerge {
    std::vector<DollDecoreData> newDolls;
    ImageDecoreData photo;
    int nextId = 0;  // the first id still free afterwards
};
RecipeMerge mergeRecipe(const PictureRecipe& recipe, const UserDollData& dolls, int nextId);
