// KpCommon: the shared service object of the ad and service layers, a persistent component
// on its own "KpCommon" object. It carries the debug switches (KPCONST, from the
// "CommonSettingsData" asset), the connectivity settings (KpConfig) and the connectivity
// watch: every second it checks, and probes the internet through ConnectionManager every
// IntervalCheckConnection seconds while the last probe worked, every 5 s while it failed. Its
// canvas (layout Services/KpPluginCanvas, KpCanvas) holds the loading cover and the no-video
// toast the ad core shows; the game reaches them as the engine service AdCover (KpCommonCover).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "services/ConnectionManager.h"

namespace engine {
class Engine;
}

struct KpConfig {
    static constexpr float MinIntervalCheckInternetConnection = 5;
    static inline std::vector<std::string> DomainsCheckInternet{"https://example.com/"};
    static inline bool EnableNetworkReachable = false;
    static inline bool EnableInternetConnection = false;
    static inline int IntervalCheckInternetConnection = 30;
    static inline double ProbeTimeoutSeconds = 10;
};

// The "CommonSettingsData" asset (assets/catalogue/CommonSettingsData.json).
struct CommonSettings {
    bool EnableProductBuild = false;
    bool DisableAllDebugMode = false;
    bool DisableAllDebugLog = false;
    bool DisableInGameDebug = false;
    std::string PolicyLink;
    std::string PackageNameIOS;
    std::string CustomNameBuild, CustomPathBuild;
    bool EnableCheckNetworkReachability = true;
    bool EnableCheckInternetConnection = true;
    int IntervalCheckConnection = 30;
    std::vector<std::string> DomainsCheckInternet;  // empty: KpConfig's default
};

class KpCanvas;

class KpCommon : public engine::Component {
    PD_COMPONENT_NOCLONE(KpCommon)

public:
    ~KpCommon() override;
    // The live one, created (persistent object "KpCommon") on first use.
    static KpCommon& Instance(engine::Engine& engine);
    static KpCommon* instance();
    // The shared canvas, building the instance first if needed (nullptr when the layout is missing).
    static KpCanvas* UI(engine::Engine& engine);
    static bool initialized();
    // Once per process: the settings asset, the switches, the connectivity settings.
    static void Initialize(engine::Engine& engine);
    static void LogDebug(const std::string& msg);

    bool IsInternetAvailability() const;
    // Runs the check now (still subject to its interval).
    void ForceCheckInternetConnection();

    CommonSettings commonSettings;
    ConnectionResult connectionResult = ConnectionResult::Working;
    float lastTimeCheckInternetConnection = 0;
    float _tickOne = 0;
    ConnectionManager* connection() const { return connection_.get(); }

    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    void CheckInternet();
    void HandleConnectionResult(ConnectionResult result);

    std::unique_ptr<ConnectionManager> connection_;
    engine::Handle<KpCanvas> ui_;
    bool isDuplicate_ = false;
};
