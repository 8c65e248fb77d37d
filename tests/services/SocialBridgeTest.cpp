// The social bridge: its events reach the SDK (the desktop one logs them), and while the SDK
// covers the game (the application is paused on the desktop, the driver's pause and resume)
// game time stands still.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/MemoryPrefStore.h"
#include "engine/Time.h"
#include "platform/desktop/DesktopSocialSdk.h"
#include "services/FacebookController.h"
#include "support/DriverClient.h"

TEST(SocialBridge, PausedHidesTheGameAndStopsTimeAndEventsAreLogged) {
    auto log = std::make_shared<engine::MemorySink>();
    engine::Log::addSink(log);
    {
        engine::Engine eng(std::make_shared<engine::SimulatedClock>(1.0 / 60));
        eng.setPrefs(std::make_shared<engine::MemoryPrefStore>());
        eng.setService<platform::SocialSdk>(std::make_shared<platform::DesktopSocialSdk>());
        auto holder = eng.createDetached("FacebookController");
        holder->addComponent<FacebookController>();
        eng.adopt(std::move(holder));
        auto* fb = FacebookController::instance();
        ASSERT_TRUE(fb);
        SocialEventBridge sink;
        sink.LogEvent("campaign_doll_save_1");
        fb->LogEvent("campaign_day", "day", "2");
        EXPECT_TRUE(log->contains("social event campaign_doll_save_1"));
        EXPECT_TRUE(log->contains("social event campaign_day day=2"));
        eng.sendApplicationPause(true);
        EXPECT_EQ(eng.time().timeScale(), 0.0f);
        eng.sendApplicationPause(false);
        EXPECT_EQ(eng.time().timeScale(), 1.0f);
    }
    EXPECT_EQ(FacebookController::instance(), nullptr);
    engine::Log::removeSink(log);
}

// The driver's app events reach the desktop social bridge: game time stands still while the game
// is hidden and runs again once it is shown.
TEST(SocialBridge, TheDriversPauseAndResumeHideAndShowTheGame) {
    testing_support::TempDir data;
    testing_support::DriverClient game(data.path());
    ASSERT_TRUE(game.running());
    auto advance = [&](double s) { return game.send({{"cmd", "advance"}, {"seconds", s}}); };
    advance(9);
    ASSERT_EQ(game.send({{"cmd", "scene"}})["index"], 3);
    const double before = advance(0.5)["gameTime"].get<double>();
    ASSERT_EQ(game.send({{"cmd", "app"}, {"event", "pause"}})["ok"], true);
    const double hidden = advance(2)["gameTime"].get<double>();
    EXPECT_NEAR(hidden, before, 0.05);  // at most the frame the pause arrived in
    ASSERT_EQ(game.send({{"cmd", "app"}, {"event", "resume"}})["ok"], true);
    const double shown = advance(1)["gameTime"].get<double>();
    EXPECT_GT(shown, hidden + 0.9);
    EXPECT_EQ(game.quit(), 0);
    std::ifstream logFile(data.path() / "logs" / "game.log");
    std::stringstream log;
    log << logFile.rdbuf();
    EXPECT_NE(log.str().find("social: game hidden"), std::string::npos);
    EXPECT_NE(log.str().find("social: game shown"), std::string::npos);
}
