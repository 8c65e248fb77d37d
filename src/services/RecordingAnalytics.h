// RecordingAnalytics: an analytics service that keeps every event in memory, for tests.
// It applies the same limit checks as the desktop service and records their problems.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform_api/AnalyticsService.h"

// Keeps two parallel histories that grow with each logged event and are emptied together by
// clear(): the events themselves and the limit problems found in them. Tests read them through the
// lookups or directly.
class RecordingAnalytics : public platform::AnalyticsService {
public:
    struct Event {
        std::string name;
        std::vector<platform::AnalyticsParam> params;
        // The parameter's value as text ("15", "2.5"...); nullopt when absent.
        std::optional<std::string> param(const std::string& p) const {
            for (auto& x : params)
                if (x.name == p) {
                    if (auto* s = std::get_if<std::string>(&x.value)) return *s;
                    if (auto* i = std::get_if<int64_t>(&x.value)) return std::to_string(*i);
                    return std::to_string(std::get<double>(x.value));
                }
            return std::nullopt;
        }
        std::optional<int64_t> intParam(const std::string& p) const {
            // A parameter with the right name but another type is passed over, not converted: the
            // text "15" gives nullopt here, while param() returns it.
            for (auto& x : params)
                if (x.name == p)
                    if (auto* i = std::get_if<int64_t>(&x.value)) return *i;
            return std::nullopt;
        }
    };

    void logEvent(const std::string& name, const std::vector<platform::AnalyticsParam>& params) override {
        events.push_back({name, params});
        // The event is stored even when it breaks a limit; its problems follow those of earlier
        // events, with no link back to the event.
        for (auto& p : platform::analyticsLimitProblems(name, params)) problems.push_back(p);
    }
    size_t count(const std::string& name) const {
        size_t n = 0;
        for (auto& e : events) n += e.name == name;
        return n;
    }
    const Event* last(const std::string& name) const {
        // Searches from the newest event back. The pointer aims into events, so the next
        // logEvent() or clear() can leave it dangling.
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            if (it->name == name) return &*it;
        return nullptr;
    }
    void clear() {
        events.clear();
        problems.clear();
    }

    std::vector<Event> events;
    std::vector<std::string> problems;
};
