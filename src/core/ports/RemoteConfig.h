// IRemoteConfig: the remote tuning the game reads (tunable values, banner side, ad unlock
// counts, switches, the community table). The service layer registers the real controller
// (services/RemoteConfigController) as the engine service IRemoteConfig; LocalRemoteConfig
// serves the local defaults until then. Values are already checked: screens use them as they are.
#pragma once

#include "core/CommunityRewardData.h"
#include "core/DollConfigValues.h"

class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;
    virtual const DollConfigValues& configValues() const = 0;
    virtual bool isBannerBottom() const = 0;
    // Videos a wardrobe look needs ("unlock_skin_ad_count") and a seasonal look ("halloween_ad_count").
    virtual int unlockSkinAdCount() const { return 2; }
    virtual int halloweenAdCount() const { return 3; }
    // The rate popup's extra condition ("enable_rate_condition").
    virtual bool enableRateCondition() const { return false; }
    // Ads in the catalogue tabs ("enable_tab_ad").
    virtual bool tabAdEnable() const { return false; }
    virtual const CommunityRewardData& communityReward() const {
        static const CommunityRewardData defaults;
        return defaults;
    }
    virtual int currentPageLikeTotal() const { return 10; }
    virtual int currentGroupMemberTotal() const { return 10; }
};

class LocalRemoteConfig : public IRemoteConfig {
public:
    const DollConfigValues& configValues() const override { return values; }
    bool isBannerBottom() const override { return bannerBottom; }

    DollConfigValues values;
    bool bannerBottom = false;
};

// What registerCore installs when nothing else is registered; the service controller replaces
// it with the real remote configuration (one a test registered itself is left alone).
class StandInRemoteConfig : public LocalRemoteConfig {};
