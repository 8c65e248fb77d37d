// Font lookup: Comfortaa first, DejaVu Sans as the fallback, a logged error when neither is there.
#include "PipelineSupport.h"

#include "engine/Log.h"
#include "platform/FontLocator.h"

#include <gtest/gtest.h>

#include <memory>

using namespace pipeline_test;

namespace {

// Collects log lines for as long as the object lives. The sink member is initialised before the
// constructor body runs, so addSink gets a ready pointer.
struct LogCapture {
    LogCapture() { engine::Log::addSink(sink); }
    ~LogCapture() { engine::Log::removeSink(sink); }
    std::shared_ptr<engine::MemorySink> sink = std::make_shared<engine::MemorySink>();
};

}  // namespace

TEST(FontLocator, PrefersComfortaaInAnySubfolderOverTheFallback) {
    ScratchDir first("fonts1"), second("fonts2");
    // The files hold just "x", so the lookup must work without real font data. The fallback sits
    // in the folder listed first, which shows that the font choice outranks folder order.
    writeFile(first.path / "dejavu" / "DejaVuSans-Bold.ttf", "x");
    writeFile(second.path / "truetype" / "comfortaa" / "Comfortaa-Bold.ttf", "x");
    writeFile(second.path / "truetype" / "comfortaa" / "Comfortaa-Regular.ttf", "x");
    LogCapture log;
    platform::FontLocator fonts({first.path, second.path});
    EXPECT_EQ(fonts.find(platform::FontWeight::Bold), (second.path / "truetype/comfortaa/Comfortaa-Bold.ttf").string());
    EXPECT_EQ(fonts.find(platform::FontWeight::Regular),
              (second.path / "truetype/comfortaa/Comfortaa-Regular.ttf").string());
    EXPECT_TRUE(log.sink->lines.empty());
}

TEST(FontLocator, FallsBackToDejaVuWithAWarningThenErrorsWhenNothingIsThere) {
    ScratchDir dir("fonts3"), empty("fonts4");
    // Only the regular DejaVu file exists, so a Bold request has to accept it. The search list
    // also names a folder that is not there, which must not stop the search.
    writeFile(dir.path / "DejaVuSans.ttf", "x");
    {
        LogCapture log;
        platform::FontLocator fonts({dir.path, dir.path / "missing"});
        EXPECT_EQ(fonts.find(platform::FontWeight::Bold), (dir.path / "DejaVuSans.ttf").string());
        EXPECT_TRUE(log.sink->contains("[warning] fonts: Comfortaa is not installed"));
    }
    LogCapture log;
    platform::FontLocator none({empty.path});
    EXPECT_EQ(none.find(), "");
    // An empty path together with one logged error is how a failed lookup shows.
    EXPECT_EQ(log.sink->count("[error] fonts:"), 1u);
}

TEST(FontLocator, FindsAnInstalledFontOnThisMachine) {
    // The game's own folders: fonts-comfortaa or fonts-dejavu-core must be installed (scripts/deps.sh).
    LogCapture log;
    const std::string path = platform::FontLocator().find();
    ASSERT_FALSE(path.empty());
    EXPECT_TRUE(fs::is_regular_file(path)) << path;
}
