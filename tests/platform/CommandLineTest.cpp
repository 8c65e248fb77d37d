// The command line: numbers that are not finite or do not fit are refused with a message,
// never turned into a run that cannot end (or an undefined conversion).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/AppMain.h"

using platform::AppConfig;
using platform::parseCommandLine;

namespace {
bool parse(std::vector<std::string> args, AppConfig& config, std::string& error) {
    args.insert(args.begin(), "paperdoll");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    return parseCommandLine(static_cast<int>(argv.size()), argv.data(), config, error);
}
}  // namespace

TEST(CommandLine, NumbersMustBeFiniteAndInRange) {
    const std::vector<std::vector<std::string>> bad = {
        {"--frames", "nan"}, {"--frames", "inf"},   {"--frames", "1e300"}, {"--seconds", "nan"},
        {"--seconds", "inf"}, {"--seed", "nan"},    {"--seed", "-inf"},    {"--frames", "-1"},
    };
    for (const auto& args : bad) {
        AppConfig c;
        std::string error;
        EXPECT_FALSE(parse(args, c, error)) << args[0] << " " << args[1];
        EXPECT_FALSE(error.empty()) << args[0] << " " << args[1];
    }
    AppConfig c;
    std::string error;
    ASSERT_TRUE(parse({"--frames", "120", "--seconds", "2.5", "--seed", "42"}, c, error)) << error;
    EXPECT_EQ(c.frames, 120);
    EXPECT_DOUBLE_EQ(*c.seconds, 2.5);
    EXPECT_EQ(c.seed, 42u);
}

// --now must name a day that exists: a date the calendar does not have used to pass the check
// and then start the game clock on an empty value.
TEST(CommandLine, NowMustBeARealDateAndTime) {
    const std::vector<std::string> bad = {"2026-02-30 10:00", "2025-02-29 10:00", "2026-04-31 10:00",
                                          "2100-02-29 10:00", "2026-13-01 10:00", "2026-00-10 10:00",
                                          "2026-01-00 10:00", "2026-01-01 24:00", "2026-01-01 10:60",
                                          "2026-1-01 10:00",  "2026-01-01T10:00", ""};
    for (const auto& now : bad) {
        AppConfig c;
        std::string error;
        EXPECT_FALSE(parse({"--now", now}, c, error)) << now;
        EXPECT_NE(error.find("--now"), std::string::npos) << now;
    }
    for (const std::string now : {"2024-02-29 23:59", "2000-02-29 00:00", "2026-12-31 23:59", "2026-04-30 10:00"}) {
        AppConfig c;
        std::string error;
        EXPECT_TRUE(parse({"--now", now}, c, error)) << now << ": " << error;
        EXPECT_EQ(c.now, now);
    }
}

TEST(CommandLine, EmptyDataFolderIsAnError) {
    AppConfig c;
    std::string error;
    EXPECT_FALSE(parse({"--data", ""}, c, error));
    EXPECT_NE(error.find("--data"), std::string::npos);
    EXPECT_TRUE(parse({"--data", "/tmp/pd"}, c, error)) << error;
    EXPECT_EQ(c.dataDir, "/tmp/pd");
}
