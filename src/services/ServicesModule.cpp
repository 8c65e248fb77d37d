#include "services/ServicesModule.h"

#include <memory>

#include "engine/Engine.h"
#include "services/AttributionController.h"

void registerServices(engine::Engine& engine) {
    if (!engine.service<IAttributionSink>())
        engine.setService<IAttributionSink>(
            std::make_shared<AttributionController>(engine.serviceShared<platform::AttributionService>()));
}
