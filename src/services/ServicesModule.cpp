#include "services/ServicesModule.h"

#include <memory>

#include "engine/Engine.h"
#include "services/AttributionController.h"
#include "services/FacebookController.h"

void registerServices(engine::Engine& engine) {
    if (!engine.service<IAttributionSink>())
        engine.setService<IAttributionSink>(
            std::make_shared<AttributionController>(engine.serviceShared<platform::AttributionService>()));
    if (!engine.service<ISocialEventSink>()) engine.setService<ISocialEventSink>(std::make_shared<SocialEventBridge>());
}
