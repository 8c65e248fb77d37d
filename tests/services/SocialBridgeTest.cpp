// The social bridge: its events reach the SDK (the desktop one logs them), and while the SDK
// covers the game (the application is paused on the desktop) game time stands still.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/MemoryPrefStore.h"
#include "engine/Time.h"
#include "platform/desktop/DesktopSocialSdk.h"
#include "services/FacebookController.h"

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
