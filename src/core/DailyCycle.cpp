/*
 * Compares stored date strings with today's and resets daily progress where they differ.
 * CheckDailyReward is the entry point: it runs ResetDaily and ResetOnlineReward, each guarded by
 * its own stored date, which is written after the reset so that a second check on the same day
 * does not repeat it. ResetDailyFree follows through the owner's scheduler.
 */
#include "core/DailyCycle.h"

#include <string>

#include "core/DailyTaskType.h"
#include "core/DataKeyname.h"
#include "core/DollConfigValues.h"
#include "core/DollUtilities.h"
#include "core/Saturating.h"
#include "core/SessionState.h"
#include "core/UserData.h"
#include "core/ports/EventSinks.h"
#include "core/ports/RemoteConfig.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/PrefStore.h"
#include "services/FirebaseEventController.h"

void DailyCycle::CheckDailyReward() {
    const std::string today = DollUtilities::GetTodayString();
    const std::string dateSignin = UserData::dateSignin();
    const std::string dateOnline = UserData::dateOnlineReward();
    const std::string dateActive = UserData::dateActive();
    // Dates are tested for inequality, not order, so a clock set back also counts as a new day.
    // The sign-in date is only read here, so the mark is set at each check until that date becomes
    // today.
    if (dateSignin != today) showPopupDaily_ = true;
    if (dateActive != today) {
        ResetDaily();
        UserData::setDateActive(today);
    }
    auto* remote = owner_.engine().service<IRemoteConfig>();
    const int resetHour = remote ? remote->configValues().dailydeal_reset_time : DollConfigValues().dailydeal_reset_time;
    // Before the reset hour nothing is stored, so a later check can still do the reset. With
    // resetHour 8, a check at 7 changes nothing and one at 9 on the same day resets.
    if (dateOnline != today && DollUtilities::GetLocalHour() >= resetHour) {
        UserData::setPlaytimeSecond(0);
        ResetOnlineReward();
        UserData::setDateOnlineReward(today);
    }
    if (auto* fb = owner_.engine().service<FirebaseEventController>()) {
        fb->LogEvent("general_user_active", "day", session_.userActiveDay, "session", session_.userSession);
        if (session_.userSession >= 1 && session_.userSession <= 30) fb->LogEvent("campagin_session", "session", session_.userSession);
    }
    // Comes after the events, so they carry the number before the increase: session 1 is logged as
    // 1 and stored as 2. Saturating::add keeps the counter from overflowing.
    UserData::setUserSession(Saturating::add(session_.userSession, 1));
    session_.RefreshPlayTime();
}

void DailyCycle::ResetDaily() {
    UserData::setClaimedDailyQuestFullReward(false);
    UserData::setQuestCountLogin(0);
    UserData::setQuestCountAddDoll(0);
    UserData::setQuestCountAds(0);
    UserData::setQuestCountShare(0);
    UserData::setQuestCountSpin(0);
    UserData::setQuestCountPhoto(0);
    UserData::setQuestCountHair(0);
    UserData::setQuestCountDress(0);
    UserData::setQuestCountSubface(0);
    UserData::setQuestCountWardrobe(0);
    UserData::setQuestCountDailyDeal(0);
    // The list is written out by hand, so a new quest type must be added here or its completed
    // flag would survive the day change.
    for (DailyTaskType t : {DailyTaskType::login, DailyTaskType::addDoll, DailyTaskType::ads, DailyTaskType::share,
                            DailyTaskType::spin, DailyTaskType::photo, DailyTaskType::hair, DailyTaskType::dress,
                            DailyTaskType::subface, DailyTaskType::wardrobe, DailyTaskType::dailyDeal})
        UserData::SetQuestCompleted(t, false);
    // The callback captures this, so the DailyCycle must still exist when it runs.
    owner_.invoke("ResetDailyFree", 1, [this] { ResetDailyFree(); });
    const int d = UserData::userActiveDay();
    UserData::setUserActiveDay(Saturating::add(d, 1));
    // Uses the count from before the increase: the first day sends 0 and stores 1. From 31 on,
    // days are still counted but no longer sent.
    if (d >= 0 && d <= 30) {
        if (auto* fb = owner_.engine().service<FirebaseEventController>()) fb->LogEvent("campaign_day", "day", d);
        // This sink gets the day inside the event name, such as campaign_day5, while the analytics
        // event above passes it as a parameter.
        if (auto* social = owner_.engine().service<ISocialEventSink>()) social->LogEvent("campaign_day" + std::to_string(d));
    }
}

void DailyCycle::ResetDailyFree() {
    // Sets the ticket count and does not add to it, so leftover tickets are replaced. Without a
    // remote configuration service the count stays as it is.
    if (auto* remote = owner_.engine().service<IRemoteConfig>()) UserData::setSpinTicket(remote->configValues().daily_freeSpin);
}

void DailyCycle::ResetOnlineReward() {
    // Each reward has its own key, the base name followed by its minutes, so the six keys end in
    // 5, 10, 30, 60, 90 and 120.
    for (int m : {5, 10, 30, 60, 90, 120}) UserData::store().setInt(DataKeyname::onlinecellreward + std::to_string(m), 0);
}

