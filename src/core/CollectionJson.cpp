/*
 * Turns dolls, photos, backgrounds and unlocked items into JSON text and back. The write overloads
 * nest as the records do, all into one JsonWriter whose text the public toJson functions take at
 * the end. The read overloads mirror them member by member over an already parsed value, and
 * collectionFromJson parses a text and fills a fresh collection through them. Each member name is
 * spelled once on the writing side and once on the reading side, so a rename must change both or
 * the stored value is no longer found.
 */
#include "core/CollectionJson.h"

#include "core/JsonRead.h"
#include "core/JsonWriter.h"

using jsonread::Json;

namespace {

void write(JsonWriter& w, const DollDecoreData& d) {
    w.beginObject();
    w.member("characterId", d.characterId);
    w.member("characterName", std::string_view(d.characterName));
    w.key("listSelectedItemId").beginArray();
    for (int id : d.listSelectedItemId) w.value(id);
    w.endArray();
    w.member("hairR", d.hairR);
    w.member("hairG", d.hairG);
    w.member("hairB", d.hairB);
    // The present flag has no member of its own: it is stored as the presence of layerColors, and
    // reading sets it again when the object is found.
    if (d.layerColors.present) {  // extra member: readers that do not know it skip it
        auto colour = [&](std::string_view name, const engine::Color& c) {
            w.key(name).beginObject();
            w.member("r", c.r).member("g", c.g).member("b", c.b);
            w.endObject();
        };
        w.key("layerColors").beginObject();
        w.member("linked", d.layerColors.linked);
        colour("backHair", d.layerColors.backHair);
        colour("eyebrow", d.layerColors.eyebrow);
        w.endObject();
    }
    w.endObject();
}

void write(JsonWriter& w, const ImageDecoreItemData& it) {
    w.beginObject();
    w.member("messageText", std::string_view(it.messageText));
    w.member("characterId", it.characterId);
    w.member("decoreId", it.decoreId);
    w.member("itemId", it.itemId);
    w.member("posX", it.posX);
    w.member("posY", it.posY);
    w.member("scaleX", it.scaleX);
    w.member("scaleY", it.scaleY);
    w.key("localRotation").beginObject();
    w.member("x", it.localRotation.x).member("y", it.localRotation.y);
    w.member("z", it.localRotation.z).member("w", it.localRotation.w);
    w.endObject();
    w.endObject();
}

void write(JsonWriter& w, const ImageDecoreData& im) {
    w.beginObject();
    w.member("imageId", im.imageId);
    w.member("idBackground", im.idBackground);
    w.key("bgColor").beginObject();
    w.member("r", im.bgColor.r).member("g", im.bgColor.g).member("b", im.bgColor.b).member("a", im.bgColor.a);
    w.endObject();
    w.key("listImageDecoreItems").beginArray();
    for (auto& it : im.listImageDecoreItems) write(w, it);
    w.endArray();
    w.endObject();
}

// Writes a whole document, an object whose only member is the array called name. The photo and
// background collections share it because they differ only in that name.
void writeImages(JsonWriter& w, std::string_view name, const std::vector<std::shared_ptr<ImageDecoreData>>& list) {
    w.beginObject().key(name).beginArray();
    for (auto& im : list) {
        // A null entry is written as a default record instead of being skipped, so the array keeps
        // its length and the later images keep their index.
        if (im)
            write(w, *im);
        else
            write(w, ImageDecoreData());
    }
    w.endArray().endObject();
}

void read(const Json& j, DollDecoreData& d) {
    using namespace jsonread;
    readInt(j, "characterId", d.characterId);
    readString(j, "characterName", d.characterName);
    readIntArray(j, "listSelectedItemId", d.listSelectedItemId);
    readFloat(j, "hairR", d.hairR);
    readFloat(j, "hairG", d.hairG);
    readFloat(j, "hairB", d.hairB);
    // A layerColors that is missing or is not an object leaves the present flag and both colours
    // as they were.
    if (auto* lc = member(j, "layerColors"); lc && lc->isObject()) {
        auto colour = [&](std::string_view name, engine::Color& c) {
            if (auto* m = member(*lc, name)) {
                readFloat(*m, "r", c.r);
                readFloat(*m, "g", c.g);
                readFloat(*m, "b", c.b);
            }
            // Alpha is not part of the stored form, so it is set to opaque here, even when the
            // colour's own member is missing.
            c.a = 1;
        };
        // Set as soon as the object exists, so even an empty layerColors object marks the doll as
        // having layer colours.
        d.layerColors.present = true;
        readBool(*lc, "linked", d.layerColors.linked);
        // The back hair starts from the doll's hair colour, so this must come after the hairR,
        // hairG and hairB reads and before the backHair read, which then replaces the channels it
        // finds. The eyebrow has no such fallback and keeps its current channels.
        d.layerColors.backHair = d.GetHairColor();
        colour("backHair", d.layerColors.backHair);
        colour("eyebrow", d.layerColors.eyebrow);
    }
}

void read(const Json& j, ImageDecoreItemData& it) {
    using namespace jsonread;
    readString(j, "messageText", it.messageText);
    readInt(j, "characterId", it.characterId);
    readInt(j, "decoreId", it.decoreId);
    readInt(j, "itemId", it.itemId);
    readInt(j, "posX", it.posX);
    readInt(j, "posY", it.posY);
    readFloat(j, "scaleX", it.scaleX);
    readFloat(j, "scaleY", it.scaleY);
    // The four components are read one by one, so an object holding only z and w keeps the current
    // x and y.
    if (auto* q = member(j, "localRotation")) {
        readFloat(*q, "x", it.localRotation.x);
        readFloat(*q, "y", it.localRotation.y);
        readFloat(*q, "z", it.localRotation.z);
        readFloat(*q, "w", it.localRotation.w);
    }
}

void read(const Json& j, ImageDecoreData& im) {
    using namespace jsonread;
    readInt(j, "imageId", im.imageId);
    readInt(j, "idBackground", im.idBackground);
    if (auto* c = member(j, "bgColor")) {
        readFloat(*c, "r", im.bgColor.r);
        readFloat(*c, "g", im.bgColor.g);
        readFloat(*c, "b", im.bgColor.b);
        readFloat(*c, "a", im.bgColor.a);
    }
    readArray(j, "listImageDecoreItems", im.listImageDecoreItems,
              [](const Json& e, ImageDecoreItemData& it) { read(e, it); });
}

// Fills a list of shared records from the array called name. The read overload is picked by T and
// is looked up from this point, so the overload for a new record type must be declared above this
// template.
template <class T>
void readShared(const Json& j, std::string_view name, std::vector<std::shared_ptr<T>>& list) {
    auto* v = jsonread::member(j, name);
    // A missing or wrongly typed member leaves the list as it was, while an empty array goes on
    // and clears it.
    if (!v || !v->isArray()) return;
    // Without this the parsed records would be appended to whatever the collection held by
    // default.
    list.clear();
    list.reserve(v->items().size());
    for (auto& e : v->items()) {
        // Each element gets a new record that starts from T's defaults. No element is skipped, so
        // record n of the list comes from element n of the array.
        auto rec = std::make_shared<T>();
        read(e, *rec);
        list.push_back(std::move(rec));
    }
}

using jsonread::parseObject;

}  // namespace

// Members that the JSON lacks keep what the caller's record already holds, so pass a newly
// constructed record when old values must not show through.
void recordFromJson(const JsonValue& j, DollDecoreData& doll) { read(j, doll); }
void recordFromJson(const JsonValue& j, ImageDecoreData& image) { read(j, image); }

std::string toJson(const DollDecoreData& doll) {
    JsonWriter w;
    write(w, doll);
    return w.take();
}

std::string toJson(const ImageDecoreData& image) {
    JsonWriter w;
    write(w, image);
    return w.take();
}

std::string toJson(const ImageDecoreItemData& item) {
    JsonWriter w;
    write(w, item);
    return w.take();
}

std::string toJson(const UserDollData& data) {
    JsonWriter w;
    // A size estimate to save regrowth: 10 dolls ask for 64 + 10 * 160 = 1664 characters. It does
    // not limit the text.
    w.reserve(64 + data.listCharacters.size() * 160);
    w.beginObject().key("listCharacters").beginArray();
    for (auto& d : data.listCharacters) {
        // As with images, a null doll becomes a default record, so the dolls after it keep their
        // position.
        if (d)
            write(w, *d);
        else
            write(w, DollDecoreData());
    }
    w.endArray().endObject();
    return w.take();
}

std::string toJson(const UserDecoreData& data) {
    JsonWriter w;
    writeImages(w, "listImageDatas", data.listImageDatas);
    return w.take();
}

std::string toJson(const UserBackgroundDecoreData& data) {
    JsonWriter w;
    writeImages(w, "listBackgroundDatas", data.listBackgroundDatas);
    return w.take();
}

std::string toJson(const UserItemManager& data) {
    JsonWriter w;
    w.beginObject().key("listUnlockedItems").beginArray();
    // The lists are nested two deep, and an empty inner list is still written, so the outer
    // positions hold. One list with the item decoreId 2, itemId 7 gives
    // {"listUnlockedItems":[{"listItemsInfo":[{"decoreId":2,"itemId":7}]}]}.
    for (auto& list : data.listUnlockedItems) {
        w.beginObject().key("listItemsInfo").beginArray();
        for (auto& info : list.listItemsInfo) w.beginObject().member("decoreId", info.decoreId).member("itemId", info.itemId).endObject();
        w.endArray().endObject();
    }
    w.endArray().endObject();
    return w.take();
}

namespace {
// The three shared-record collections: one list of records under one member.
template <class Collection, class Record>
std::optional<Collection> readSharedCollection(std::string_view text, std::string_view member,
                                               std::vector<std::shared_ptr<Record>> Collection::*list) {
    auto j = parseObject(text);
    if (!j) return std::nullopt;
    // Starts as a default collection, so an object without the wanted member still gives a usable
    // result and not nullopt.
    Collection out;
    readShared(*j, member, out.*list);
    return out;
}
}  // namespace

// The general template is only declared, so a call with a type that has no specialization compiles
// but fails to link.
template <>
std::optional<UserDollData> collectionFromJson<UserDollData>(std::string_view text) {
    return readSharedCollection(text, "listCharacters", &UserDollData::listCharacters);
}

template <>
std::optional<UserDecoreData> collectionFromJson<UserDecoreData>(std::string_view text) {
    return readSharedCollection(text, "listImageDatas", &UserDecoreData::listImageDatas);
}

template <>
std::optional<UserBackgroundDecoreData> collectionFromJson<UserBackgroundDecoreData>(std::string_view text) {
    return readSharedCollection(text, "listBackgroundDatas", &UserBackgroundDecoreData::listBackgroundDatas);
}

template <>
std::optional<UserItemManager> collectionFromJson<UserItemManager>(std::string_view text) {
    using namespace jsonread;
    auto j = parseObject(text);
    if (!j) return std::nullopt;
    UserItemManager out;
    // Does not go through readSharedCollection, because these lists hold plain values, not shared
    // pointers, and each outer element has an array of its own to read.
    readArray(*j, "listUnlockedItems", out.listUnlockedItems, [](const Json& e, ListDecoreItemsInfor& l) {
        readArray(e, "listItemsInfo", l.listItemsInfo, [](const Json& ie, ItemInfo& info) {
            readInt(ie, "decoreId", info.decoreId);
            readInt(ie, "itemId", info.itemId);
        });
    });
    return out;
}
