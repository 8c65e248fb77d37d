#include "decoration/DecoreBackground.h"

#include <cmath>

#include "decoration/DecoreCatalogue.h"
#include "decoration/DecoreSceneController.h"
#include "engine/GameObject.h"
#include "engine/render/Image.h"

namespace DecoreBackground {

namespace {
// Beyond the art on very wide screens (a tablet held sideways): a soft paper tone.
const engine::Color kBeyondArt = engine::Color::rgba8(246, 238, 242);
}  // namespace

void Show(engine::Image& art, const DecoreCatalogue& catalogue, int id, engine::Color tint, engine::Vec2 viewPosition,
          float viewScale) {
    const float s = std::fabs(viewScale) > 1e-6f ? std::fabs(viewScale) : 1.0f;
    art.setType(engine::ImageType::Tiled);
    // Drawn at the view's scale: a density of d at scale 1/3 is 3d.
    art.setPixelsPerUnitMultiplier(catalogue.GetBackgroundPixelPerUnit(id) / s);
    const bool plain = id == 0 && !DecoreSceneController::IsWhite(tint);
    if (plain) {
        art.setSprite("");
        art.setColor(tint);
    } else {
        art.setSprite(catalogue.sprite(0, id));
        art.setColor(engine::Color::white());
    }
    auto& t = art.transform();
    t.setRect(true);
    t.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    t.setPivot({0, 0});
    t.setAnchoredPosition(viewPosition + kArtOrigin * s);
    t.setSizeDelta(kArtSize * s);
    if (auto* parent = art.gameObject()->parent())
        if (auto* backdrop = parent->getComponent<engine::Image>()) {
            backdrop->setSprite("");
            backdrop->setColor(plain ? tint : kBeyondArt);
        }
}

}  // namespace DecoreBackground
