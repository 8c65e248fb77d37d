// Where the player's files go: the per-user folder, the --data override, created subfolders.
#include "platform/DataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Points HOME/XDG_DATA_HOME somewhere disposable for one test and puts them back after.
class DataFolderTest : public ::testing::Test {
protected:
    // The process id in the folder name keeps concurrent test runs apart, and clearing the folder
    // first drops leftovers from a run that had the same id.
    void SetUp() override {
        root = fs::temp_directory_path() / ("pd_datafolder_" + std::to_string(getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
        // Both variables are saved before either is changed; otherwise TearDown would put the
        // temporary path back as HOME.
        save("HOME", savedHome);
        save("XDG_DATA_HOME", savedXdg);
        setenv("HOME", root.c_str(), 1);
        unsetenv("XDG_DATA_HOME");
    }
    void TearDown() override {
        // The override outlives the test that set it, so it is cleared here to keep it from
        // reaching the next one.
        platform::setDataFolderOverride(std::nullopt);
        restore("HOME", savedHome);
        restore("XDG_DATA_HOME", savedXdg);
        fs::remove_all(root);
    }
    // Copies the text, since a later setenv may invalidate the getenv pointer. An unset variable
    // leaves the slot empty, which restore turns into unsetenv, while a variable set to "" stays
    // distinct.
    static void save(const char* name, std::optional<std::string>& slot) {
        if (const char* v = std::getenv(name)) slot = v;
    }
    static void restore(const char* name, const std::optional<std::string>& slot) {
        if (slot)
            setenv(name, slot->c_str(), 1);
        else
            unsetenv(name);
    }
    fs::path root;
    std::optional<std::string> savedHome, savedXdg;
};

// Paths compare by element, so "a/b/" differs from "a/b". A trailing slash leaves the filename
// empty, and parent_path then yields "a/b".
fs::path withoutTrailingSlash(const fs::path& p) { return p.has_filename() ? p : p.parent_path(); }

}  // namespace

TEST_F(DataFolderTest, DefaultIsThePerUserFolderNamedAfterTheGame) {
    const auto folder = withoutTrailingSlash(platform::defaultDataFolder().value());
    EXPECT_EQ(folder, root / ".local/share/Paper Doll Atelier");
    EXPECT_TRUE(fs::is_directory(folder));
    // An empty XDG_DATA_HOME means "not set", not the file-system root.
    setenv("XDG_DATA_HOME", "", 1);
    EXPECT_EQ(withoutTrailingSlash(platform::defaultDataFolder().value()), root / ".local/share/Paper Doll Atelier");
    setenv("XDG_DATA_HOME", (root / "xdg").c_str(), 1);
    EXPECT_EQ(withoutTrailingSlash(platform::defaultDataFolder().value()), root / "xdg/Paper Doll Atelier");
}

TEST_F(DataFolderTest, OverrideWinsAndSubfoldersAreCreated) {
    const auto custom = root / "portable" / "data";
    platform::setDataFolderOverride(custom);
    EXPECT_EQ(platform::dataFolder(), custom);
    EXPECT_EQ(platform::logsFolder(), custom / "logs");
    EXPECT_EQ(platform::picturesFolder(), custom / "pictures");
    // Neither "portable" nor "data" existed beforehand, so the calls above must have created the
    // missing parents as well.
    EXPECT_TRUE(fs::is_directory(custom / "logs"));
    EXPECT_TRUE(fs::is_directory(custom / "pictures"));
    platform::setDataFolderOverride(std::nullopt);
    EXPECT_EQ(withoutTrailingSlash(platform::dataFolder()), root / ".local/share/Paper Doll Atelier");
}

// With no usable home there is no per-user folder: never "/Paper Doll Atelier" or
// "/.local/share/Paper Doll Atelier". The run's files go to a scratch folder instead.
TEST_F(DataFolderTest, NoUsableHomeGivesNoFolderAtTheRoot) {
    struct Env {
        const char* home;  // nullptr: unset
        const char* xdg;
    };
    // Every row lacks a usable base: unset, empty, relative, or "/", which is absolute but would
    // put the folder directly at the root.
    for (const Env env : {Env{nullptr, nullptr}, Env{nullptr, ""}, Env{"", nullptr}, Env{"", ""}, Env{"/", nullptr},
                          Env{"relative/home", nullptr}, Env{nullptr, "relative"}}) {
        if (env.home) setenv("HOME", env.home, 1); else unsetenv("HOME");
        if (env.xdg) setenv("XDG_DATA_HOME", env.xdg, 1); else unsetenv("XDG_DATA_HOME");
        // Building a std::string from a null pointer is undefined, hence "(unset)", which also
        // tells unset from empty.
        const std::string label = std::string("HOME=") + (env.home ? env.home : "(unset)") +
                                  " XDG_DATA_HOME=" + (env.xdg ? env.xdg : "(unset)");
        std::string why;
        EXPECT_FALSE(platform::defaultDataFolder(&why).has_value()) << label;
        EXPECT_FALSE(why.empty()) << label;
        EXPECT_FALSE(platform::hasPersistentDataFolder()) << label;
        const auto scratch = platform::dataFolder();
        // "/Paper Doll Atelier" has "/" as both parent and root and would fail; "/tmp/x" has
        // parent "/tmp" and passes.
        EXPECT_NE(scratch.parent_path(), scratch.root_path()) << label << ": " << scratch;
        EXPECT_TRUE(fs::is_directory(scratch)) << label;
        // TearDown deletes only root, so each scratch folder is removed here.
        fs::remove_all(scratch);
    }
    EXPECT_FALSE(fs::exists("/Paper Doll Atelier"));
    // A --data folder still keeps the files.
    platform::setDataFolderOverride(root / "given");
    // The last row's environment still applies (HOME unset, XDG_DATA_HOME relative), so only the
    // override can make the folder persistent.
    EXPECT_TRUE(platform::hasPersistentDataFolder());
    EXPECT_EQ(platform::dataFolder(), root / "given");
}
