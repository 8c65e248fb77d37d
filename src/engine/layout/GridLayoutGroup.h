// GridLayoutGroup: children as equal cells in rows and columns. cellSize is forced on every
// child. startCorner picks the corner of the first cell, startAxis whether cells fill rows
// (Horizontal) or columns first; the constraint fixes the column or row count.
#pragma once

#include "engine/layout/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
    PD_COMPONENT(GridLayoutGroup)
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    GridLayoutGroup() = default;

    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void calculateLayout(int axis) override;
    void applyLayout(int axis) override;

protected:
    GridLayoutGroup(const GridLayoutGroup&) = default;
    void addSettings(Fingerprint& f) const override;
    bool readsChildSizes() const override { return false; }
};

}  // namespace engine
