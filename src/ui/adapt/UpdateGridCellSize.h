// UpdateGridCellSize: sizes a catalogue grid's square cells to its width: five columns after
// the margins, between 135 and 230 units, 15 x 12 spacing and 120 units free at the bottom;
// every button of the grid gets the click sound.
#pragma once

#include "engine/Component.h"

class UpdateGridCellSize : public engine::Component {
    PD_COMPONENT(UpdateGridCellSize)
public:
    // The cell side for a grid this wide.
    static float CellSize(float width);
    void Apply();
    void start() override { Apply(); }
};
