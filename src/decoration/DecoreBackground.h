// DecoreBackground: the picture under the placed objects, laid out one way wherever a photo
// shows (the scene's canvas, the photo slot's miniature, the photo preview) so each shows the
// same arrangement as the saved picture.
//
// The art covers kArtSize canvas units once, its bottom-left corner kArtOrigin from the placed
// objects' origin (the view): every capture area fits inside (a 1080 x 2340 phone's picture is
// 1560 x 2340 units). Each background is drawn with its catalogue density; its art is made
// kArtSize times that density, so one tile is the whole art. The art image sits inside a
// backdrop (the first child of the captured area, which the capture stretches over the area):
// the backdrop shows the plain colour of a colour background, or a soft fill beyond the art on
// very wide screens.
#pragma once

#include "engine/Math.h"

namespace engine {
class Image;
}
class DecoreCatalogue;

namespace DecoreBackground {

inline constexpr engine::Vec2 kArtSize{1600, 2360};
inline constexpr engine::Vec2 kArtOrigin{-800, -1300};

// Shows background id (0: the plain default when tint is white, else the plain tint) in art,
// placed for a view at viewPosition (in art's parent's units, from its centre) drawn at
// viewScale.
void Show(engine::Image& art, const DecoreCatalogue& catalogue, int id, engine::Color tint,
          engine::Vec2 viewPosition, float viewScale);

}  // namespace DecoreBackground
