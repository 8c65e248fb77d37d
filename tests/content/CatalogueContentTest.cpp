// Checks the authored content: catalogue JSON against the art on disk, the
// ready looks against the sprite lists, and every SVG against what the
// build-time rasteriser can draw.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Reads the authored JSON, text and SVG files straight from the source asset folder and
// cross-checks them, without using the game's own loaders. Load parses a catalogue file,
// SpriteExists ties a sprite name to its drawing, and CategorySizes supplies the list lengths
// against which looks and locked pools are range-checked. Item ids are positions in those sprite
// lists, so shortening or reordering a list changes what every stored id points at. The tests
// share no changing state and read their files afresh, so they can run in any order.
const fs::path kAssets = PD_SOURCE_ASSETS;
// Length shared by the doll sprite lists, each look's itemIds and the availability list; all three
// are indexed by category id, so they have to grow together.
constexpr int kCategories = 21;

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened yields an empty
// string, not an error.
std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// A missing file reaches the parser as empty text, so it throws just as malformed JSON does, and
// GoogleTest reports the calling test as failed.
json Load(const std::string& name) {
  const fs::path p = kAssets / "catalogue" / name;
  return json::parse(ReadFile(p));
}

// Sprite names carry their folder but no extension: "ui/a" is looked up as art/ui/a.svg.
bool SpriteExists(const std::string& name) {
  return fs::exists(kAssets / "art" / (name + ".svg"));
}

// "doll/hair/a" gives "a"; a name without a slash comes back whole.
std::string BaseName(const std::string& sprite) {
  const auto slash = sprite.rfind('/');
  return slash == std::string::npos ? sprite : sprite.substr(slash + 1);
}

// rfind with start position 0 can match only at the very beginning, which makes it a starts-with
// test. A sprite under a new top folder goes unchecked until its prefix is added here.
bool LooksLikeSprite(const std::string& s) {
  static const std::vector<std::string> prefixes = {"doll/", "icon/", "deco/", "ui/"};
  for (const auto& p : prefixes)
    if (s.rfind(p, 0) == 0) return true;
  return false;
}

// Walks the document recursively and extends the location on the way down, for example
// "DollConfig.json.listDecoreSprites[0].sprites[2]", so a failure names the exact entry. Numbers,
// booleans and nulls are passed over.
void CollectSprites(const json& j, const std::string& at, std::vector<std::pair<std::string, std::string>>& out) {
  if (j.is_string()) {
    const auto s = j.get<std::string>();
    if (LooksLikeSprite(s)) out.emplace_back(at, s);
  } else if (j.is_array()) {
    for (size_t i = 0; i < j.size(); ++i) CollectSprites(j[i], at + "[" + std::to_string(i) + "]", out);
  } else if (j.is_object()) {
    for (auto it = j.begin(); it != j.end(); ++it) CollectSprites(it.value(), at + "." + it.key(), out);
  }
}

// The position in the result is the category id, and the value is one more than the highest valid
// item id there.
std::vector<size_t> CategorySizes() {
  const json cfg = Load("DollConfig.json");
  std::vector<size_t> sizes;
  for (const auto& c : cfg["listDecoreSprites"]) sizes.push_back(c["sprites"].size());
  return sizes;
}

class CatalogueFile : public ::testing::TestWithParam<std::string> {};

}  // namespace

TEST_P(CatalogueFile, ParsesAndEverySpriteItNamesExists) {
  const json j = Load(GetParam());
  std::vector<std::pair<std::string, std::string>> refs;
  CollectSprites(j, GetParam(), refs);
  // Without this, a file whose strings no longer match a known prefix would pass with nothing
  // checked.
  EXPECT_FALSE(refs.empty()) << GetParam() << " names no sprite at all";
  for (const auto& [at, name] : refs) EXPECT_TRUE(SpriteExists(name)) << at << " -> " << name;
}

// Each name becomes its own test case. A file added here has to name at least one sprite, or the
// emptiness check fails.
INSTANTIATE_TEST_SUITE_P(AllAssets, CatalogueFile,
                         ::testing::Values("DollConfig.json", "DecoreConfig.json", "DecoreIconConfig.json",
                                           "PremiumDolls.json", "PremiumSkin.json", "ItemLocked.json",
                                           "AvatarConfig.json", "ArmsConfig.json"));

TEST(DollConfig, TwentyOneCategoriesWithAConditionPerItem) {
  const json cfg = Load("DollConfig.json");
  ASSERT_EQ(cfg["listDecoreSprites"].size(), static_cast<size_t>(kCategories));
  const std::set<std::string> allowed = {"NONE", "AD", "BUY"};
  for (const auto& c : cfg["listDecoreSprites"]) {
    const std::string cat = c["category"];
    // A condition belongs to the sprite at the same index, so unequal lengths would leave items
    // without one.
    ASSERT_EQ(c["sprites"].size(), c["conditions"].size()) << cat;
    EXPECT_GE(c["sprites"].size(), 6u) << cat;
    size_t free = 0;
    for (const auto& cond : c["conditions"]) {
      EXPECT_TRUE(allowed.count(cond.get<std::string>())) << cat << ": " << cond;
      // The comparison adds 1 when true and 0 when false.
      free += cond == "NONE";
    }
    // At least a third must be free, tested without division: with 8 items, 2 free gives 6 and
    // fails, while 3 free gives 9 and passes.
    EXPECT_GE(free * 3, c["sprites"].size()) << cat << " has too few free items";
    // Item 0 is part of the default look (or the first choice) and is always free.
    EXPECT_EQ(c["conditions"][0], "NONE") << cat;
  }
}

TEST(DollConfig, DefaultLookItemsExist) {
  const json cfg = Load("DollConfig.json");
  // Default selection: skin, front hair, eyes and inside shirt item 0; eyebrows and mouth show item 0 when empty.
  for (int c : {0, 1, 3, 4, 5, 7}) {
    const auto& sprites = cfg["listDecoreSprites"][c]["sprites"];
    ASSERT_FALSE(sprites.empty()) << "category " << c;
    EXPECT_TRUE(SpriteExists(sprites[0].get<std::string>())) << sprites[0];
  }
}

TEST(DollConfig, EveryItemHasAnIconThatFindSpriteCanMatch) {
  const json cfg = Load("DollConfig.json");
  std::set<std::string> icons;
  // Kept in a named variable because the loop below refers into the document, which must outlive
  // it.
  const json iconCfg = Load("DecoreIconConfig.json");
  for (const auto& s : iconCfg["listIcons"]) icons.insert(BaseName(s.get<std::string>()));
  // Folders are ignored on both sides: "doll/hair/a" needs an icon whose last path part is "ic_a".
  for (const auto& c : cfg["listDecoreSprites"])
    for (const auto& s : c["sprites"]) EXPECT_TRUE(icons.count("ic_" + BaseName(s.get<std::string>()))) << s;
}

TEST(PremiumDolls, LooksAreFullSelectionsWithinTheSpriteLists) {
  const auto sizes = CategorySizes();
  const json pd = Load("PremiumDolls.json");
  std::set<int> ids;
  for (const auto& look : pd["looks"]) {
    const int id = look["characterId"];
    EXPECT_TRUE(ids.insert(id).second) << "duplicate look id " << id;
    // Fatal, because the loop below indexes itemIds up to the last category.
    ASSERT_EQ(look["itemIds"].size(), static_cast<size_t>(kCategories)) << id;
    for (int c = 0; c < kCategories; ++c) {
      const int item = look["itemIds"][c];
      // -1 leaves the category empty; any other value must be a position in its sprite list, so a
      // list of 6 allows -1 to 5.
      EXPECT_GE(item, -1) << id << " category " << c;
      EXPECT_LT(item, static_cast<int>(sizes[c])) << id << " category " << c;
    }
    // Never both an outcoat and a dress: the doll would drop one of them.
    EXPECT_FALSE(look["itemIds"][8] >= 0 && look["itemIds"][11] >= 0) << id;
    // Rewards and their sprites are parallel lists, paired by index.
    ASSERT_EQ(look["rewardItems"].size(), look["rewardItemsSprite"].size()) << id;
    for (const auto& r : look["rewardItems"]) {
      const int c = r["decoreId"], item = r["itemId"];
      // Fatal, because c is used as an index into sizes and itemIds on the next lines.
      ASSERT_TRUE(c >= 0 && c < kCategories) << id;
      EXPECT_TRUE(item >= 0 && item < static_cast<int>(sizes[c])) << id;
      EXPECT_EQ(look["itemIds"][c], item) << id << ": a reward item the look does not wear";
    }
  }
  const auto group = [&](const char* key) { return pd[key].get<std::vector<int>>(); };
  EXPECT_GE(group("wardrobeLooks").size() + group("halloweenLooks").size(), 8u);
  EXPECT_GE(group("halloweenLooks").size(), 3u);
  EXPECT_GE(group("dailySigninLooks").size(), 4u);
  // Runs after the loop above has gathered every look id, so the groups may name looks in any
  // order.
  for (const char* key : {"wardrobeLooks", "halloweenLooks", "dailySigninLooks", "giftLooks", "loadingLooks"})
    for (int id : group(key)) EXPECT_TRUE(ids.count(id)) << key << " names unknown look " << id;
  for (const auto& look : pd["looks"])
    if (look["characterTopicId"] == 2) {
      EXPECT_EQ(look["rewardItems"].size(), 7u) << "sign-in week needs 7 gifts";
    }
}

TEST(ArmsConfig, ArmPiecesBelongToGarmentsAndSkinsHaveColours) {
  const json arms = Load("ArmsConfig.json");
  const json cfg = Load("DollConfig.json");
  // Arm pieces are tied to garments by base name alone, so renaming an outcoat (category 8) or a
  // dress (category 11) means renaming its arm piece too.
  std::set<std::string> garments;
  for (int c : {8, 11})
    for (const auto& s : cfg["listDecoreSprites"][c]["sprites"]) garments.insert(BaseName(s.get<std::string>()));
  ASSERT_FALSE(arms["listArmsBottom"].empty()) << "no default arm";
  for (const char* list : {"listArmsBottom", "listArmsTop"}) {
    for (size_t i = 0; i < arms[list].size(); ++i) {
      const auto& piece = arms[list][i];
      const std::string name = piece["name"];
      // The first bottom piece is the default arm, which belongs to no garment and is exempt from
      // the name match.
      if (!(std::string(list) == "listArmsBottom" && i == 0)) {
        EXPECT_TRUE(garments.count(name)) << list << " piece " << name << " matches no coat or dress";
      }
      ASSERT_FALSE(piece["parts"].empty()) << name;
      for (const auto& part : piece["parts"]) {
        EXPECT_TRUE(part["node"] == "Arm" || part["node"] == "NotArm") << name;
        EXPECT_TRUE(SpriteExists(part["sprite"].get<std::string>())) << part["sprite"];
      }
    }
  }
  // One arm colour per skin item: adding a skin without a colour, or the reverse, fails here.
  EXPECT_EQ(arms["listSkinColors"].size(), cfg["listDecoreSprites"][0]["sprites"].size());
  // The whole string must match: six lowercase hex digits after the hash, so "#fff" and "#FFAA00"
  // both fail.
  for (const auto& col : arms["listSkinColors"])
    EXPECT_TRUE(std::regex_match(col.get<std::string>(), std::regex("#[0-9a-f]{6}"))) << col;
}

TEST(ItemLocked, PoolsReferToRealItems) {
  const auto sizes = CategorySizes();
  const json dec = Load("DecoreConfig.json");
  // The order matters: a decoration's decoreId is a position in this list, so decoreId 1 means
  // "stickers".
  const std::vector<std::string> decoKeys = {"backgrounds", "stickers", "bubbleChats", "furniture", "exterior",
                                             "events"};
  const json pools = Load("ItemLocked.json");
  // Doll items and decorations use the same decoreId and itemId pair, so the flag decides which
  // catalogue the pair is looked up in. The at() calls throw on an unknown category instead of
  // reading past the end.
  const auto check = [&](const json& list, bool decoration, const std::string& at) {
    ASSERT_FALSE(list.empty()) << at;
    for (const auto& e : list) {
      const int c = e["itemInfo"]["decoreId"], i = e["itemInfo"]["itemId"];
      const size_t n = decoration ? dec[decoKeys.at(c)]["sprites"].size() : sizes.at(c);
      EXPECT_TRUE(i >= 0 && i < static_cast<int>(n)) << at << " " << c << "/" << i;
    }
  };
  for (const char* key : {"questLockedItems", "spinLockedWings", "spinLockedPantShirts", "spinLockedDress",
                          "treasureLockedItemCharacter"})
    check(pools[key]["lockedItems"], false, key);
  check(pools["spinLockedStickers"]["lockedItems"], true, "spinLockedStickers");
  check(pools["treasureLockedItemDecore"]["lockedItems"], true, "treasureLockedItemDecore");
  ASSERT_EQ(pools["dailyDealTiers"].size(), 4u);
  for (const auto& tier : pools["dailyDealTiers"]) {
    check(tier["lockedItems"], false, tier["typeName"]);
    // Category 0 holds the skins, which are kept out of the daily deals.
    for (const auto& e : tier["lockedItems"]) EXPECT_NE(e["itemInfo"]["decoreId"], 0) << "skins sell out at once";
  }
  // Copies the inner list out, so it stays valid after the parsed document is destroyed at the end
  // of the statement.
  const json avail = Load("ListItemAvailable.json")["listItemsInfo"];
  ASSERT_EQ(avail.size(), static_cast<size_t>(kCategories));
  for (int c = 0; c < kCategories; ++c)
    for (const auto& e : avail[c]["listItemsInfo"]) {
      // The outer position is the category, and each entry repeats it; the two must agree.
      EXPECT_EQ(e["decoreId"], c);
      EXPECT_LT(e["itemId"].get<int>(), static_cast<int>(sizes[c]));
    }
}

TEST(DecoreConfig, SixCategoriesAndTheNamedBackgrounds) {
  const json dec = Load("DecoreConfig.json");
  std::set<std::string> bgs;
  for (const auto& s : dec["backgrounds"]["sprites"]) bgs.insert(BaseName(s.get<std::string>()));
  for (const char* n : {"bg0", "bg1", "bg2", "bg3", "bg4", "bg5", "bg6", "bg_house1", "bg_house2", "bg_house3",
                        "bg_house4", "bg_house5"})
    EXPECT_TRUE(bgs.count(n)) << n;
  for (const char* key : {"backgrounds", "stickers", "bubbleChats", "furniture", "exterior", "events"}) {
    ASSERT_TRUE(dec.contains(key)) << key;
    EXPECT_EQ(dec[key]["sprites"].size(), dec[key]["conditions"].size()) << key;
    EXPECT_EQ(dec[key]["conditions"][0], "NONE") << key;
  }
}

TEST(Texts, NamesCommentsAndTips) {
  const json names = json::parse(ReadFile(kAssets / "text" / "AIName.json"))["names"];
  EXPECT_GE(names.size(), 200u);
  // A set drops repeats, so equal sizes mean no name occurs twice.
  std::set<std::string> unique(names.begin(), names.end());
  EXPECT_EQ(unique.size(), names.size()) << "duplicate opponent names";
  const std::string comments = ReadFile(kAssets / "text" / "Comments.txt");
  EXPECT_GE(std::count(comments.begin(), comments.end(), '#'), 10);
  // Looks for a backslash followed by the letter n, two characters in the file, and not for a real
  // line break.
  EXPECT_NE(comments.find("\\n"), std::string::npos) << "no two-line comment";
  for (const char* f : {"LoadingTips.txt", "TabTips.txt"}) {
    const std::string t = ReadFile(kAssets / "text" / f);
    // Counts line breaks, so a last line without one does not count.
    EXPECT_GE(std::count(t.begin(), t.end(), '\n'), 3) << f;
  }
}

TEST(Svg, EveryFileUsesOnlyWhatTheRasteriserDraws) {
  // These are matched as plain text from the opening bracket, so "<text" also catches longer tags
  // such as "<textPath".
  const std::vector<std::string> forbidden = {"<filter", "<clipPath", "<mask", "<pattern", "<text", "<use",
                                              "<image", "<style"};
  const std::regex idRe("id=\"([^\"]+)\"");
  const std::regex urlRe("url\\(#([^)]+)\\)");
  size_t files = 0;
  for (const auto& e : fs::recursive_directory_iterator(kAssets / "art")) {
    if (e.path().extension() != ".svg") continue;
    ++files;
    const std::string s = ReadFile(e.path());
    const std::string rel = fs::relative(e.path(), kAssets / "art").string();
    EXPECT_NE(s.find("<svg"), std::string::npos) << rel;
    EXPECT_NE(s.find("viewBox=\""), std::string::npos) << rel;
    EXPECT_NE(s.find("</svg>"), std::string::npos) << rel;
    for (const auto& f : forbidden) EXPECT_EQ(s.find(f), std::string::npos) << rel << " uses " << f;
    // Ids are gathered over the whole file before references are checked, so a gradient may be
    // defined after its use. A fill of url(#g1) needs id="g1" in the same file.
    std::set<std::string> ids;
    for (auto it = std::sregex_iterator(s.begin(), s.end(), idRe); it != std::sregex_iterator(); ++it)
      EXPECT_TRUE(ids.insert((*it)[1]).second) << rel << " repeats id " << (*it)[1];
    for (auto it = std::sregex_iterator(s.begin(), s.end(), urlRe); it != std::sregex_iterator(); ++it)
      EXPECT_TRUE(ids.count((*it)[1])) << rel << " refers to missing gradient " << (*it)[1];
    // Every doll drawing must have this same view box, so that the layers line up when stacked.
    if (rel.rfind("doll/", 0) == 0) {
      EXPECT_NE(s.find("viewBox=\"0 0 600 1200\""), std::string::npos) << rel << " is off the doll canvas";
    }
  }
  // Guards against a wrong or nearly empty folder, where the loop would pass with little or
  // nothing checked.
  EXPECT_GT(files, 500u);
}

TEST(BakeMeta, NamesOnlyExistingSpritesAndFolders) {
  const json meta = json::parse(ReadFile(kAssets / "art" / "bake.json"));
  ASSERT_TRUE(meta.contains("defaults"));
  for (auto it = meta["folders"].begin(); it != meta["folders"].end(); ++it) {
    EXPECT_TRUE(fs::is_directory(kAssets / "art" / it.key())) << it.key();
    // A border is given as four values, one for each side.
    EXPECT_EQ(it.value()["border"].size(), 4u) << it.key();
  }
  for (auto it = meta["sprites"].begin(); it != meta["sprites"].end(); ++it)
    EXPECT_TRUE(SpriteExists(it.key())) << it.key();
}
