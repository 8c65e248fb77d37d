#include "ads/AdsModule.h"

#include <memory>

#include "ads/KpMobileAdImplement.h"
#include "engine/Engine.h"

void startAds(engine::Engine& engine) {
    if (dynamic_cast<KpMobileAdImplement*>(engine.service<IAdController>())) return;
    engine.setService<IAdController>(std::make_shared<KpMobileAdImplement>(engine));
}
