/*
 * Fills the engine's attribution, ad-cover and social-event services, each only while its slot is
 * still empty, so an implementation registered earlier stays in place and a repeated call changes
 * nothing.
 */
#include "services/ServicesModule.h"

#include <memory>

#include "engine/Engine.h"
#include "services/AttributionController.h"
#include "services/FacebookController.h"
#include "services/KpCommonCover.h"

void registerServices(engine::Engine& engine) {
    if (!engine.service<IAttributionSink>())
        engine.setService<IAttributionSink>(
            std::make_shared<AttributionController>(engine.serviceShared<platform::AttributionService>()));
    // The ad core's loading cover and no-video toast live on KpCommon's canvas.
    if (!engine.service<AdCover>()) engine.setService<AdCover>(std::make_shared<KpCommonCover>(engine));
    if (!engine.service<ISocialEventSink>()) engine.setService<ISocialEventSink>(std::make_shared<SocialEventBridge>());
}
