// AnalyticsService: where analytics events go (a name and typed parameters, in order). The
// desktop service appends them to analytics.jsonl in the player's data folder. The usual
// service limits are checked by analyticsLimitProblems(); a breaking event is still sent and
// the problem logged as a warning.
#pragma once

#include <cctype>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace platform {

struct AnalyticsParam {
    std::string name;
    std::variant<std::string, int64_t, double> value;
};

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    virtual void logEvent(const std::string& name, const std::vector<AnalyticsParam>& params) = 0;
};

struct AnalyticsLimits {
    static constexpr size_t kMaxNameLength = 40;
    static constexpr size_t kMaxParams = 25;
    static constexpr size_t kMaxTextValue = 100;
};

// Letters, digits and underscores, starting with a letter, 1..40 characters.
inline bool isValidAnalyticsName(const std::string& name) {
    if (name.empty() || name.size() > AnalyticsLimits::kMaxNameLength) return false;
    if (!std::isalpha(static_cast<unsigned char>(name[0]))) return false;
    for (unsigned char c : name)
        if (!std::isalnum(c) && c != '_') return false;
    return true;
}

// One line per broken limit; empty when the event is fine.
inline std::vector<std::string> analyticsLimitProblems(const std::string& name,
                                                       const std::vector<AnalyticsParam>& params) {
    std::vector<std::string> out;
    if (!isValidAnalyticsName(name)) out.push_back("event name '" + name + "' is not 1-40 letters, digits or _ starting with a letter");
    if (params.size() > AnalyticsLimits::kMaxParams)
        out.push_back("event '" + name + "' has " + std::to_string(params.size()) + " parameters (at most 25)");
    for (auto& p : params) {
        if (!isValidAnalyticsName(p.name)) out.push_back("event '" + name + "' parameter name '" + p.name + "' is invalid");
        if (auto* s = std::get_if<std::string>(&p.value); s && s->size() > AnalyticsLimits::kMaxTextValue)
            out.push_back("event '" + name + "' parameter '" + p.name + "' text is " + std::to_string(s->size()) +
                          " characters (at most 100)");
    }
    return out;
}

}  // namespace platform
