/*
 * Fits a grid's square cells to the object's width and hands its buttons to the sound service.
 */
#include "ui/adapt/UpdateGridCellSize.h"

#include <algorithm>

#include "core/DollConst.h"
#include "core/ports/SoundHub.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/layout/GridLayoutGroup.h"
#include "engine/layout/RegisterComponent.h"

float UpdateGridCellSize::CellSize(float width) {
    // With five columns a width of 1000 gives 918 / 5 = 183.6; 600 gives 103.6, which the clamp
    // raises to 135, and 1600 gives 303.6, lowered to 230.
    const float cell = (width - 22 - 60) / float(DollConst::ITEM_CELL_COLUMN_COUNT);
    return std::clamp(cell, float(DollConst::ITEM_CELL_MIN_WIDTH), float(DollConst::ITEM_CELL_MAX_WIDTH));
}

void UpdateGridCellSize::Apply() {
    if (auto* grid = gameObject()->getComponent<engine::GridLayoutGroup>()) {
        grid->padding.bottom = 120;
        const float side = CellSize(transform().size().x);
        grid->cellSize = {side, side};
        grid->spacing = {15, 12};
    }
    // Stands outside the grid check, so the buttons are handled even without a GridLayoutGroup.
    if (auto* sound = engine().service<ISoundHub>()) sound->AddSoundForButtons(*gameObject());
}

PD_REGISTER_COMPONENT(UpdateGridCellSize) { bind.handler("Apply", &UpdateGridCellSize::Apply); }
