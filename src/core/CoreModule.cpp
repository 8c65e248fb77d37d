/*
 * Prepares an engine for the game core, then builds the game manager object. registerCore
 * remembers its options, fills the service slots that are still empty and binds the view
 * callbacks. createCorePersistentObjects reads those options later, so registerCore must run first
 * for custom options to count. The manager receives its texts and catalogue looks before it is
 * handed to the engine and possibly started.
 */
#include "core/CoreModule.h"

#include <memory>

#include "core/GameManagerData.h"
#include "core/SavingNotice.h"
#include "core/UserData.h"
#include "core/ports/EventSinks.h"
#include "core/ports/RemoteConfig.h"
#include "core/ports/SoundHub.h"
#include "core/ports/ViewBridge.h"
#include "core/CatalogueLoader.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/layout/RegisterComponent.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/tween/Fillable.h"
#include "platform_api/AndroidRuntime.h"
#include "services/FirebaseEventController.h"

namespace {

template <class Port, class StandIn>
void standIn(engine::Engine& e) {
    // Registered under the Port type, so callers that ask for the interface find it. A service
    // that is already set stays.
    if (!e.service<Port>()) e.setService<Port>(std::make_shared<StandIn>());
}

// The core drives fills, sprites and texts through the UI toolkit's components.
void bindUiViews() {
    // The bridge is a shared instance, and only its empty callbacks are filled, so one installed
    // earlier is kept. An object without the matching component is silently left alone.
    auto& b = ViewBridge::instance();
    if (!b.setFillAmount)
        b.setFillAmount = [](engine::GameObject* o, float v) {
            if (auto* f = o->getComponent<engine::Fillable>()) f->setFillAmount(v);
        };
    if (!b.setSprite)
        b.setSprite = [](engine::GameObject* o, std::string_view s) {
            if (auto* i = o->getComponent<engine::Image>()) i->setSprite(std::string(s));
        };
    if (!b.setText)
        b.setText = [](engine::GameObject* o, std::string_view t) {
            if (auto* l = o->getComponentInChildren<engine::Label>(true)) l->setText(std::string(t));
        };
}

// Carries the options from registerCore to createCorePersistentObjects. There is one copy for the
// whole process, so a later registerCore call replaces it, and before the first call it holds the
// defaults.
CoreOptions& options() {
    static CoreOptions o;
    return o;
}

}  // namespace

void registerCore(engine::Engine& engine, const CoreOptions& opts) {
    options() = opts;
    UserData::setStore(nullptr);  // the engine's preferences
    standIn<IRemoteConfig, StandInRemoteConfig>(engine);
    standIn<ISoundHub, InertSoundHub>(engine);
    standIn<ISocialEventSink, InertSocialEventSink>(engine);
    standIn<IAttributionSink, InertAttributionSink>(engine);
    standIn<platform::AndroidRuntime, platform::NotAndroidRuntime>(engine);
    bindUiViews();
    if (auto* registry = engine.service<engine::ComponentRegistry>()) engine::addRegisteredComponents(*registry);
    // Sends to the engine's AnalyticsService (set by the platform, or later by tests).
    if (!engine.service<FirebaseEventController>()) engine.setService(std::make_shared<FirebaseEventController>());
}

GameManagerData* createCorePersistentObjects(engine::Engine& engine) {
    // With a manager alive, nothing below runs: no resource is read again, and startAtOnce has no
    // effect.
    if (auto* live = GameManagerData::instance()) return live;
    const CoreOptions& o = options();
    auto holder = engine.createDetached("GameManager");
    auto* gm = holder->addComponent<GameManagerData>();
    // Tells the player when progress is not being saved, and keeps the store retrying.
    holder->addComponent<SavingNotice>();
    if (auto* r = &engine.resources(); r) {
        // Asking resolve first means a missing file skips the load and leaves the manager's field
        // as it was. The blocks below follow the same pattern.
        if (r->resolve(o.tipsResource, {".txt"}))
            if (auto text = r->loadText(o.tipsResource)) gm->textListTips = *text;
        if (r->resolve(o.backgroundDefaultResource, {".json"}))
            if (auto text = r->loadText(o.backgroundDefaultResource)) gm->strBackgroundDecoreDefault = *text;
    }
    // The loading overlay's looks and backdrops (silently absent when the catalogue is not there).
    if (engine.resources().resolve("catalogue/PremiumSkin", {".json"}))
        if (auto skin = CatalogueLoader::premiumSkin(engine.resources())) gm->premiumSkin = *skin;
    // The loadingLooks list holds only character ids; select turns them into full records for the
    // manager.
    if (engine.resources().resolve("catalogue/PremiumDolls", {".json"}))
        if (auto dolls = CatalogueLoader::premiumDolls(engine.resources()))
            gm->premiumCharacters = dolls->select(dolls->loadingLooks);
    // The move leaves holder empty, so from here on the object is reached through gm.
    engine.adopt(std::move(holder));
    // Starts the game only if this manager is the live instance once the engine has adopted it.
    if (o.startAtOnce && GameManagerData::instance() == gm) gm->StartGame();
    return gm;
}
