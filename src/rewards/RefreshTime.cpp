/*
 * Turns the local clock into countdown text: the minutes left until a full hour are worked out
 * first, then formatted and put behind the caption.
 */
#include "rewards/RefreshTime.h"

#include <cstdio>

namespace rewards {

int MinutesUntilHour(const platform::LocalDateTime& now, int hour) {
    if (hour < 0 || hour > 23) hour = 0;
    const int nowMinutes = now.hour * 60 + now.minute;
    // The added 1440 lifts a negative difference: at 23:30 with hour 5, 300 - 1410 = -1110 becomes
    // 330, shown as 05h30m.
    int left = ((hour * 60 - nowMinutes) % 1440 + 1440) % 1440;
    return left == 0 ? 1440 : left;
}

std::string FormatRefreshTime(int minutes) {
    char buf[32];
    std::snprintf(buf, sizeof buf, " %02dh%02dm", minutes / 60, minutes % 60);
    return buf;
}

std::string RefreshTextToMidnight(const platform::LocalDateTime& now) {
    return std::string(TEXT_DEFAULT_REFRESH_IN) + FormatRefreshTime(MinutesUntilHour(now, 0));
}

std::string RefreshTextToHour(const platform::LocalDateTime& now, int hour) {
    return std::string(TEXT_DEFAULT_REFRESH_IN) + FormatRefreshTime(MinutesUntilHour(now, hour));
}

}  // namespace rewards
