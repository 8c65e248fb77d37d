// LayoutElement: overrides the sizes a layout group reads for this object. A negative value
// means "not set" (the content decides: a label's text, an image's sprite, a nested group).
// ignoreLayout takes the object out of its parent group entirely.
#pragma once

#include "engine/Component.h"

namespace engine {

class LayoutElement : public Component {
    PD_COMPONENT(LayoutElement)
public:
    LayoutElement() = default;
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;

    float minSize(int axis) const { return axis == 0 ? minWidth : minHeight; }
    float preferredSize(int axis) const { return axis == 0 ? preferredWidth : preferredHeight; }
    float flexibleSize(int axis) const { return axis == 0 ? flexibleWidth : flexibleHeight; }

protected:
    LayoutElement(const LayoutElement&) = default;
};

}  // namespace engine
