/*
 * Polls the clock and resets daily state when a stored date falls behind today. Each of the two
 * resets writes today's date into its own stored date, so the next poll finds them equal and does
 * nothing.
 */
#include "rewards/DailyCycleWatcher.h"

#include "core/DollUtilities.h"
#include "core/GameManagerData.h"
#include "core/UserData.h"
#include "engine/Engine.h"
#include "engine/layout/RegisterComponent.h"
#include "rewards/RewardContext.h"

Signal<>& DailyCycleWatcher::dayChanged() {
    static Signal<> s;
    return s;
}

void DailyCycleWatcher::start() {
    invokeRepeating("CheckDayChange", 1, 1, [this] { CheckDayChange(); }, engine::TimeMode::Unscaled);
}

bool DailyCycleWatcher::CheckDayChange() {
    auto* gm = GameManagerData::instance();
    // The start-up runs the first check of the day itself.
    if (!gm || !gm->isGameStarted || UserData::dateActive().empty()) return false;
    const std::string today = DollUtilities::GetTodayString();
    bool changed = false;
    if (UserData::dateActive() != today) {
        gm->ResetDaily();
        UserData::setDateActive(today);
        changed = true;
    }
    const int resetHour = rewards::config(engine()).dailydeal_reset_time;
    // This reset also waits for the hour: with a reset hour of 7, the quests turn over just after
    // midnight and the online reward at 07:00.
    if (UserData::dateOnlineReward() != today && DollUtilities::GetLocalHour() >= resetHour) {
        UserData::setPlaytimeSecond(0);
        gm->playtime = -gm->GetSessionTime();  // today's play time starts now
        gm->ResetOnlineReward();
        UserData::setDateOnlineReward(today);
        changed = true;
    }
    // Listeners get one signal even when both resets happen in the same check.
    if (changed) dayChanged().emit();
    return changed;
}

PD_REGISTER_COMPONENT(DailyCycleWatcher) {}
