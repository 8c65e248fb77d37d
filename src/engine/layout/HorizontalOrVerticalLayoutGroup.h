// HorizontalOrVerticalLayoutGroup: a row or a column of children with spacing. With
// childControl* the group sets the children's sizes from their min / preferred / flexible
// sizes; with childForceExpand* spare space is shared out as if each child were flexible.
#pragma once

#include "engine/layout/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = false, childControlHeight = false;
    bool childForceExpandWidth = true, childForceExpandHeight = true;
    bool reverseArrangement = false;

protected:
    HorizontalOrVerticalLayoutGroup() = default;
    HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup&) = default;

    void calcAlongAxis(int axis, bool isVertical);
    void setChildrenAlongAxis(int axis, bool isVertical);
    void addSettings(Fingerprint& f) const override;
    bool controlsSize(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
    bool forceExpands(int axis) const { return axis == 0 ? childForceExpandWidth : childForceExpandHeight; }
    void childSizes(const GameObject& child, int axis, float& min, float& preferred, float& flexible) const;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    PD_COMPONENT(HorizontalLayoutGroup)
public:
    HorizontalLayoutGroup() = default;
    void calculateLayout(int axis) override { calcAlongAxis(axis, false); }
    void applyLayout(int axis) override { setChildrenAlongAxis(axis, false); }

protected:
    HorizontalLayoutGroup(const HorizontalLayoutGroup&) = default;
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    PD_COMPONENT(VerticalLayoutGroup)
public:
    VerticalLayoutGroup() = default;
    void calculateLayout(int axis) override { calcAlongAxis(axis, true); }
    void applyLayout(int axis) override { setChildrenAlongAxis(axis, true); }

protected:
    VerticalLayoutGroup(const VerticalLayoutGroup&) = default;
};

}  // namespace engine
