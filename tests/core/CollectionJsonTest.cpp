// The saved collections' JSON: exact written form against literal documents, lenient reading,
// round trips, and the unreadable-document backup.
#include <gtest/gtest.h>

#include "core/CollectionJson.h"
#include "core/CollectionStore.h"
#include "core/DollConfigValues.h"
#include "core/JsonDom.h"
#include "core/JsonWriter.h"
#include "engine/Log.h"
#include "engine/MemoryPrefStore.h"

namespace {

// Pins the saved text of the collections character by character, then checks that reading
// tolerates gaps and unknown fields but rejects broken text. The fixture tests follow an
// unreadable document through CollectionStore: load leaves the defaults in place and copies the
// stored value to a backup key, which later loads and saves must not overwrite. The last tests
// exercise the parser underneath. Since players' saves have this form, a changed literal here
// means a changed save format.
const char* kDefaultDoll =
    "{\"characterId\":-1,\"characterName\":\"\",\"listSelectedItemId\":[0,0,-1,0,-1,-1,-1,0,-1,-1,-1,-1,-1,-1,-1,-1,-1,-"
    "1,-1,-1,-1],\"hairR\":1.0,\"hairG\":1.0,\"hairB\":1.0}";
// Positions are written as whole numbers, while scales and rotation carry a fraction. The rotation
// is the identity, with w at 1.
const char* kFreshSticker =
    "{\"messageText\":\"\",\"characterId\":-1,\"decoreId\":1,\"itemId\":0,\"posX\":0,\"posY\":0,\"scaleX\":1.0,\"scaleY\":1."
    "0,\"localRotation\":{\"x\":0.0,\"y\":0.0,\"z\":0.0,\"w\":1.0}}";

}  // namespace

TEST(CollectionJson, WritesTheLiteralForms) {
    EXPECT_EQ(toJson(DollDecoreData()), kDefaultDoll);
    EXPECT_EQ(toJson(ImageDecoreItemData()), kFreshSticker);
    EXPECT_EQ(toJson(ImageDecoreData(3)),
              "{\"imageId\":3,\"idBackground\":0,\"bgColor\":{\"r\":1.0,\"g\":1.0,\"b\":1.0,\"a\":1.0},"
              "\"listImageDecoreItems\":[]}");
    UserDollData dolls;
    EXPECT_EQ(toJson(dolls), "{\"listCharacters\":[]}");
    dolls.listCharacters.push_back(std::make_shared<DollDecoreData>());
    EXPECT_EQ(toJson(dolls), std::string("{\"listCharacters\":[") + kDefaultDoll + "]}");
    UserItemManager items;
    std::string expected = "{\"listUnlockedItems\":[";
    // The comma goes before each entry except the first, giving 21 empty lists, one per doll
    // category.
    for (int i = 0; i < 21; ++i) expected += std::string(i ? "," : "") + "{\"listItemsInfo\":[]}";
    EXPECT_EQ(toJson(items), expected + "]}");
    // The outer position and the entry's decoreId both name category 2.
    items.listUnlockedItems[2].listItemsInfo.emplace_back(2, 5);
    EXPECT_NE(toJson(items).find("{\"listItemsInfo\":[{\"decoreId\":2,\"itemId\":5}]}"), std::string::npos);
    const std::string photos = toJson(UserDecoreData());
    // Finding the text at position 0 makes this a prefix check. Together with the next line it
    // shows that the default photos run from id 0 to id 9.
    EXPECT_EQ(photos.rfind("{\"listImageDatas\":[{\"imageId\":0,", 0), 0u);
    EXPECT_NE(photos.find("{\"imageId\":9,"), std::string::npos);
    EXPECT_EQ(toJson(UserBackgroundDecoreData()).rfind("{\"listBackgroundDatas\":[", 0), 0u);
}

TEST(CollectionJson, FloatsAlwaysCarryAFractionAndReadBackExactly) {
    // Covers the edges of the format: negative zero loses its sign, 0.0001 stays in plain form
    // while 0.00001 switches to an exponent, and 0.70710677 needs all eight digits to read back as
    // the same float.
    struct Case {
        float v;
        const char* text;
    } cases[] = {{1, "1.0"}, {0, "0.0"}, {-0.0f, "0.0"}, {0.5f, "0.5"}, {-2.25f, "-2.25"}, {0.1f, "0.1"},
                 {100000, "100000.0"}, {1e-5f, "1e-05"}, {0.0001f, "0.0001"}, {3e20f, "3e+20"}, {0.70710677f, "0.70710677"}};
    for (auto c : cases) {
        std::string out;
        JsonWriter::appendFloat(out, c.v);
        EXPECT_EQ(out, c.text);
        // Exact comparison is intended. Negative zero passes too, since it compares equal to zero.
        EXPECT_EQ(std::stof(out), c.v);
    }
}

TEST(CollectionJson, StringsAreEscaped) {
    DollDecoreData d(4, "Ann \"A\"\n\\ é");
    // Quotes, the line break and the backslash are escaped, while é stays as plain UTF-8.
    EXPECT_NE(toJson(d).find("\"characterName\":\"Ann \\\"A\\\"\\n\\\\ é\""), std::string::npos);
    auto back = collectionFromJson<UserDollData>("{\"listCharacters\":[" + toJson(d) + "]}");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->listCharacters[0]->characterName, d.characterName);
}

TEST(CollectionJson, ReadingIsLenient) {
    // The first doll has an unknown field and lacks most known ones, the second has a number where
    // text belongs, and the document itself has an extra field. None of this may cost the readable
    // values.
    auto dolls = collectionFromJson<UserDollData>(
        "{\"listCharacters\":[{\"characterId\":7,\"mood\":\"happy\"},{\"characterName\":5,\"hairR\":0.5}],\"extra\":1}");
    ASSERT_TRUE(dolls);
    ASSERT_EQ(dolls->listCharacters.size(), 2u);
    EXPECT_EQ(dolls->listCharacters[0]->characterId, 7);
    EXPECT_EQ(dolls->listCharacters[0]->listSelectedItemId, DollDecoreData::GetDefaultListItems());
    EXPECT_EQ(dolls->listCharacters[1]->characterName, "") << "a string field given a number keeps its default";
    EXPECT_FLOAT_EQ(dolls->listCharacters[1]->hairR, 0.5f);
    // A parsed list replaces the ten default photos whole.
    auto photos = collectionFromJson<UserDecoreData>("{\"listImageDatas\":[{\"imageId\":12}]}");
    ASSERT_TRUE(photos);
    ASSERT_EQ(photos->listImageDatas.size(), 1u);
    EXPECT_EQ(photos->listImageDatas[0]->imageId, 12);
    // A document without the list keeps the default.
    auto empty = collectionFromJson<UserDecoreData>("{}");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->listImageDatas.size(), 10u);
    // Leniency stops at structure: cut-off text and a top level that is not an object give no
    // result.
    EXPECT_FALSE(collectionFromJson<UserDollData>("{\"listCharacters\":[").has_value());
    EXPECT_FALSE(collectionFromJson<UserDollData>("[1,2]").has_value());
}

TEST(CollectionJson, PhotoRoundTripKeepsEveryField) {
    UserDecoreData photos;
    auto& p = *photos.listImageDatas[4];
    // Apart from the colour's alpha, the values set here and below differ from the defaults, so a
    // field lost in reading would change the second text.
    p.idBackground = 6;
    p.bgColor = {0.25f, 0.5f, 0.75f, 1};
    ImageDecoreItemData it;
    it.messageText = "hi";
    it.characterId = 3;
    it.decoreId = 2;
    it.itemId = 11;
    it.posX = -40;
    it.posY = 311;
    it.scaleX = -1.5f;
    it.scaleY = 1.5f;
    it.localRotation = engine::Quat::fromEulerZ(30);
    p.listImageDecoreItems.push_back(it);
    const std::string text = toJson(photos);
    auto back = collectionFromJson<UserDecoreData>(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(toJson(*back), text);
}

TEST(DollConfigValuesJson, EmptyKeepsDefaultsAndPartialDocumentsFillTheRest) {
    auto d = DollConfigValues::fromJson("");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->toJson(), DollConfigValues().toJson());
    // A given list replaces the default whole: spin_percent ends with two entries and is not
    // padded back to eight. Fields left out keep their defaults.
    auto p = DollConfigValues::fromJson("{\"daily_freeSpin\":3,\"spin_percent\":[1,2]}");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->daily_freeSpin, 3);
    EXPECT_EQ(p->spin_percent, (std::vector<float>{1, 2}));
    EXPECT_EQ(p->dailydeal_reset_time, 7);
    EXPECT_EQ(p->dailydeal_percents.size(), 6u);
    EXPECT_FALSE(DollConfigValues::fromJson("not json"));
    // The eight default chances add up to 100.
    EXPECT_NE(DollConfigValues().toJson().find("\"spin_percent\":[5.0,30.0,9.0,40.0,5.0,5.0,5.0,1.0]"), std::string::npos);
}

// Sends the log to memory so that tests can look for the warning, and gives each test its own
// empty store.
class UnreadableDocument : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::clearSinks();
        engine::Log::addSink(log);
    }
    // The sinks are shared by the whole process, so standard error output is put back for the
    // tests that follow.
    void TearDown() override {
        engine::Log::clearSinks();
        engine::Log::addSink(std::make_shared<engine::StderrSink>());
    }
    std::shared_ptr<engine::MemorySink> log = std::make_shared<engine::MemorySink>();
    engine::MemoryPrefStore store;
};

TEST_F(UnreadableDocument, IsKeptUnderABackupKeyBeforeTheDefaultsAreUsed) {
    const std::string broken = "{\"listCharacters\":[{\"characterId\":3,";  // a torn write
    store.setString("keyUserData", broken);
    UserDollData dolls;
    auto r = CollectionStore::load(store, "keyUserData", "", dolls);
    EXPECT_EQ(r.outcome, LoadOutcome::Unreadable);
    EXPECT_TRUE(dolls.listCharacters.empty());
    EXPECT_EQ(r.backupKey, "keyUserData_unreadable_backup");
    EXPECT_EQ(store.getString("keyUserData_unreadable_backup"), broken);
    EXPECT_TRUE(log->contains("keyUserData_unreadable_backup"));
    // The next save overwrites the document, but the backup stays.
    CollectionStore::save(store, "keyUserData", dolls);
    EXPECT_EQ(store.getString("keyUserData_unreadable_backup"), broken);
}

TEST_F(UnreadableDocument, EarlierBackupsAreNeverOverwrittenAndTheSameTextIsKeptOnce) {
    UserDollData dolls;
    store.setString("keyUserData", "first broken");
    CollectionStore::load(store, "keyUserData", "", dolls);
    // The same text is already under the first backup key, so this load must not use up another.
    CollectionStore::load(store, "keyUserData", "", dolls);  // a second start before any save
    store.setString("keyUserData", "second broken");
    // Different text must not replace the first backup, so it goes to the next numbered key.
    auto r = CollectionStore::load(store, "keyUserData", "", dolls);
    EXPECT_EQ(r.backupKey, "keyUserData_unreadable_backup_2");
    EXPECT_EQ(store.getString("keyUserData_unreadable_backup"), "first broken");
    EXPECT_EQ(store.getString("keyUserData_unreadable_backup_2"), "second broken");
    EXPECT_FALSE(store.hasKey("keyUserData_unreadable_backup_3"));
}

// A document row holding a number read as absent and was later overwritten without a backup.
TEST_F(UnreadableDocument, ARowOfTheWrongTypeIsKeptWithItsTypeToo) {
    UserDollData dolls;
    // The row exists but is no text. It must count as unreadable, not as absent, and its backup
    // stays an integer.
    store.setInt("keyUserData", 42);
    auto r = CollectionStore::load(store, "keyUserData", "", dolls);
    EXPECT_EQ(r.outcome, LoadOutcome::Unreadable);
    EXPECT_EQ(r.backupKey, "keyUserData_unreadable_backup");
    EXPECT_EQ(store.getInt("keyUserData_unreadable_backup"), 42);
    EXPECT_TRUE(log->contains("keyUserData_unreadable_backup"));
    CollectionStore::load(store, "keyUserData", "", dolls);  // again: kept once
    // Another type and value count as new content and take the second key. 2.5 is exact in binary,
    // so the equality check below is reliable.
    store.setFloat("keyUserData", 2.5f);
    EXPECT_EQ(CollectionStore::load(store, "keyUserData", "", dolls).backupKey, "keyUserData_unreadable_backup_2");
    EXPECT_EQ(store.getFloat("keyUserData_unreadable_backup_2"), 2.5f);
    EXPECT_FALSE(store.hasKey("keyUserData_unreadable_backup_3"));
    CollectionStore::save(store, "keyUserData", dolls);
    EXPECT_EQ(store.getInt("keyUserData_unreadable_backup"), 42);
}

TEST_F(UnreadableDocument, ABrokenBuiltInDefaultIsNotBackedUp) {
    UserBackgroundDecoreData bgs;
    // The store holds no row, so the text that fails is the default passed in. No saved data is at
    // risk, hence no backup, and the ten default backgrounds remain.
    auto r = CollectionStore::load(store, "keyUserBackgroundData", "{oops", bgs);
    EXPECT_EQ(r.outcome, LoadOutcome::Unreadable);
    EXPECT_EQ(bgs.listBackgroundDatas.size(), 10u);
    EXPECT_TRUE(store.keys().empty());
}

TEST(JsonDom, AcceptsWholeDocumentsOnly) {
    const char* good[] = {"{}", " {\"a\":[1,-2.5e3,true,false,null,\"x\\u00e9\\ud83d\\ude00\"]} ", "[]", "0", "\"s\""};
    for (auto t : good) EXPECT_TRUE(JsonValue::parse(t)) << t;
    // Among these are trailing commas, leading zeros, incomplete numbers, an unknown escape, a raw
    // tab inside a string, half a surrogate pair, and extra text after a complete value.
    const char* bad[] = {"",       "{",        "{\"a\":1",   "{\"a\":1,}", "[1,]",   "{\"a\" 1}", "01",
                         "1.",     "-",        "\"abc",      "\"\\x\"",    "{} {}",  "nul",       "[1 2]",
                         "\"\t\"", "\"\\ud83d\"", "{\"a\":1}x", "+1",       ".5",     "[\"\\u12\"]"};
    for (auto t : bad) EXPECT_FALSE(JsonValue::parse(t)) << t;
    auto v = JsonValue::parse("{\"s\":\"x\\u00e9\\ud83d\\ude00\\n\",\"i\":-7,\"f\":0.25}");
    ASSERT_TRUE(v);
    EXPECT_EQ(v->find("s")->asString(), "x\xc3\xa9\xf0\x9f\x98\x80\n");
    EXPECT_EQ(v->find("i")->asInt(), -7);
    EXPECT_DOUBLE_EQ(v->find("f")->asDouble(), 0.25);
    EXPECT_EQ(v->find("missing"), nullptr);
}

TEST(CollectionJson, EveryTruncationOfADocumentIsRejected) {
    UserDecoreData photos;
    // Adds a sticker so that the cuts also fall inside nested objects and the rotation.
    photos.listImageDatas[1]->listImageDecoreItems.emplace_back();
    const std::string text = toJson(photos);
    // Tries each proper prefix, from no bytes to all but the last. The outermost brace closes only
    // at the final byte, so none of them is a whole document.
    for (size_t n = 0; n < text.size(); ++n)
        ASSERT_FALSE(collectionFromJson<UserDecoreData>(text.substr(0, n)).has_value()) << n;
}
