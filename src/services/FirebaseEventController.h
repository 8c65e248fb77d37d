// FirebaseEventController: the game's analytics sender. Every operation sends exactly the
// parameters it names, in order, to the analytics service, and most also write a readable copy
// ("eventname: ...") to the debug log. Reached as the engine service FirebaseEventController.
// Main thread only. Without a service of its own it sends to the engine's AnalyticsService
// service; without either the events are only logged.
#pragma once

#include <memory>
#include <string>

#include "platform_api/AnalyticsService.h"

class FirebaseEventController {
public:
    explicit FirebaseEventController(std::shared_ptr<platform::AnalyticsService> service = nullptr);

    void setService(std::shared_ptr<platform::AnalyticsService> service) { service_ = std::move(service); }
    platform::AnalyticsService* service() const { return service_.get(); }
    // The debug copies of events (off when the debug log switch is off).
    void setLogEnabled(bool on) { logEnabled_ = on; }

    // The service's predefined names.
    static constexpr const char* EventEarnVirtualCurrency = "earn_virtual_currency";
    static constexpr const char* EventSpendVirtualCurrency = "spend_virtual_currency";
    static constexpr const char* EventTutorialBegin = "tutorial_begin";
    static constexpr const char* EventTutorialComplete = "tutorial_complete";
    static constexpr const char* ParameterValue = "value";
    static constexpr const char* ParameterVirtualCurrencyName = "virtual_currency_name";
    static constexpr const char* ParameterItemName = "item_name";
    static constexpr const char* ParameterLevelName = "level_name";

    using Str = const std::string&;
    void LogEvent(Str eventType);
    void LogEvent(Str eventType, Str paramName, Str paramValue);
    void LogEvent(Str eventType, Str paramName, const char* paramValue) { LogEvent(eventType, paramName, std::string(paramValue)); }
    void LogEvent(Str eventType, Str paramName, int paramValue);
    void LogEvent(Str eventType, Str paramName, Str paramValue, Str paramName2, Str paramValue2);
    void LogEvent(Str eventType, Str paramName, int paramValue, Str paramName2, int paramValue2);
    void LogEvent(Str eventType, Str paramName, Str paramValue, Str paramName2, int paramValue2);
    void LogEvent(Str eventType, Str paramName, Str paramValue, Str paramName2, Str paramValue2, Str paramName3,
                  Str paramValue3);
    void LogEvent(Str eventType, Str paramName, int paramValue, Str paramName2, int paramValue2, Str paramName3,
                  int paramValue3);
    void LogEvent(Str eventType, Str paramName, Str paramValue, Str paramName2, Str paramValue2, Str paramName3,
                  Str paramValue3, Str paramName4, Str paramValue4);
    void LogEvent(Str eventType, Str paramName, Str paramValue, Str paramName2, Str paramValue2, Str paramName3,
                  int paramValue3, Str paramName4, int paramValue4);
    void LogLevelEvent(Str eventType, Str level);
    void LogEventAdsPerday(Str viewCount);
    void LogEventCompleteLevelCount(Str viewCount);
    // "day" and "session" are the game manager's counters, sent as decimal text.
    void LogEventInterCountPerday(Str viewCount);
    void LogEventVideoCountPerday(Str viewCount);
    void LogEventCurrencyEarn(int value, Str position, int day, int session);
    void LogEventCurrencySpend(Str itemName, int value, int day, int session);
    // Events sent straight to the service (ad impressions with a floating-point value).
    void Send(Str eventType, std::vector<platform::AnalyticsParam> params);

private:
    void debugLine(const std::string& line) const;

    std::shared_ptr<platform::AnalyticsService> service_;
    bool logEnabled_ = true;
};
