// Data files by name: lookup order over roots and extensions, names that try to leave the roots,
// one clear log line for a missing name, bad JSON reported with its file and position.
#include "engine/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/Log.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Runs Resources against a real folder tree in the temp directory, with mods searched before game
// and base itself outside both roots. Tests write files with put(), build the lookup with make(),
// then check the returned path, text or JSON together with the log lines captured by a MemorySink.
// Log sinks are static state, so teardown puts a StderrSink back before it deletes the tree.
class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        base = fs::temp_directory_path() / ("pd_resources_" + std::to_string(getpid()));
        // The folder name is the same for all tests of one process, so files from the previous
        // test must go first.
        fs::remove_all(base);
        fs::create_directories(base / "mods" / "Popups");
        fs::create_directories(base / "game" / "Popups");
        Log::clearSinks();
        Log::addSink(sink);
    }
    void TearDown() override {
        Log::clearSinks();
        Log::addSink(std::make_shared<StderrSink>());
        fs::remove_all(base);
    }
    // Creates missing parent folders, since ofstream does not. An existing file is replaced, and
    // the temporary stream closes at the end of its statement, so the text is on disk when put()
    // returns.
    void put(const fs::path& relative, const std::string& text) {
        fs::create_directories((base / relative).parent_path());
        std::ofstream(base / relative, std::ios::binary) << text;
    }
    Resources make() { return Resources({base / "mods", base / "game"}); }

    fs::path base;
    std::shared_ptr<MemorySink> sink = std::make_shared<MemorySink>();
};

}  // namespace

TEST_F(ResourcesTest, ResolvesFirstRootThenExtensionOrder) {
    put("game/Popups/PopupSetting.json", R"({"from":"game"})");
    put("game/AIName.txt", "Rose\nLily");
    put("game/AIName.json", R"(["json"])");
    put("mods/AIName.txt", "Modded");
    put("game/Exact", "no extension");
    put("game/Exact.json", "{}");
    auto res = make();

    EXPECT_EQ(res.resolve("Popups/PopupSetting"), base / "game/Popups/PopupSetting.json");
    // A file in an earlier root wins even with a later extension.
    EXPECT_EQ(res.resolve("AIName"), base / "mods/AIName.txt");
    // The bare name is tried before any extension, so Exact wins over Exact.json in the same root.
    EXPECT_EQ(res.resolve("Exact"), base / "game/Exact");
    // A list passed by the caller replaces the default extensions, so mods/AIName.txt is no
    // candidate here.
    EXPECT_EQ(res.resolve("AIName", {".json"}), base / "game/AIName.json");
    EXPECT_EQ(res.loadText("AIName"), "Modded");
    // A folder with the name is not a resource.
    EXPECT_EQ(res.resolve("Popups", {""}), std::nullopt);
    // A plain miss in resolve(), such as the folder above, is silent; the not-found line comes
    // from loadText and loadJson.
    EXPECT_TRUE(sink->lines.empty());
}

TEST_F(ResourcesTest, NamesThatCouldLeaveTheRootsAreRejectedAndLogged) {
    // This file really exists one level above the roots, so a name that climbed out would find it
    // and fail the test.
    put("secret.txt", "outside the roots");
    put("game/ok.txt", "fine");
    auto res = make();
    // The explicit length keeps the text after the NUL. Cut off at the NUL, the name would be
    // "ok", which does exist.
    const std::string withNul("ok\0.txt", 7);
    // Joining a root with an absolute path by operator/ discards the root, so such a name has to
    // be refused before the join.
    const std::string absolute = (base / "secret").string();
    const std::string_view rejected[] = {"../secret",
                                         "Popups/../../secret",
                                         "..",
                                         "/etc/passwd",
                                         absolute,
                                         "Popups\\..\\..\\secret",
                                         withNul,
                                         "",
                                         "C:secret"};
    for (const auto name : rejected) {
        sink->clear();
        EXPECT_EQ(res.resolve(name), std::nullopt) << name;
        EXPECT_EQ(res.loadText(name), std::nullopt) << name;
        EXPECT_EQ(res.loadJson(name), std::nullopt) << name;
        // Three lookups per name, each logging its rejection once.
        EXPECT_EQ(sink->count("rejected"), 3u) << name;
        for (const auto& line : sink->lines) EXPECT_EQ(line.find('\0'), std::string::npos);
    }
    EXPECT_EQ(res.loadText("ok"), "fine");
}

TEST_F(ResourcesTest, MissingNameLogsExactlyOneClearLine) {
    auto res = make();
    EXPECT_EQ(res.loadText("Popups/Nope"), std::nullopt);
    // Comparing the whole list shows that the roots and extensions tried along the way add no
    // lines of their own.
    EXPECT_EQ(sink->lines, (std::vector<std::string>{"[error] resource not found: Popups/Nope"}));
    sink->clear();
    EXPECT_EQ(res.loadJson("Nope"), std::nullopt);
    EXPECT_EQ(sink->lines, (std::vector<std::string>{"[error] resource not found: Nope"}));
}

TEST_F(ResourcesTest, BadJsonNamesTheFileAndPosition) {
    put("game/Broken.json", "{\n  \"a\": 1,\n  \"b\": ]\n}");
    auto res = make();
    EXPECT_EQ(res.loadJson("Broken"), std::nullopt);
    // A file that exists but does not parse gives one line only, without a not-found message on
    // top.
    ASSERT_EQ(sink->lines.size(), 1u);
    const auto& line = sink->lines[0];
    EXPECT_NE(line.find((base / "game/Broken.json").string()), std::string::npos) << line;
    EXPECT_NE(line.find("line 3"), std::string::npos) << line;
    // The text is still there for whoever wants it raw.
    EXPECT_TRUE(res.loadText("Broken").has_value());
}

TEST_F(ResourcesTest, ParsedJsonIsCachedByNameUntilCleared) {
    put("game/Shop.json", R"({"price": 10})");
    auto res = make();
    ASSERT_EQ(res.loadJson("Shop")->at("price"), 10);
    put("game/Shop.json", R"({"price": 99})");
    // The file on disk already says 99; the old 10 shows that the parsed value came from the
    // cache.
    EXPECT_EQ(res.loadJson("Shop")->at("price"), 10);
    res.clearCache();
    EXPECT_EQ(res.loadJson("Shop")->at("price"), 99);
    // A failed load is not cached: fixing the file fixes the next load.
    EXPECT_EQ(res.loadJson("Later"), std::nullopt);
    put("game/Later.json", "[1,2]");
    EXPECT_EQ(res.loadJson("Later")->size(), 2u);
}

TEST_F(ResourcesTest, UnicodeNamesAndContentRoundTrip) {
    // Accents appear in the file name as well as the content, so both the path and the text must
    // keep their non-ASCII characters.
    put("game/Texte/étiquette.txt", "robe à fleurs 👗");
    auto res = make();
    EXPECT_EQ(res.loadText("Texte/étiquette"), "robe à fleurs 👗");
}
