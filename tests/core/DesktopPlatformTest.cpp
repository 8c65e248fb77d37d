// Desktop platform services of the core: Pictures folder resolution, PNG gallery saves and
// the denied permission, the URL opener without a shell, the local clock and --now parsing.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/Log.h"
#include "platform_api/LocalClock.h"
#include "platform/desktop/DesktopGallery.h"
#include "platform/desktop/DesktopUrlOpener.h"

namespace fs = std::filesystem;
using platform::DesktopGallery;

// Checks the desktop services against real files, permissions and a real child process, inside a
// temporary folder that the fixture creates and deletes. The gallery tests read their results
// right after the call, so they rely on the callbacks having run by then. The URL opener instead
// starts a separate process, whose output file has to be waited for. The clock test works on plain
// values and needs no fixture.
class DesktopPlatform : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep test runs that go on at the same time out of each
        // other's folder.
        dir = fs::temp_directory_path() / ("pd_core_desktop_" + std::to_string(getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that ended early may have left files under the same name.
        fs::remove_all(dir);
        fs::create_directories(dir);
        engine::Log::clearSinks();
        engine::Log::addSink(log);
    }
    void TearDown() override {
        engine::Log::clearSinks();
        engine::Log::addSink(std::make_shared<engine::StderrSink>());
        fs::remove_all(dir);
    }
    fs::path dir;
    std::shared_ptr<engine::MemorySink> log = std::make_shared<engine::MemorySink>();
};

TEST_F(DesktopPlatform, PicturesFolderComesFromUserDirsWithHomeExpanded) {
    const std::string text = "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                             "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    EXPECT_EQ(DesktopGallery::picturesFromUserDirs(text, "/home/ann"), fs::path("/home/ann/Bilder"));
    // An absolute path is taken as it stands, and the home argument plays no part.
    EXPECT_EQ(DesktopGallery::picturesFromUserDirs("XDG_PICTURES_DIR=\"/data/pics\"", "/home/ann"), fs::path("/data/pics"));
    EXPECT_FALSE(DesktopGallery::picturesFromUserDirs("XDG_MUSIC_DIR=\"$HOME/Music\"", "/home/ann"));
    // Pointing an entry at the home folder itself is how user-dirs marks it as disabled, so there
    // is no path to return.
    EXPECT_FALSE(DesktopGallery::picturesFromUserDirs("XDG_PICTURES_DIR=\"$HOME/\"", "/home/ann")) << "disabled";
}

TEST_F(DesktopPlatform, GallerySavesAPngIntoTheAlbumWithoutOverwriting) {
    DesktopGallery gallery(dir);
    engine::Bitmap img(4, 6, 0xc8c8c8c8);
    std::string first, second;
    gallery.saveImage(img, "Paper Doll Atelier", "decore_20260305100000", [&](bool ok, const std::string& p) {
        EXPECT_TRUE(ok);
        first = p;
    });
    // Same album and name again: the second picture must get another path, while the first keeps
    // the plain name.
    gallery.saveImage(img, "Paper Doll Atelier", "decore_20260305100000", [&](bool, const std::string& p) { second = p; });
    EXPECT_EQ(fs::path(first), dir / "Paper Doll Atelier" / "decore_20260305100000.png");
    EXPECT_NE(first, second);
    std::ifstream f(first, std::ios::binary);
    char sig[8] = {};
    f.read(sig, 8);
    // A PNG signature starts with a non-text byte, and the letters PNG follow at offset 1.
    EXPECT_EQ(std::string(sig + 1, 3), "PNG");
    EXPECT_FALSE(fs::exists(first + ".part"));
}

TEST_F(DesktopPlatform, AlbumAndFileNamesCannotLeaveThePicturesFolder) {
    DesktopGallery gallery(dir / "pics");
    engine::Bitmap img(2, 3, 0x5a5a5a5a);
    // Covers climbing out with "..", an absolute album (joining it with operator/ would drop the
    // base folder), a separator in the file name and an empty name.
    const std::pair<std::string, std::string> refused[] = {
        {"../outside", "decore_1"}, {"/tmp", "decore_1"}, {"..", "decore_1"},
        {"Paper Doll Atelier", "../../escape"}, {"Paper Doll Atelier", "a/b"}, {"Paper Doll Atelier", ""}};
    for (const auto& [album, name] : refused) {
        // The start values are the opposite of what is expected, so a callback that does not run
        // fails the test too.
        bool called = false, success = true;
        gallery.saveImage(img, album, name, [&](bool ok, const std::string&) {
            called = true;
            success = ok;
        });
        EXPECT_TRUE(called) << album << " / " << name;
        EXPECT_FALSE(success) << album << " / " << name;
    }
    // Where the names would lead: pics/../outside is dir/outside, and pics/<album>/../../escape is
    // dir/escape.png.
    EXPECT_FALSE(fs::exists(dir / "outside"));
    EXPECT_FALSE(fs::exists(dir / "escape.png"));
}

TEST_F(DesktopPlatform, PermissionIsDeniedWhenThePicturesFolderCannotBeWritten) {
    DesktopGallery gallery(dir / "pics");
    // The empty state tells "not answered yet" apart from a refusal.
    std::optional<bool> granted;
    gallery.requestWritePermission([&](bool g) { granted = g; });
    EXPECT_EQ(granted, true);
    gallery.setDenyPermission(true);
    gallery.requestWritePermission([&](bool g) { granted = g; });
    EXPECT_EQ(granted, false);
    bool saved = true;
    gallery.saveImage(engine::Bitmap(1, 1, 0x000000ff), "a", "b", [&](bool ok, const std::string&) { saved = ok; });
    EXPECT_FALSE(saved);
    if (geteuid() != 0) {  // root writes anywhere
        fs::create_directories(dir / "ro");
        // Mode 0500 lets the owner list and enter the folder but not create files in it.
        chmod((dir / "ro").c_str(), 0500);
        DesktopGallery ro(dir / "ro");
        ro.requestWritePermission([&](bool g) { granted = g; });
        EXPECT_EQ(granted, false);
        // Write access returns before TearDown, because entries inside a folder without it cannot
        // be deleted.
        chmod((dir / "ro").c_str(), 0700);
    }
}

TEST_F(DesktopPlatform, UrlOpenerPassesTheUrlAsOneArgumentWithoutAShell) {
    const fs::path script = dir / "opener.sh";
    const fs::path out = dir / "args.txt";
    {
        std::ofstream s(script);
        // Prints the argument count and then each argument, with a bar after each, so one intact
        // URL gives "1|url|".
        s << "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > '" << out.string() << "'\n";
    }
    chmod(script.c_str(), 0700);
    platform::DesktopUrlOpener opener(script.string());
    // A shell would run the $(touch ...) part and split the text at the semicolon and the space.
    const std::string url = "mailto:?subject=a%20b&body=$(touch " + (dir / "pwned").string() + ");x y";
    ASSERT_TRUE(opener.openUrl(url));
    // Polls for at most 200 x 10 ms, about two seconds.
    for (int i = 0; i < 200 && !fs::exists(out); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The redirection creates the file before printf fills it, so its existence alone does not
    // mean the text is there.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::ifstream f(out);
    std::string args((std::istreambuf_iterator<char>(f)), {});
    EXPECT_EQ(args, "1|" + url + "|");
    EXPECT_FALSE(fs::exists(dir / "pwned"));
}

TEST_F(DesktopPlatform, AMissingOpenerIsLoggedNotFatal) {
    platform::DesktopUrlOpener opener("no-such-opener-pd");
    EXPECT_FALSE(opener.openUrl("https://example.org"));
    EXPECT_TRUE(log->contains("no URL opener"));
}

TEST(LocalClock, ParsesTheNowOptionAndRunsAcrossMidnight) {
    auto t = platform::parseLocalDateTime("2026-12-31 23:59");
    ASSERT_TRUE(t);
    EXPECT_EQ(*t, (platform::LocalDateTime{2026, 12, 31, 23, 59, 0}));
    // In order: a day that February lacks, month 13, a one-digit month, hour 24 and empty text.
    for (const char* bad : {"2026-02-30 10:00", "2026-13-01 10:00", "2026-1-01 10:00", "2026-01-01 24:00", ""})
        EXPECT_FALSE(platform::parseLocalDateTime(bad)) << bad;
    double elapsed = 0;
    // The lambda reads `elapsed` by reference, so changing the variable moves the clock.
    platform::StartedLocalClock clock(*t, [&] { return elapsed; });
    elapsed = 61;
    // 23:59:00 plus 61 s is one second past midnight, which carries through day, month and year.
    EXPECT_EQ(clock.now(), (platform::LocalDateTime{2027, 1, 1, 0, 0, 1}));
    // 2028 is a leap year, so the hour leads to 29 February; the next line steps back from 1 March
    // 2026 to the 28th.
    EXPECT_EQ(platform::addSeconds({2028, 2, 28, 23, 0, 0}, 3600), (platform::LocalDateTime{2028, 2, 29, 0, 0, 0}));
    EXPECT_EQ(platform::addSeconds({2026, 3, 1, 0, 0, 0}, -1), (platform::LocalDateTime{2026, 2, 28, 23, 59, 59}));
}
