// LayoutGroup: base of the groups that place their active children (grid, horizontal,
// vertical). Children are driven to point anchors at the group's top-left, like the retained UI
// the layouts were made for; inactive children and LayoutElement.ignoreLayout are skipped.
// Settings are public fields; changes are picked up by the next Layout phase (or forceRebuild).
#pragma once

#include <vector>

#include "engine/layout/LayoutController.h"
#include "engine/layout/LayoutTypes.h"

namespace engine {

class GameObject;
class Transform;

class LayoutGroup : public LayoutController {
public:
    Padding padding;
    ChildAlignment childAlignment = ChildAlignment::UpperLeft;

    // Sizes the group asks of its parent / fitter (computed from the children).
    virtual void calculateLayout(int axis) = 0;
    float totalMinSize(int axis) const { return totalMin_[axis]; }
    float totalPreferredSize(int axis) const { return totalPreferred_[axis]; }
    float totalFlexibleSize(int axis) const { return totalFlexible_[axis]; }

    // The children that take part, in sibling order.
    std::vector<GameObject*> layoutChildren() const;

    uint64_t fingerprint() const override;

protected:
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup&) = default;

    // Settings hashed into the fingerprint by subclasses.
    virtual void addSettings(Fingerprint& f) const = 0;
    // Whether the group reads the children's own sizes / preferred sizes along an axis.
    virtual bool readsChildSizes() const { return true; }

    void setTotals(int axis, float min, float preferred, float flexible);
    // Offset from the start edge (left or top) for content of this size along axis.
    float startOffset(int axis, float requiredWithoutPadding) const;
    // pos is from the group's left (axis 0) or top (axis 1) edge.
    static void setChildAlongAxis(Transform& child, int axis, float pos, float size);
    static void setChildAlongAxis(Transform& child, int axis, float pos);

    float totalMin_[2]{}, totalPreferred_[2]{}, totalFlexible_[2]{};
};

}  // namespace engine
