// CommunityRewardData: the community milestone table (page likes and group members needed,
// coins paid), one entry per milestone in each list. The remote configuration replaces it
// with the record read from its "community_reward" JSON; missing members keep these defaults.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct CommunityRewardData {
    std::vector<int> listPageLikes{10000, 15000, 20000, 25000, 30000, 40000, 50000};
    std::vector<int> listGroupMembers{6000, 9000, 12000, 15000, 18000, 24000, 30000};
    std::vector<int> listCoinRewards{1000, 1500, 2000, 2500, 3000, 4000, 5000};

    // Milestones usable in all three lists (defined with the community tab).
    size_t count() const;

    std::string toJson() const;
    // An empty text gives the defaults; text that does not parse as an object gives nullopt.
    static std::optional<CommunityRewardData> fromJson(std::string_view text);
};
