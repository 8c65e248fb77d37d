// DailyCycle: what changes when the local day changes. At each start CheckDailyReward compares
// the stored dates with today: a new day resets the daily quests and their counters (and, a
// second later, the free spins), after the daily-deal reset hour the online rewards and the
// play time start again, and the sign-in gift is marked to show. Counts the active day and the
// session. Part of the game manager (GameManagerData::instance()->daily()); its delayed steps
// run on the owner component's scheduler, by name.
#pragma once

class SessionState;

namespace engine {
class Component;
}

class DailyCycle {
public:
    DailyCycle(engine::Component& owner, SessionState& session) : owner_(owner), session_(session) {}
    DailyCycle(const DailyCycle&) = delete;
    DailyCycle& operator=(const DailyCycle&) = delete;

    void CheckDailyReward();
    void ResetDaily();
    void ResetDailyFree();
    void ResetOnlineReward();
    // Called when the decoration scene starts: clears the mark. The sign-in gift itself is
    // opened by the player from the menu's Daily button, which shows its own red dot.
    void CheckShowPopupDelayOnStart() { showPopupDaily_ = false; }
    // Whether today's sign-in gift was not yet seen when the day was checked.
    bool showPopupDaily() const { return showPopupDaily_; }

private:
    engine::Component& owner_;
    SessionState& session_;
    bool showPopupDaily_ = false;
};
