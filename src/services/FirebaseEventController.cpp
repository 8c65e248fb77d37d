/*
 * Turns typed calls into named analytics events. The LogEvent overloads wrap their arguments with
 * text() or integer(), keep the caller's parameter order and pass the list to Send(), which picks
 * the destination. The specialised loggers add fixed event and parameter names, and the daily ad
 * counters also read the day and session through daySession(). The debug copy is written
 * separately from sending, so switching it off does not affect what is sent.
 */
#include "services/FirebaseEventController.h"

#include "core/GameManagerData.h"
#include "engine/Engine.h"
#include "engine/Log.h"

using platform::AnalyticsParam;

namespace {

// Carries the value as a string, even when it holds digits; integer() is the numeric counterpart.
AnalyticsParam text(const std::string& name, const std::string& value) { return {name, value}; }
// The cast gives the parameter a 64-bit integer value, so an int argument is sent as a number and
// not as text.
AnalyticsParam integer(const std::string& name, int value) { return {name, static_cast<int64_t>(value)}; }

// The leading newline puts each parameter on its own line under the event name: part("level", "7")
// adds a line reading "level: 7".
std::string part(const std::string& name, const std::string& value) { return "\n" + name + ": " + value; }

// Both outputs are set to 1 before the game manager is looked up, so callers may pass
// uninitialised ints and still get usable values when no manager exists.
void daySession(int& day, int& session) {
    day = 1;
    session = 1;
    if (auto* gm = GameManagerData::instance()) {
        day = gm->userActiveDay;
        session = gm->userSession;
    }
}

}  // namespace

FirebaseEventController::FirebaseEventController(std::shared_ptr<platform::AnalyticsService> service)
    : service_(std::move(service)) {}

// The switch is tested here, after the caller has built the string, so a disabled log still costs
// the concatenation.
void FirebaseEventController::debugLine(const std::string& line) const {
    if (logEnabled_) engine::Log::debug(line);
}

// A sender's own service takes precedence over the engine's. The engine lookup is repeated for
// each event and not stored in service_, so an AnalyticsService registered later is used from the
// next event on. With neither, the event is dropped here without an error.
void FirebaseEventController::Send(Str eventType, std::vector<AnalyticsParam> params) {
    platform::AnalyticsService* sink = service_.get();
    if (!sink)
        if (auto* e = engine::Engine::current()) sink = e->service<platform::AnalyticsService>();
    if (sink) sink->logEvent(eventType, params);
}

void FirebaseEventController::LogEvent(Str eventType) {
    debugLine("eventname: " + eventType);
    Send(eventType, {});
}

void FirebaseEventController::LogEvent(Str eventType, Str paramName, Str paramValue) {
    debugLine("eventname: " + eventType + part(paramName, paramValue));
    Send(eventType, {text(paramName, paramValue)});
}

void FirebaseEventController::LogEvent(Str eventType, Str paramName, int paramValue) {
    debugLine("eventname: " + eventType + part(paramName, std::to_string(paramValue)));
    Send(eventType, {integer(paramName, paramValue)});
}

void FirebaseEventController::LogEvent(Str eventType, Str paramName, Str paramValue, Str paramName2, Str paramValue2) {
    debugLine("eventname: " + eventType + part(paramName, paramValue) + part(paramName2, paramValue2));
    Send(eventType, {text(paramName, paramValue), text(paramName2, paramValue2)});
}

// This overload writes no debug line, and neither do the text-and-integer pair and the two
// four-parameter overloads below, so their events do not show in the debug log.
void FirebaseEventController::LogEvent(Str eventType, Str paramName, int paramValue, Str paramName2, int paramValue2) {
    Send(eventType, {integer(paramName, paramValue), integer(paramName2, paramValue2)});
}

void FirebaseEventController::LogEvent(Str eventType, Str paramName, Str paramValue, Str paramName2, int paramValue2) {
    Send(eventType, {text(paramName, paramValue), integer(paramName2, paramValue2)});
}

void FirebaseEventController::LogEvent(Str eventType, Str paramName, Str paramValue, Str paramName2, Str paramValue2,
                                       Str paramName3, Str paramValue3) {
    debugLine("eventname: " + eventType + part(paramName, paramValue) + part(paramName2, paramValue2) +
              part(paramName3, paramValue3));
    Send(eventType, {text(paramName, paramValue), text(paramName2, paramValue2), text(paramName3, paramValue3)});
}

void FirebaseEventController::LogEvent(Str eventType, Str paramName, int paramValue, Str paramName2, int paramValue2,
                                       Str paramName3, int paramValue3) {
    debugLine("eventname: " + eventType + part(paramName, std::to_string(paramValue)) +
              part(paramName2, std::to_string(paramValue2)) + part(paramName3, std::to_string(paramValue3)));
    Send(eventType,
         {integer(paramName, paramValue), integer(paramName2, paramValue2), integer(paramName3, paramValue3)});
}

void FirebaseEventController::LogEvent(Str eventType, Str paramName, Str paramValue, Str paramName2, Str paramValue2,
                                       Str paramName3, Str paramValue3, Str paramName4, Str paramValue4) {
    Send(eventType, {text(paramName, paramValue), text(paramName2, paramValue2), text(paramName3, paramValue3),
                     text(paramName4, paramValue4)});
}

void FirebaseEventController::LogEvent(Str eventType, Str paramName, Str paramValue, Str paramName2, Str paramValue2,
                                       Str paramName3, int paramValue3, Str paramName4, int paramValue4) {
    Send(eventType, {text(paramName, paramValue), text(paramName2, paramValue2), integer(paramName3, paramValue3),
                     integer(paramName4, paramValue4)});
}

// The value is sent under the predefined "level_name" parameter, while the debug copy labels it
// "level".
void FirebaseEventController::LogLevelEvent(Str eventType, Str level) {
    debugLine("eventname: " + eventType + "\nlevel: " + level);
    Send(eventType, {text(ParameterLevelName, level)});
}

// The count becomes part of the event name and no parameters are sent: a viewCount of "5" gives
// the event "campaign_ad_total_view_5".
void FirebaseEventController::LogEventAdsPerday(Str viewCount) { LogEvent("campaign_ad_total_view_" + viewCount); }

void FirebaseEventController::LogEventCompleteLevelCount(Str viewCount) { LogEvent("campaign_complete_level_" + viewCount); }

void FirebaseEventController::LogEventInterCountPerday(Str viewCount) {
    int day, session;
    daySession(day, session);
    debugLine("eventname: campaign_ad_inter_view");
    // Converting day and session to text selects the overload with three string pairs. The
    // overload with three integer pairs cannot take viewCount, which is already a string. That
    // overload also writes the full debug copy.
    LogEvent("campaign_ad_inter_view", "day", std::to_string(day), "session", std::to_string(session), "number",
             viewCount);
}

void FirebaseEventController::LogEventVideoCountPerday(Str viewCount) {
    int day, session;
    daySession(day, session);
    debugLine("eventname: campaign_ad_video_view");
    LogEvent("campaign_ad_video_view", "day", std::to_string(day), "session", std::to_string(session), "number",
             viewCount);
}

// Day and session come from the caller here and go out as integers, unlike the text values of the
// daily ad counters. The debug copy shows the constant's name instead of "earn_virtual_currency",
// and leaves out position, day and session.
void FirebaseEventController::LogEventCurrencyEarn(int value, Str position, int day, int session) {
    debugLine("eventname: EventEarnVirtualCurrency\nParameterValue: " + std::to_string(value) +
              "\nParameterVirtualCurrencyName: coin");
    Send(EventEarnVirtualCurrency, {integer(ParameterValue, value), text(ParameterVirtualCurrencyName, "coin"),
                                    text("position", position), integer("day", day), integer("session", session)});
}

// Sends the item name first, then the amount and the fixed currency "coin". Day and session are
// sent but not included in the debug copy.
void FirebaseEventController::LogEventCurrencySpend(Str itemName, int value, int day, int session) {
    debugLine("eventname: EventSpendVirtualCurrency\nParameterItemName: " + itemName +
              "\nParameterValue: " + std::to_string(value) + "\nParameterVirtualCurrencyName: coin");
    Send(EventSpendVirtualCurrency, {text(ParameterItemName, itemName), integer(ParameterValue, value),
                                     text(ParameterVirtualCurrencyName, "coin"), integer("day", day),
                                     integer("session", session)});
}
