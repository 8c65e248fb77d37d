// RemoteValueCheck: what a remote value must be before the game uses it. A number outside its
// range, or a list of the wrong length, falls back to the local default for that value alone;
// each fallback is described in `problems` (the caller logs them).
#pragma once

#include <string>
#include <vector>

#include "core/CommunityRewardData.h"
#include "core/DollConfigValues.h"

namespace remotecheck {

struct IntRange {
    int min, max;
    bool contains(int v) const { return v >= min && v <= max; }
};

constexpr int kPriceCeiling = 1000000;   // coins: prices and rewards stay below this
constexpr int kSecondsCeiling = 86400;   // timings
constexpr int kCountCeiling = 1000;      // ad counts, free counts, levels

// The tuning record with every bad member replaced by its default.
DollConfigValues checked(const DollConfigValues& parsed, std::vector<std::string>& problems);
// The milestone table: three lists of one equal length (1..50), thresholds >= 0, rewards > 0.
// A table that does not hold together falls back whole to the default table.
CommunityRewardData checked(const CommunityRewardData& parsed, std::vector<std::string>& problems);

}  // namespace remotecheck
