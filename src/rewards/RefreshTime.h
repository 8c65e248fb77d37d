// RefreshTime: the "Refresh in: 05h30m" countdowns of the daily popups. The quests and the
// treasure refresh at local midnight, the daily deals and the online reward at the reset hour.
// At the refresh moment itself the countdown reads the whole day (24h00m), never 00h00m.
#pragma once

#include <string>

#include "platform_api/LocalClock.h"

namespace rewards {

inline constexpr const char* TEXT_DEFAULT_REFRESH_IN = "Refresh in:";

// Minutes until the next hour:00 after now, 1..1440 (1440 exactly at hour:00).
int MinutesUntilHour(const platform::LocalDateTime& now, int hour);
// " 05h30m" for a number of minutes.
std::string FormatRefreshTime(int minutes);
// "Refresh in: 05h30m" until midnight / until the reset hour.
std::string RefreshTextToMidnight(const platform::LocalDateTime& now);
std::string RefreshTextToHour(const platform::LocalDateTime& now, int hour);

}  // namespace rewards
