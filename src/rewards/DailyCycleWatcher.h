// DailyCycleWatcher: runs the daily cycle when a session crosses local midnight or the reset
// hour, as a start-up on the new day would: once a second (real time) it compares today with
// the stored active day and the online reward day. A new calendar day resets the quests and
// refills the free spins (the game manager's daily reset); the reset hour of a new day clears
// the online reward and today's play time. Each change fires dayChanged(), which the red dots
// and the open daily popups follow. Lives on the persistent popup hub.
#pragma once

#include "core/Signal.h"
#include "engine/Component.h"

class DailyCycleWatcher : public engine::Component {
    PD_COMPONENT(DailyCycleWatcher)
public:
    static Signal<>& dayChanged();

    // One comparison; true when something was reset.
    bool CheckDayChange();

    void start() override;
};
