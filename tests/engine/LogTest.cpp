// The debug log: formatting, levels, sinks, file rotation, logging from several threads.
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>
#include <unistd.h>

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Exercises the process-wide Log through a MemorySink that records finished lines, so expectations
// compare whole strings. Each test starts with that sink as the only one; teardown puts a
// StderrSink and the Debug level back, because sinks and level are static state that outlives a
// test. The two file tests write through a RotatingFileSink into their own temp folder and read
// the files back once the sink has been removed.
class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::clearSinks();
        Log::addSink(sink);
    }
    void TearDown() override {
        Log::clearSinks();
        Log::addSink(std::make_shared<StderrSink>());
        // MinLevelDropsLowerLevels raises the level; without this reset, later tests in the same
        // process would lose their debug and info lines.
        Log::setMinLevel(LogLevel::Debug);
    }
    std::shared_ptr<MemorySink> sink = std::make_shared<MemorySink>();
};

// Binary mode returns the bytes unchanged. A file that cannot be opened gives an empty string
// instead of an error.
std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The process id keeps parallel test processes apart, and remove_all clears leftovers, so file
// sizes and rotation numbers start from nothing.
fs::path freshDir(const std::string& name) {
    auto dir = fs::temp_directory_path() / ("pd_log_" + name + "_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

}  // namespace

TEST_F(LogTest, EachLevelFormatsItsLine) {
    Log::debug("a");
    Log::info("b");
    Log::warning("c");
    Log::error("d");
    EXPECT_EQ(sink->lines, (std::vector<std::string>{"[debug] a", "[info] b", "[warning] c", "[error] d"}));
}

TEST_F(LogTest, FormattedVariantsConcatenateMixedParts) {
    Log::infof("loaded ", 3, " dolls in ", 1.5, "s from ", std::string("Popups"), '/', std::string_view("x"));
    // An empty message still produces a line: the level prefix and its trailing space.
    Log::errorf("");
    EXPECT_EQ(sink->lines, (std::vector<std::string>{"[info] loaded 3 dolls in 1.5s from Popups/x", "[error] "}));
}

TEST_F(LogTest, MinLevelDropsLowerLevels) {
    Log::setMinLevel(LogLevel::Warning);
    Log::debug("d");
    Log::infof("i", 1);
    Log::warning("w");
    Log::error("e");
    EXPECT_EQ(sink->lines, (std::vector<std::string>{"[warning] w", "[error] e"}));
}

TEST_F(LogTest, RemovedAndClearedSinksGetNothing) {
    auto second = std::make_shared<MemorySink>();
    Log::addSink(second);
    Log::info("both");
    Log::removeSink(second);
    Log::info("first only");
    Log::clearSinks();
    Log::info("nobody");
    EXPECT_EQ(sink->lines, (std::vector<std::string>{"[info] both", "[info] first only"}));
    EXPECT_EQ(second->lines, (std::vector<std::string>{"[info] both"}));
    EXPECT_TRUE(sink->contains("first"));
    EXPECT_FALSE(sink->contains("nobody"));
    sink->clear();
    EXPECT_TRUE(sink->lines.empty());
}

TEST_F(LogTest, AThrowingSinkDoesNotStopTheOthers) {
    struct Throwing : LogSink {
        void write(LogLevel, std::string_view) override { throw std::runtime_error("disk full"); }
    };
    Log::clearSinks();
    // If sinks are served in the order they were added, the failing one comes first, and the
    // memory sink gets its line only when the exception is caught per sink.
    Log::addSink(std::make_shared<Throwing>());
    Log::addSink(sink);
    EXPECT_NO_THROW(Log::error("still here"));
    EXPECT_TRUE(sink->contains("[error] still here"));
}

TEST_F(LogTest, LinesFromManyThreadsArriveWhole) {
    constexpr int kThreads = 8, kLines = 500;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < kLines; ++i) Log::infof("thread ", t, " line ", i, " end");
        });
    // The lines are read directly below, so every writer must have finished first.
    for (auto& th : threads) th.join();
    // 8 threads times 500 lines must give 4000 entries; fewer would mean lost writes.
    ASSERT_EQ(sink->lines.size(), size_t{kThreads * kLines});
    for (const auto& line : sink->lines) {
        ASSERT_EQ(line.rfind("[info] thread ", 0), 0u) << line;
        ASSERT_EQ(line.substr(line.size() - 4), " end") << line;
    }
    EXPECT_EQ(sink->count("thread 3 line "), size_t{kLines});
}

TEST_F(LogTest, RotatingFileSinkRotatesAndKeepsOnlyTheNewestFiles) {
    const auto dir = freshDir("rotate");
    const auto path = dir / "logs" / "game.log";  // the folder is created on demand
    {
        auto file = std::make_shared<RotatingFileSink>(path, /*maxBytes=*/200, /*keepFiles=*/2);
        Log::addSink(file);
        for (int i = 0; i < 40; ++i) Log::infof("message number ", i);  // ~50 bytes a line with timestamp
        Log::removeSink(file);
    }
    ASSERT_TRUE(fs::exists(path));
    ASSERT_TRUE(fs::exists(dir / "logs" / "game.log.1"));
    ASSERT_TRUE(fs::exists(dir / "logs" / "game.log.2"));
    EXPECT_FALSE(fs::exists(dir / "logs" / "game.log.3"));
    for (const auto* name : {"game.log", "game.log.1", "game.log.2"}) EXPECT_LE(fs::file_size(dir / "logs" / name), 200u);

    const auto current = readAll(path);
    EXPECT_NE(current.find("[info] message number 39\n"), std::string::npos);
    EXPECT_EQ(current.find("message number 0\n"), std::string::npos);
    // No line is lost at a rotation: game.log.1 ends with the line just before game.log starts.
    const auto previous = readAll(dir / "logs" / "game.log.1");
    // Skips the 7 characters of "number " and lets stoi read digits up to the newline. The marker
    // must occur at or after from.
    const auto numberAt = [](const std::string& text, size_t from) {
        return std::stoi(text.substr(text.find("number ", from) + 7));
    };
    const int firstCurrent = numberAt(current, 0);
    const int lastPrevious = numberAt(previous, previous.rfind("[info]"));
    EXPECT_EQ(lastPrevious + 1, firstCurrent);
    // Lines carry a timestamp before the level: "2024-05-01 10:00:00.123 [info] ...".
    EXPECT_EQ(current[4], '-');
    EXPECT_NE(current.find(" [info] "), std::string::npos);
    fs::remove_all(dir);
}

TEST_F(LogTest, RotatingFileSinkAppendsToAnExistingFileAndCountsItsSize) {
    const auto dir = freshDir("append");
    const auto path = dir / "game.log";
    { std::ofstream(path) << std::string(150, 'x') << '\n'; }
    {
        // The old content is 151 bytes, which leaves 49 of the 200. The new line needs 53 even
        // without its timestamp, so it must trigger a rotation; a sink that counted from zero
        // would append it here.
        auto file = std::make_shared<RotatingFileSink>(path, 200, 3);
        Log::addSink(file);
        Log::info("this line does not fit next to the old content");
        Log::removeSink(file);
    }
    EXPECT_EQ(readAll(dir / "game.log.1"), std::string(150, 'x') + "\n");
    EXPECT_NE(readAll(path).find("this line does not fit"), std::string::npos);
    fs::remove_all(dir);
}
