// RemoteConfigController: starts the app services (dependency check), fetches the remote
// configuration once per launch with a cache age of zero, activates it and spreads the values
// over the game: its own fields, the RemoteConfigData record, static tuning values, player
// preferences and the DollConfigValues record. Registered as the engine service IRemoteConfig.
//
// Order of a launch:
//   Create()   decides a new player's tutorial index from what is stored, applies the cached
//              strings of the last successful fetch (so a slow or hanging fetch never leaves
//              the game on bare defaults), then asks for the dependency check.
//   check ends available: fetch, isInitialized, first-launch work (next main-thread turn);
//              otherwise: error logged, cache applied again, first-launch work as well.
//              Either way initCallback runs (the bootstrap starts ads there), not waiting for
//              the fetch.
//   fetch ends success: activate, apply the fetched values (each cached as a string one turn
//              later), "remote_config_load_success"; throttled / error: cache applied,
//              "remote_config_load_failed" with "Throttled" / "Error"; any other failure or
//              still pending: cache applied. Then the messaging subscription.
// Every remote value is checked (ranges, list lengths) before use; a bad one falls back to
// its default for that key alone and is logged. Main thread only; the platform's completions
// come back through the engine's main-thread dispatcher.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/CommunityRewardData.h"
#include "core/DollConfigValues.h"
#include "core/ports/RemoteConfig.h"
#include "services/GameConfigScriptable.h"

namespace engine {
class Engine;
}
namespace platform {
class RemoteConfigService;
class MessagingService;
}  // namespace platform
class FirebaseEventController;

class RemoteConfigController : public IRemoteConfig, public std::enable_shared_from_this<RemoteConfigController> {
public:
    // Builds the controller and starts the service (see above). The platform's remote
    // configuration and messaging are the engine services platform::RemoteConfigService and
    // platform::MessagingService; without the first the dependency check fails.
    static std::shared_ptr<RemoteConfigController> Create(engine::Engine& engine, RemoteConfigData configData,
                                                          std::function<void()> initCallback);

    // --- applied values ---------------------------------------------------------------
    DollConfigValues configValues_;
    bool isBannerBottom_ = false;
    bool isBannerAdaptive = true;
    bool isEnableLocalize = false;
    bool isInitialized = false;
    int currentPageLikeTotal_ = 10;
    int currentGroupMemberTotal_ = 10;
    CommunityRewardData communityReward_;
    RemoteConfigData remoteConfigData;
    int unlockSkinAdCount_ = 2;
    int halloweenAdCount_ = 3;
    bool enableRateCondition_ = false;
    FirebaseEventController* firebaseEvent = nullptr;

    // IRemoteConfig
    const DollConfigValues& configValues() const override { return configValues_; }
    bool isBannerBottom() const override { return isBannerBottom_; }
    int unlockSkinAdCount() const override { return unlockSkinAdCount_; }
    int halloweenAdCount() const override { return halloweenAdCount_; }
    bool enableRateCondition() const override { return enableRateCondition_; }
    bool tabAdEnable() const override { return remoteConfigData.tabAdEnable; }
    const CommunityRewardData& communityReward() const override { return communityReward_; }
    int currentPageLikeTotal() const override { return currentPageLikeTotal_; }
    int currentGroupMemberTotal() const override { return currentGroupMemberTotal_; }

    void FetchDataAsync();
    // Applies every key; isSuccess reads the fetched values, otherwise the cached strings.
    void UpdateData(bool isSuccess = true);
    // Success: the remote value (cached as a string on the next main-thread turn); a key the
    // server did not send, or a failure: the cached string, else defaultValue.
    std::string GetConfigValue(bool isSuccess, const std::string& key, const std::string& defaultValue);
    // Calls onComplete with the value when the text is a decimal integer; nothing otherwise.
    void TryParseIntData(bool isSuccess, const std::string& keyConfig, const std::string& defaultData,
                         const std::function<void(int)>& onComplete);
    void TryParseFloatData(bool isSuccess, const std::string& keyConfig, const std::string& defaultData,
                           const std::function<void(float)>& onComplete);

    // How many times the table was applied, and from what (for tests and the driver).
    int appliedCount() const { return appliedCount_; }
    bool lastApplyWasSuccess() const { return lastApplySuccess_; }
    bool initCallbackDone() const { return initCallbackDone_; }

    RemoteConfigController(engine::Engine& engine, RemoteConfigData configData, std::function<void()> initCallback);

private:
    void Start();
    void DecideFirstTutorial();
    void OnDependencyChecked(const std::string& status);
    void OnFetchCompleted();
    void FirstLaunchCheck();
    void SubscribeMessaging();
    void InvokeInitCallback();
    // A ranged integer key: the value in range or the default (logged); false when not an integer.
    void ApplyInt(bool isSuccess, const std::string& key, const std::string& def, int min, int max,
                  const std::function<void(int)>& target);
    void ApplyFlag(bool isSuccess, const std::string& key, const std::string& def, const std::function<void(bool)>& target);
    // Posts to the main thread, dropped when the controller is gone.
    void Post(std::function<void(RemoteConfigController&)> action);

    engine::Engine& engine_;
    std::function<void()> initCallback_;
    std::shared_ptr<platform::RemoteConfigService> service_;
    bool initCallbackDone_ = false;
    bool startupApply_ = false;
    bool firstLaunchChecked_ = false;
    bool messagingSubscribed_ = false;
    int appliedCount_ = 0;
    bool lastApplySuccess_ = false;
};
