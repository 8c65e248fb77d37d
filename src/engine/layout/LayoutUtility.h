// LayoutUtility: the min / preferred / flexible size of an object along an axis, as a parent
// layout group or a size fitter sees it. Sources, largest wins: a layout group on the object
// (from its children), a label's text, an image's sprite; a LayoutElement value >= 0 overrides.
#pragma once

#include "engine/layout/LayoutTypes.h"

namespace engine {

class GameObject;
class Transform;

struct LayoutSizes {
    float min = 0, preferred = 0, flexible = 0;
};

namespace LayoutUtility {

// All three at once (one look at the object's components).
LayoutSizes sizes(const GameObject& obj, int axis);

float minSize(const GameObject& obj, int axis);
float preferredSize(const GameObject& obj, int axis);  // never below minSize
float flexibleSize(const GameObject& obj, int axis);
// Takes part in its parent's layout: active, a rect transform, not ignoreLayout.
bool participates(const GameObject& obj);

}  // namespace LayoutUtility
}  // namespace engine
