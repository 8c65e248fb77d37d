/*
 * Turns a photo and its dolls into recipe text, puts that text into a PNG, and reads it back.
 * Reading goes from recipeFromPng() to recipeFromJson(), where Checker walks the parsed JSON and
 * collects doll ids before the photo is checked against them; records are built only once every
 * check has passed. mergeRecipe() then maps the recipe's doll ids to ids in the player's
 * collection, so that a recipe from elsewhere cannot collide with dolls already there.
 */
#include "core/PictureRecipe.h"

#include <cmath>
#include <set>

#include "core/CollectionJson.h"
#include "core/DollItemType.h"
#include "core/JsonDom.h"
#include "engine/render/PngText.h"

namespace {

constexpr int kMaxId = 1000000;
constexpr int kMaxOffset = 100000;      // canvas units from the canvas centre
constexpr double kMaxScale = 1000;
constexpr size_t kMaxMessage = 2000;    // bytes of a bubble's text
constexpr size_t kMaxName = 200;        // bytes of a doll's name

// Checks one parsed recipe; the first fault found is kept with the place it was found at.
class Checker {
public:
    std::string error;

    // Returns false so that a check can record its fault and leave in one statement. Later faults
    // do not replace the first one.
    bool fail(const std::string& where, const std::string& why) {
        if (error.empty()) error = where + ": " + why;
        return false;
    }

    // Counts nested containers: a plain value is 0, an empty list 1, and {"a":[1]} is 2.
    static int depth(const JsonValue& v) {
        int d = 0;
        if (v.isArray())
            for (auto& e : v.items()) d = std::max(d, depth(e));
        else if (v.isObject())
            for (auto& m : v.members()) d = std::max(d, depth(m.second));
        else
            return 0;
        return d + 1;
    }

    // A whole number in [lo, hi] when present (required: must be present).
    bool integer(const JsonValue& obj, std::string_view name, const std::string& at, int lo, int hi,
                 bool required = false, int* out = nullptr) {
        // An absent optional member passes and leaves *out untouched, so the caller's initial
        // value serves as the default.
        const JsonValue* v = obj.find(name);
        const std::string where = at + "." + std::string(name);
        if (!v) return required ? fail(where, "missing") : true;
        return integerValue(*v, where, lo, hi, out);
    }

    bool integerValue(const JsonValue& v, const std::string& where, int lo, int hi, int* out = nullptr) {
        if (!v.isNumber()) return fail(where, "expected a whole number");
        if (v.outOfRange()) return fail(where, "out of range");
        const double d = v.asDouble();
        // A float with no fraction is accepted, so 3.0 reads as 3 while 2.5 is refused.
        if (!v.isInt() && (!std::isfinite(d) || d != std::floor(d))) return fail(where, "expected a whole number");
        // Integers are compared in their own type and floats as doubles, both before the cast
        // below, so the value is known to fit an int when it is narrowed.
        if (v.isInt() ? (v.asInt() < lo || v.asInt() > hi) : (d < lo || d > hi))
            return fail(where, "out of range (" + std::to_string(lo) + " to " + std::to_string(hi) + ")");
        if (out) *out = static_cast<int>(v.isInt() ? v.asInt() : static_cast<int64_t>(d));
        return true;
    }

    bool number(const JsonValue& obj, std::string_view name, const std::string& at, double lo, double hi) {
        const JsonValue* v = obj.find(name);
        if (!v) return true;
        const std::string where = at + "." + std::string(name);
        // Finiteness has to be tested on its own: NaN is neither below lo nor above hi and would
        // pass the range test.
        if (!v->isNumber() || !std::isfinite(v->asDouble())) return fail(where, "expected a number");
        if (v->outOfRange()) return fail(where, "out of range");
        if (v->asDouble() < lo || v->asDouble() > hi) return fail(where, "out of range");
        return true;
    }

    bool text(const JsonValue& obj, std::string_view name, const std::string& at, size_t maxBytes) {
        const JsonValue* v = obj.find(name);
        if (!v) return true;
        const std::string where = at + "." + std::string(name);
        if (!v->isString()) return fail(where, "expected a text");
        if (v->asString().size() > maxBytes) return fail(where, "text too long");
        return true;
    }

    bool boolean(const JsonValue& obj, std::string_view name, const std::string& at) {
        const JsonValue* v = obj.find(name);
        if (v && !v->isBool()) return fail(at + "." + std::string(name), "expected true or false");
        return true;
    }

    // An object member holding numbers named by names, each in [lo, hi].
    bool numbers(const JsonValue& obj, std::string_view name, const std::string& at,
                 std::initializer_list<std::string_view> names, double lo, double hi) {
        const JsonValue* v = obj.find(name);
        if (!v) return true;
        const std::string where = at + "." + std::string(name);
        if (!v->isObject()) return fail(where, "expected an object");
        for (auto n : names)
            if (!number(*v, n, where, lo, hi)) return false;
        return true;
    }

    // Checks one doll record and hands its characterId back through id, which recipeFromJson()
    // gathers for the photo's check. Only characterId is required; the other members may be absent
    // but must be valid when present.
    bool doll(const JsonValue& d, const std::string& at, const RecipeCatalogue& cat, int& id) {
        if (!d.isObject()) return fail(at, "expected a doll record");
        if (!integer(d, "characterId", at, 0, kMaxId, true, &id)) return false;
        if (!text(d, "characterName", at, kMaxName)) return false;
        if (const JsonValue* items = d.find("listSelectedItemId")) {
            const std::string where = at + ".listSelectedItemId";
            if (!items->isArray()) return fail(where, "expected a list");
            if (items->items().size() > size_t(kDollItemTypeCount)) return fail(where, "too many entries");
            for (size_t i = 0; i < items->items().size(); ++i) {
                int item = -1;
                const std::string w = where + "[" + std::to_string(i) + "]";
                if (!integerValue(items->items()[i], w, -1, kMaxId, &item)) return false;
                // The position in the list is the item's category, so the same number can be known
                // at one index and unknown at another. An entry of -1 names no item and is not
                // looked up.
                if (item >= 0 && cat.knownDollItem && !cat.knownDollItem(int(i), item))
                    return fail(w, "unknown item " + std::to_string(item));
            }
        }
        for (auto n : {"hairR", "hairG", "hairB"})
            if (!number(d, n, at, 0, 1)) return false;
        if (const JsonValue* lc = d.find("layerColors")) {
            const std::string where = at + ".layerColors";
            if (!lc->isObject()) return fail(where, "expected an object");
            if (!boolean(*lc, "linked", where)) return false;
            if (!numbers(*lc, "backHair", where, {"r", "g", "b"}, 0, 1)) return false;
            if (!numbers(*lc, "eyebrow", where, {"r", "g", "b"}, 0, 1)) return false;
        }
        return true;
    }

    // Checks one placed object, which is either a doll, when characterId is not -1, or an item
    // named by the pair decoreId and itemId. A doll must be among dollIds, so that set has to be
    // complete before this runs.
    bool object(const JsonValue& o, const std::string& at, const RecipeCatalogue& cat, const std::set<int>& dollIds) {
        if (!o.isObject()) return fail(at, "expected a placed object");
        if (!text(o, "messageText", at, kMaxMessage)) return false;
        // These stand in for absent members: a record with none of the three is looked up in the
        // catalogue as object 1/0.
        int character = -1, decore = 1, item = 0;
        if (!integer(o, "characterId", at, -1, kMaxId, false, &character)) return false;
        if (!integer(o, "decoreId", at, -1, kMaxId, false, &decore)) return false;
        if (!integer(o, "itemId", at, -1, kMaxId, false, &item)) return false;
        if (character != -1 && !dollIds.count(character))
            return fail(at + ".characterId", "unknown doll " + std::to_string(character));
        // The pair is looked up only when no doll is named; for a doll, decoreId and itemId are
        // merely checked for range.
        if (character == -1 && cat.knownObject && !cat.knownObject(decore, item))
            return fail(at, "unknown object " + std::to_string(decore) + "/" + std::to_string(item));
        if (!integer(o, "posX", at, -kMaxOffset, kMaxOffset)) return false;
        if (!integer(o, "posY", at, -kMaxOffset, kMaxOffset)) return false;
        if (!number(o, "scaleX", at, -kMaxScale, kMaxScale)) return false;
        if (!number(o, "scaleY", at, -kMaxScale, kMaxScale)) return false;
        return numbers(o, "localRotation", at, {"x", "y", "z", "w"}, -2, 2);
    }

    bool photo(const JsonValue& p, const RecipeCatalogue& cat, const std::set<int>& dollIds) {
        const std::string at = "photo";
        if (!p.isObject()) return fail(at, "expected a photo record");
        if (!integer(p, "imageId", at, 0, kMaxId)) return false;
        int background = 0;
        if (!integer(p, "idBackground", at, -1, kMaxId, false, &background)) return false;
        // Only positive ids are looked up; -1, 0 and an absent idBackground pass without asking
        // the catalogue.
        if (background > 0 && cat.knownBackground && !cat.knownBackground(background))
            return fail(at + ".idBackground", "unknown background " + std::to_string(background));
        if (!numbers(p, "bgColor", at, {"r", "g", "b", "a"}, 0, 1)) return false;
        if (const JsonValue* list = p.find("listImageDecoreItems")) {
            const std::string where = at + ".listImageDecoreItems";
            if (!list->isArray()) return fail(where, "expected a list");
            // Tested before the loop, so an oversized list costs no per-object work.
            if (list->items().size() > PictureRecipe::kMaxObjects) return fail(where, "too many objects");
            for (size_t i = 0; i < list->items().size(); ++i)
                if (!object(list->items()[i], where + "[" + std::to_string(i) + "]", cat, dollIds)) return false;
        }
        return true;
    }
};

RecipeRead refused(std::string why) {
    RecipeRead r;
    r.error = "the picture's recipe was refused: " + std::move(why);
    return r;
}

}  // namespace

// Joins the records' own JSON by hand, dolls in the order given. No limit is applied here:
// pngWithRecipe() tests the size, and recipeFromJson() tests the contents when reading.
std::string recipeToJson(const ImageDecoreData& photo, const std::vector<DollDecoreData>& dolls) {
    std::string out = "{\"version\":" + std::to_string(PictureRecipe::kVersion) + ",\"photo\":" + toJson(photo) +
                      ",\"dolls\":[";
    for (size_t i = 0; i < dolls.size(); ++i) {
        if (i) out += ',';
        out += toJson(dolls[i]);
    }
    out += "]}";
    return out;
}

// Picks the dolls the photo shows and passes them to the other overload. They come out in order of
// first appearance: placed ids 5, 2, 5 give the records of doll 5 and then doll 2.
std::string recipeToJson(const ImageDecoreData& photo, const UserDollData& dolls) {
    std::vector<DollDecoreData> shown;
    std::set<int> seen;
    for (auto& item : photo.listImageDecoreItems) {
        // insert() reports false for an id seen before, so a doll placed twice is written once;
        // recipeFromJson() refuses a recipe that lists an id twice.
        if (item.characterId < 0 || !seen.insert(item.characterId).second) continue;
        for (auto& d : dolls.listCharacters)
            if (d && d->characterId == item.characterId) {
                shown.push_back(*d);
                break;
            }
    }
    return recipeToJson(photo, shown);
}

// Checks from the outside in: size before parsing, depth before the members, version before the
// contents, dolls before the photo. On any refusal the result has an error and no recipe.
RecipeRead recipeFromJson(std::string_view text, const RecipeCatalogue& catalogue) {
    if (text.size() > PictureRecipe::kMaxBytes)
        return refused("too large (" + std::to_string(text.size()) + " bytes, at most " +
                       std::to_string(PictureRecipe::kMaxBytes) + ")");
    auto parsed = JsonValue::parse(text);
    if (!parsed) return refused("not readable JSON (damaged or nested too deeply)");
    const JsonValue& root = *parsed;
    if (!root.isObject()) return refused("not a recipe object");
    if (Checker::depth(root) > PictureRecipe::kMaxDepth) return refused("nested too deeply");

    Checker check;
    int version = 0;
    if (!check.integer(root, "version", "recipe", 0, kMaxId, true, &version)) return refused(check.error);
    // Decided before the other members are looked at, so a later format gets this message and not
    // a complaint about some member. Version 2 passes the wide range above and stops here; version
    // 0 falls to the next test.
    if (version > PictureRecipe::kVersion) return refused("made by a newer version of the game (format " +
                                                          std::to_string(version) + ")");
    if (version < 1) return refused("recipe.version: out of range");
    const JsonValue* photo = root.find("photo");
    if (!photo) return refused("recipe.photo: missing");
    const JsonValue* dolls = root.find("dolls");
    if (!dolls) return refused("recipe.dolls: missing");
    if (!dolls->isArray()) return refused("recipe.dolls: expected a list");
    if (dolls->items().size() > PictureRecipe::kMaxDolls) return refused("recipe.dolls: too many dolls");

    std::set<int> dollIds;
    for (size_t i = 0; i < dolls->items().size(); ++i) {
        int id = -1;
        const std::string at = "dolls[" + std::to_string(i) + "]";
        if (!check.doll(dolls->items()[i], at, catalogue, id)) return refused(check.error);
        // Placed objects refer to dolls by id alone, so two dolls sharing one would leave the
        // reference ambiguous.
        if (!dollIds.insert(id).second) return refused(at + ".characterId: the same doll twice");
    }
    if (!check.photo(*photo, catalogue, dollIds)) return refused(check.error);

    // Everything has been checked by now, so the lenient record readers do not get to replace a
    // wrong value with a default unnoticed.
    RecipeRead r;
    r.recipe.emplace();
    recordFromJson(*photo, r.recipe->photo);
    for (auto& d : dolls->items()) {
        r.recipe->dolls.emplace_back();
        recordFromJson(d, r.recipe->dolls.back());
    }
    return r;
}

// Returns the picture unchanged for an empty or oversized text, so a saved picture does not depend
// on its recipe fitting.
std::vector<uint8_t> pngWithRecipe(const std::vector<uint8_t>& png, std::string_view recipeJson) {
    if (recipeJson.empty() || recipeJson.size() > PictureRecipe::kMaxBytes) return png;
    auto out = engine::PngText::withText(png, PictureRecipe::kKeyword, recipeJson);
    // An empty result from withText() means the text was not added; the original bytes are kept
    // rather than lost.
    return out.empty() ? png : out;
}

// Has three outcomes: a fault while searching is a refusal, no text at all sets missing so that
// callers can tell a foreign picture from a damaged one, and found text goes through the full
// check.
RecipeRead recipeFromPng(const uint8_t* data, size_t size, const RecipeCatalogue& catalogue) {
    auto found = engine::PngText::find(data, size, PictureRecipe::kKeyword, PictureRecipe::kMaxBytes);
    if (!found.error.empty()) return refused(found.error);
    if (!found.text) {
        RecipeRead r;
        r.missing = true;
        r.error = "this picture was not made by the game (it carries no recipe)";
        return r;
    }
    return recipeFromJson(*found.text, catalogue);
}

namespace {
// A doll's look and name, without its id.
std::string lookOf(DollDecoreData d) {
    // Gives the copy a fixed id, so two dolls that differ only in id yield equal text.
    d.characterId = -1;
    return toJson(d);
}
}  // namespace

// Matches each recipe doll by look, first against the collection, then against the dolls already
// added, and only then gives it a new id. With collection ids 1 and 2 and nextId 2, numbering
// starts at 3: recipe doll 7 looking like doll 2 becomes 2, an unmatched doll 8 becomes 3, and the
// returned nextId is 4.
RecipeMerge mergeRecipe(const PictureRecipe& recipe, const UserDollData& dolls, int nextId) {
    RecipeMerge out;
    out.photo = recipe.photo;
    // Starts from nextId - 1 and rises to the largest id in use, so a counter that lags behind the
    // collection still yields a free id.
    int highest = nextId - 1;
    for (auto& d : dolls.listCharacters)
        if (d) highest = std::max(highest, d->characterId);
    out.nextId = highest + 1;
    std::vector<std::pair<int, int>> moved;  // recipe id -> collection id
    for (auto& doll : recipe.dolls) {
        const std::string look = lookOf(doll);
        int id = -1;
        for (auto& d : dolls.listCharacters)
            if (d && lookOf(*d) == look) {
                id = d->characterId;
                break;
            }
        // Two recipe dolls with the same look share one new doll; the id < 0 test also keeps an
        // earlier match.
        for (auto& d : out.newDolls)
            if (id < 0 && lookOf(d) == look) id = d.characterId;
        if (id < 0) {
            id = out.nextId++;
            out.newDolls.push_back(doll);
            out.newDolls.back().characterId = id;
        }
        moved.emplace_back(doll.characterId, id);
    }
    for (auto& item : out.photo.listImageDecoreItems) {
        if (item.characterId < 0) continue;
        for (auto& [from, to] : moved)
            if (item.characterId == from) {
                item.characterId = to;
                // Stops at the first match because recipe and collection ids overlap: with 1 -> 2
                // and 2 -> 3 in moved, going on would carry an item of doll 1 to 3.
                break;
            }
    }
    return out;
}
