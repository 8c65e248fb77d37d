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
