// The automation channel as a test in another process sees it: answers, ids, errors, time,
// preferences and application notifications.
#include <gtest/gtest.h>

#include "support/DriverClient.h"

using nlohmann::json;
using testing_support::DriverClient;
using testing_support::TempDir;

// Checks the request and answer protocol against a game run as a separate process on a temporary
// data folder. Each test starts its own game, so frame counts, preferences and the scene begin
// fresh. Requests built as json go through send, and sendRaw passes a line as it stands, which is
// what lets broken text reach the game.
TEST(DriverProtocol, AnswersEchoIdsAndNeverCrashOnBadRequests) {
    TempDir data;
    DriverClient game(data.path());
    ASSERT_TRUE(game.running());
    EXPECT_EQ(game.send({{"cmd", "ping"}, {"id", 7}}), (json{{"ok", true}, {"pong", true}, {"id", 7}}));

    // The lines cover text that does not parse, JSON that is not an object, a missing or unknown
    // command, absent, negative or wrongly typed arguments, an unknown path and a point with one
    // coordinate. The value 99999999999 is a valid JSON number but lies beyond the 32-bit limit of
    // 2147483647, so it must be refused rather than cut down.
    const std::vector<std::string> bad = {
        "not json", "[1,2]", R"({"nocmd":1})", R"({"cmd":"teleport"})", R"({"cmd":"advance"})",
        R"({"cmd":"advance","frames":-3})", R"({"cmd":"advance","seconds":"x"})", R"({"cmd":"get","path":"Nope"})",
        R"({"cmd":"prefs-set","key":"k"})", R"({"cmd":"prefs-set","key":"k","int":99999999999})",
        R"({"cmd":"find"})", R"({"cmd":"app","event":"explode"})", R"({"cmd":"drag","from":[1],"to":[2,3]})"};
    for (const auto& line : bad) {
        json a = game.sendRaw(line);
        ASSERT_TRUE(a.is_object()) << line;
        EXPECT_EQ(a["ok"], false) << line;
        EXPECT_TRUE(a["error"].is_string() && !a["error"].get<std::string>().empty()) << line;
    }
    // Still alive and answering.
    EXPECT_EQ(game.send({{"cmd", "ping"}})["ok"], true);
    EXPECT_EQ(game.quit(), 0);
}

TEST(DriverProtocol, AdvanceMovesTheSimulatedClockOnly) {
    TempDir data;
    DriverClient game(data.path());
    // A frame lasts 1/60 s, so 60 frames make 1.0 s. The 2.0 s that follow add 120 frames, giving
    // frame 180 and 3.0 s in total.
    json a = game.send({{"cmd", "advance"}, {"frames", 60}});
    EXPECT_EQ(a["frame"], 60);
    EXPECT_NEAR(a["time"].get<double>(), 1.0, 1e-6);
    a = game.send({{"cmd", "advance"}, {"seconds", 2.0}});
    EXPECT_EQ(a["frame"], 180);
    EXPECT_NEAR(a["time"].get<double>(), 3.0, 1e-6);
}

TEST(DriverProtocol, PreferencesRoundTripAndSurviveARestart) {
    TempDir data;
    {
        DriverClient game(data.path());
        EXPECT_EQ(game.send({{"cmd", "prefs-set"}, {"key", "keyCoin"}, {"int", 250}})["ok"], true);
        EXPECT_EQ(game.send({{"cmd", "prefs-set"}, {"key", "volume"}, {"float", 0.5}})["ok"], true);
        // The accented letter and the quotes must survive escaping in the request, in the stored
        // preferences and in the answer after the restart.
        EXPECT_EQ(game.send({{"cmd", "prefs-set"}, {"key", "keyUsername"}, {"string", "Zoë \"quoted\""}})["ok"], true);
        EXPECT_EQ(game.send({{"cmd", "prefs-set"}, {"key", "gone"}, {"int", 1}})["ok"], true);
        EXPECT_EQ(game.send({{"cmd", "prefs-delete"}, {"key", "gone"}})["ok"], true);
        game.kill();  // no orderly shutdown: every write must already be on disk
    }
    // This second process can use the folder only because the first has ended: a copy started
    // beside a running one exits with an error.
    DriverClient game(data.path());
    json coin = game.send({{"cmd", "prefs-get"}, {"key", "keyCoin"}});
    // Comparing the whole object also checks the stored type and that the answer carries no
    // further fields.
    EXPECT_EQ(coin, (json{{"ok", true}, {"exists", true}, {"type", "int"}, {"value", 250}}));
    json vol = game.send({{"cmd", "prefs-get"}, {"key", "volume"}});
    EXPECT_EQ(vol["type"], "float");
    EXPECT_NEAR(vol["value"].get<double>(), 0.5, 1e-6);
    EXPECT_EQ(game.send({{"cmd", "prefs-get"}, {"key", "keyUsername"}})["value"], "Zoë \"quoted\"");
    EXPECT_EQ(game.send({{"cmd", "prefs-get"}, {"key", "gone"}})["exists"], false);
    json keys = game.send({{"cmd", "prefs-keys"}})["keys"];
    EXPECT_NE(std::find(keys.begin(), keys.end(), "keyCoin"), keys.end());
}

TEST(DriverProtocol, TreeFindAndGetDescribeTheScene) {
    TempDir data;
    DriverClient game(data.path());
    game.send({{"cmd", "advance"}, {"frames", 2}});
    json tree = game.send({{"cmd", "tree"}});
    ASSERT_EQ(tree["ok"], true);
    ASSERT_FALSE(tree["nodes"].empty());
    const std::string first = tree["nodes"][0]["path"];
    json found = game.send({{"cmd", "find"}, {"path", first}});
    // The result is a list, and equality demands that the first node's path finds exactly one
    // object.
    EXPECT_EQ(found["paths"], json::array({first}));
    json got = game.send({{"cmd", "get"}, {"path", first}});
    EXPECT_EQ(got["ok"], true);
    EXPECT_TRUE(got.contains("activeInHierarchy"));
    EXPECT_EQ(game.send({{"cmd", "scene"}})["ok"], true);
    EXPECT_EQ(game.send({{"cmd", "app"}, {"event", "pause"}})["ok"], true);
    EXPECT_EQ(game.send({{"cmd", "app"}, {"event", "resume"}})["ok"], true);
}

// A big scene's tree can be read in pages that join up to the whole answer.
TEST(DriverProtocol, TreePagesJoinUpToTheWholeTree) {
    TempDir data;
    DriverClient game(data.path());
    game.send({{"cmd", "advance"}, {"frames", 2}});
    const json whole = game.send({{"cmd", "tree"}});
    ASSERT_EQ(whole["ok"], true);
    EXPECT_EQ(whole["total"], whole["nodes"].size());
    // The field next appears only while nodes remain, so an answer holding the whole tree must not
    // have it.
    EXPECT_FALSE(whole.contains("next"));
    json joined = json::array();
    // No advance request comes between the pages, so they describe the same frame as the whole
    // tree. With 17 nodes, for example, the pages would hold 7, 7 and 3.
    json page = game.send({{"cmd", "tree"}, {"count", 7}});
    while (true) {
        ASSERT_EQ(page["ok"], true);
        EXPECT_LE(page["nodes"].size(), 7u);
        for (auto& n : page["nodes"]) joined.push_back(n);
        if (!page.contains("next")) break;
        page = game.send({{"cmd", "tree"}, {"from", page["next"]}, {"count", 7}});
    }
    // Equality of the arrays catches a node lost or repeated at a page border as well as a changed
    // order.
    EXPECT_EQ(joined, whole["nodes"]);
    for (const json& bad : {json{{"cmd", "tree"}, {"from", -1}}, json{{"cmd", "tree"}, {"count", "ten"}}})
        EXPECT_EQ(game.send(bad)["ok"], false) << bad.dump();
}
