// The random-event run: taps, drags, typed text (emoji and control characters), keys, pause and
// resume and malformed requests, from a seed, against the headless game. The game must answer
// every request and still answer a ping at the end (the sanitizer build makes any memory or
// undefined-behaviour fault a failure). CI runs a few short seeds; scripts/monkey runs long
// ones: PD_MONKEY_SEEDS (how many, from 1) and PD_MONKEY_EVENTS (per seed).
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>

#include "support/DriverClient.h"

using nlohmann::json;
using testing_support::DriverClient;
using testing_support::TempDir;

namespace {

int envInt(const char* name, int fallback) {
    const char* v = std::getenv(name);
    const int n = v ? std::atoi(v) : 0;
    return n > 0 ? n : fallback;
}

std::string randomText(std::mt19937& rng) {
    static const char* const pieces[] = {"a", "Mia ", "\xc3\xa9", "\xf0\x9f\x91\x97", "\xe6\x97\xa5", "\t", "\n",
                                         "\x1b[2J", "\x7f", "\xc2\x85", "\xe2\x80\x8f", "%s%n", "'; --"};
    std::string s;
    const int n = std::uniform_int_distribution<int>(1, 6)(rng);
    for (int i = 0; i < n; ++i) s += pieces[std::uniform_int_distribution<size_t>(0, std::size(pieces) - 1)(rng)];
    return s;
}

// One random request; raw lines stand for malformed ones.
std::string randomRequest(std::mt19937& rng) {
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    auto coord = [&](int max) { return std::uniform_int_distribution<int>(-20, max + 20)(rng); };
    switch (pick(12)) {
        case 0:
        case 1:
        case 2:
        case 3: return json{{"cmd", "tap"}, {"x", coord(1080)}, {"y", coord(1920)}}.dump();
        case 4:
            return json{{"cmd", "drag"},
                        {"from", {coord(1080), coord(1920)}},
                        {"to", {coord(1080), coord(1920)}},
                        {"frames", 1 + pick(8)}}
                .dump();
        case 5: return json{{"cmd", "type"}, {"text", randomText(rng)}}.dump();
        case 6: {
            const char* keys[] = {"Return", "Backspace", "Escape", "Nope"};
            return json{{"cmd", "key"}, {"key", keys[pick(4)]}}.dump();
        }
        case 7: {
            const char* events[] = {"pause", "resume", "focus-lost", "focus-gained"};
            return json{{"cmd", "app"}, {"event", events[pick(4)]}}.dump();
        }
        case 8: {
            const char* bad[] = {"{", "null", "[]", "{\"cmd\":42}", "{\"cmd\":\"tap\",\"x\":\"left\"}",
                                 "{\"cmd\":\"advance\",\"frames\":-5}", "{\"cmd\":\"get\",\"path\":\"../../..\"}",
                                 "{\"cmd\":\"drag\",\"from\":[1],\"to\":[]}", "\xff\xfe garbage"};
            return bad[pick(static_cast<int>(std::size(bad)))];
        }
        default: return json{{"cmd", "advance"}, {"frames", 1 + pick(40)}}.dump();
    }
}

}  // namespace

TEST(Monkey, RandomEventsNeverStopTheGame) {
    const int seeds = envInt("PD_MONKEY_SEEDS", 3);
    const int events = envInt("PD_MONKEY_EVENTS", 250);
    for (int seed = 1; seed <= seeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        TempDir data;
        DriverClient game(data.path(), {"--assets", PD_SOURCE_ASSETS, "--seed", std::to_string(seed)});
        std::mt19937 rng(static_cast<uint32_t>(seed));
        game.send({{"cmd", "advance"}, {"seconds", 6}});
        for (int i = 0; i < events; ++i) {
            const std::string line = randomRequest(rng);
            const json a = game.sendRaw(line);
            ASSERT_TRUE(a.is_object()) << "no answer to event " << i << ": " << line;
            ASSERT_TRUE(a.contains("ok")) << line << " -> " << a.dump();
        }
        game.send({{"cmd", "app"}, {"event", "resume"}});
        const json pong = game.send({{"cmd", "ping"}});
        ASSERT_TRUE(pong.is_object() && pong.value("ok", false)) << pong.dump();
        EXPECT_EQ(game.quit(), 0);
    }
}
