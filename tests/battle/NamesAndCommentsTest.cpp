// Opponent names and audience comments read from their text resources, with the fallbacks for
// missing, empty and malformed ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>

#include "battle/AINameGenerator.h"
#include "battle/CommentPanel.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "support/DriverClient.h"

namespace {
// The name list is kept in static state, so it is reset before and after each test to stop one
// test's names from reaching the next.
class NamesTest : public ::testing::Test {
protected:
    void SetUp() override { AINameGenerator::Reset(); }
    void TearDown() override { AINameGenerator::Reset(); }
    // An empty text writes no file, which is how a test gets a missing resource. Each call
    // replaces the engine, so a reference from an earlier call is no longer valid.
    engine::Engine& engineWith(const std::string& aiName) {
        if (!aiName.empty()) {
            // The temporary stream closes at the end of this statement, so the text is on disk
            // before the engine exists.
            std::ofstream(dir.path() / "AIName.json") << aiName;
        }
        eng = std::make_unique<engine::Engine>(std::make_shared<engine::SimulatedClock>(1.0 / 60));
        eng->setResources(std::make_shared<engine::Resources>(std::vector<std::filesystem::path>{dir.path()}));
        return *eng;
    }
    testing_support::TempDir dir;
    std::unique_ptr<engine::Engine> eng;
};
}  // namespace

TEST_F(NamesTest, NamesAreTrimmedAndOddEntriesSkipped) {
    auto& e = engineWith(R"({"names": ["  Ann ", "", 7, "Bea", null, "Cy"]})");
    EXPECT_EQ(AINameGenerator::namesList(e).names, (std::vector<std::string>{"Ann", "Bea", "Cy"}));
    // The names come in random order, so they are sorted before comparing; asking for all three
    // must give each one once.
    auto three = AINameGenerator::GetRandomNames(e, 3);
    std::sort(three.begin(), three.end());
    EXPECT_EQ(three, (std::vector<std::string>{"Ann", "Bea", "Cy"}));
    const std::string one = AINameGenerator::GetRandomName(e);
    EXPECT_TRUE(one == "Ann" || one == "Bea" || one == "Cy");
}

TEST_F(NamesTest, MissingEmptyOrMalformedListsFallBackToBuiltInNames) {
    for (const std::string& text : {std::string(), std::string("{\"names\": []}"), std::string("{\"names\": 3}"),
                                   std::string("not json ["), std::string("[\"Ann\"]")}) {
        // Both steps are needed in each round: without the reset the previous list would still be
        // held, and without the removal the missing-file case could find an older file.
        AINameGenerator::Reset();
        std::filesystem::remove(dir.path() / "AIName.json");
        auto& e = engineWith(text);
        EXPECT_EQ(AINameGenerator::namesList(e).names, AINameGenerator::BuiltInNames()) << text;
        EXPECT_FALSE(AINameGenerator::GetRandomName(e).empty());
    }
}

TEST_F(NamesTest, AskingForMoreNamesThanThereAreGivesThemAll) {
    auto& e = engineWith(R"({"names": ["Ann", "Bea"]})");
    auto log = std::make_shared<engine::MemorySink>();
    engine::Log::addSink(log);
    EXPECT_EQ(AINameGenerator::GetRandomNames(e, 5).size(), 2u);
    // Clearing removes every sink, not just this test's, so one for stderr is added again for the
    // tests that follow.
    engine::Log::clearSinks();
    engine::Log::addSink(std::make_shared<engine::StderrSink>());
    EXPECT_TRUE(log->contains("Asking for more random names than there actually are!"));
}

TEST(Comments, SplitAtHashTrimmedWithoutEmptyEntries) {
    // The doubled backslash puts a backslash and an n in the text, which stay as they are. The
    // next case has real line breaks, which are trimmed.
    EXPECT_EQ(CommentPanel::SplitComments("So cute!#Best outfit\\non stage"),
              (std::vector<std::string>{"So cute!", "Best outfit\\non stage"}));
    EXPECT_EQ(CommentPanel::SplitComments(" a #\n# b\n#"), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(CommentPanel::SplitComments("  #  ").empty());
}
