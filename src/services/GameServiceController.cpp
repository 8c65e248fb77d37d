/*
 * Brings the service layer up in two stages. start() makes sure an event sender exists and creates
 * the remote configuration, whose callback later runs OnServicesReady() to set up KpCommon, the
 * ads and ad-revenue tracking. One live controller is published through g_instance, and the
 * adsCreated_ flag keeps the second stage from running twice.
 */
#include "services/GameServiceController.h"

#include "ads/IAdController.h"
#include "core/ports/EventSinks.h"
#include "core/ports/RemoteConfig.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "services/AdPolicyFactory.h"
#include "services/AttributionController.h"
#include "services/FacebookController.h"
#include "services/FirebaseEventController.h"
#include "services/KpCommon.h"
#include "services/KPCONST.h"
#include "services/RemoteConfigController.h"

namespace {
// Non-owning pointer, set in awake() and cleared by onDestroy() or the destructor, only when it
// still points at the object going away; a duplicate therefore cannot unregister the live
// controller.
GameServiceController* g_instance = nullptr;
}

GameServiceController::~GameServiceController() {
    if (g_instance == this) g_instance = nullptr;
}

GameServiceController* GameServiceController::instance() { return g_instance; }

// May still be nullptr once adsCreated_ is true, because that flag is also set when no policy
// factory is registered.
IAdController* GameServiceController::adsController() const {
    return adsCreated_ ? engine().service<IAdController>() : nullptr;
}

FirebaseEventController* GameServiceController::firebaseEvent() const {
    return engine().service<FirebaseEventController>();
}

void GameServiceController::awake() {
    if (g_instance && g_instance != this) {
        // Makes start() return early if it still runs on the copy.
        isDuplicate_ = true;
        engine().destroy(gameObject());
        return;
    }
    g_instance = this;
    // The topmost ancestor is the object kept across scene loads, so a controller nested under a
    // parent survives with its whole hierarchy.
    engine::GameObject* root = gameObject();
    while (root->parent()) root = root->parent();
    engine().dontDestroyOnLoad(root);
}

void GameServiceController::start() {
    if (isDuplicate_) return;
    engine().setTargetFrameRate(60);
    // A sender registered beforehand is kept.
    if (!engine().service<FirebaseEventController>()) engine().setService(std::make_shared<FirebaseEventController>());
    // The callback can come after this controller is destroyed; the handle then yields null and
    // the callback does nothing.
    engine::Handle<GameServiceController> self(this);
    configController_ = RemoteConfigController::Create(engine(), gameConfig.remoteConfig, [self] {
        if (auto* s = self.get()) s->OnServicesReady();
    });
    // The game reads the remote values through IRemoteConfig (a test's own values stay).
    auto* current = engine().service<IRemoteConfig>();
    // Only an empty slot or a StandInRemoteConfig is replaced.
    if (!current || dynamic_cast<StandInRemoteConfig*>(current)) engine().setService<IRemoteConfig>(configController_);
}

void GameServiceController::OnServicesReady() {
    if (adsCreated_) return;
    // Set before the work begins, so a repeated notification returns at the check above.
    adsCreated_ = true;
    // The shared service object first: the ad core reads its switches.
    KpCommon::Initialize(engine());
    if (auto* factory = engine().service<AdPolicyFactory>(); factory && factory->create) {
        factory->create(engine());
        LogServiceDebug("ad policy created");
    } else {
        LogServiceDebug("no ad policy factory: no ads, no ad rewards");
    }
    // The cast gives null when the sink is absent or of another type, and the step is skipped.
    if (auto* attribution = dynamic_cast<AttributionController*>(engine().service<IAttributionSink>()))
        attribution->StartAdRevenue();
}

void GameServiceController::onDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

GameServiceController* createServicePersistentObjects(engine::Engine& engine) {
    if (auto* live = GameServiceController::instance()) return live;
    auto holder = engine.createDetached("GameService");
    auto* controller = holder->addComponent<GameServiceController>();
    engine.adopt(std::move(holder));
    // Checked separately from the controller, so an existing social bridge is reused.
    if (!FacebookController::instance()) {
        auto social = engine.createDetached("FacebookController");
        social->addComponent<FacebookController>();
        engine.adopt(std::move(social));
    }
    return controller;
}
