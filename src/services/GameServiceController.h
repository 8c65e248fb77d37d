// GameServiceController: the service layer's entry point, a persistent component of the first
// scene (reached through instance()). When it starts it sets 60 frames a second, takes the
// analytics sender and creates the remote configuration; once that one's dependency check has
// ended (well or not) it initialises KpCommon (switches, connectivity watch), creates the ad
// policy (AdPolicyFactory) and starts the attribution SDK's ad-revenue module. A second copy
// destroys itself.
#pragma once

#include <memory>

#include "engine/Component.h"
#include "services/GameConfigScriptable.h"

class FirebaseEventController;
class IAdController;
class RemoteConfigController;

class GameServiceController : public engine::Component {
    PD_COMPONENT_NOCLONE(GameServiceController)

public:
    ~GameServiceController() override;
    static GameServiceController* instance();

    GameConfigScriptable gameConfig;

    // The ad policy; nullptr until the dependency check has ended.
    IAdController* adsController() const;
    FirebaseEventController* firebaseEvent() const;
    RemoteConfigController* configController() const { return configController_.get(); }
    bool adsCreated() const { return adsCreated_; }

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void OnServicesReady();

    std::shared_ptr<RemoteConfigController> configController_;
    bool adsCreated_ = false;
    bool isDuplicate_ = false;
};

// The "GameService" object with its GameServiceController (and the social bridge's
// "FacebookController" object), marked to survive scene loads.
// A second call while one lives returns the live one. Call it from scene 0's factory before
// the game manager is made.
GameServiceController* createServicePersistentObjects(engine::Engine& engine);
