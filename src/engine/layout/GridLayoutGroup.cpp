/*
 * Arranges a group's children as equal cells, one axis at a time. calculateLayout reports the
 * space the grid wants, and applyLayout then sizes and places the children. The order of the
 * passes matters: without a fixed count, the number of rows depends on the group's width, so the
 * width must be settled before the vertical calculation. Cell positions on both axes are set in
 * the vertical apply pass, when width and height are both known.
 */
#include "engine/layout/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/GameObject.h"

namespace engine {

namespace {
// Rounds up, so a part-filled line counts as a whole one: 7 children in lines of 3 give (7 + 2) /
// 3 = 3.
int ceilDiv(int a, int b) { return b <= 0 ? a : (a + b - 1) / b; }
int fitCount(float available, float cell, float spacing) {
    if (cell + spacing <= 0) return INT_MAX;
    // n cells have only n - 1 gaps, so one spacing is added to the available space before
    // dividing: 320 with cells of 100 and gaps of 10 gives 330 / 110 = 3. The 0.001 keeps an exact
    // fit from losing a cell to float rounding, and at least one cell is returned however small
    // the space.
    return std::max(1, static_cast<int>(std::floor((available + spacing + 0.001f) / (cell + spacing))));
}
}  // namespace

void GridLayoutGroup::addSettings(Fingerprint& f) const {
    f.add(cellSize).add(spacing).add(static_cast<int>(startCorner)).add(static_cast<int>(startAxis))
        .add(static_cast<int>(constraint)).add(constraintCount);
}

void GridLayoutGroup::calculateLayout(int axis) {
    const int n = static_cast<int>(layoutChildren().size());
    // Counts below 1 are treated as 1, which also keeps the divisions by it valid.
    const int count = std::max(1, constraintCount);
    if (axis == 0) {
        int minColumns, preferredColumns;
        if (constraint == Constraint::FixedColumnCount) {
            minColumns = preferredColumns = count;
        } else if (constraint == Constraint::FixedRowCount) {
            minColumns = preferredColumns = ceilDiv(n, count);
        } else {
            // With no fixed count the grid can shrink to one column but prefers a roughly square
            // shape: 7 children ask for ceil(2.65) = 3 columns.
            minColumns = 1;
            preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
        }
        // Each column brings a spacing and the last one is taken off again: 3 columns of 100 with
        // spacing 10 need 110 * 3 - 10 = 320, plus padding.
        const float mn = padding.horizontal() + (cellSize.x + spacing.x) * minColumns - spacing.x;
        const float pref = padding.horizontal() + (cellSize.x + spacing.x) * preferredColumns - spacing.x;
        setTotals(0, mn, std::max(mn, pref), 0);
        return;
    }
    int minRows;
    if (constraint == Constraint::FixedColumnCount) {
        minRows = ceilDiv(n, count);
    } else if (constraint == Constraint::FixedRowCount) {
        minRows = count;
    } else {
        // Uses the group's present width, not the preferred columns from the horizontal pass, so
        // the height matches the number of cells that really fit in a row.
        const float width = gameObject()->transform().size().x;
        const int cellCountX = fitCount(width - padding.horizontal(), cellSize.x, spacing.x);
        minRows = ceilDiv(n, cellCountX);
    }
    const float space = padding.vertical() + (cellSize.y + spacing.y) * minRows - spacing.y;
    setTotals(1, space, space, 0);
}

void GridLayoutGroup::applyLayout(int axis) {
    const auto children = layoutChildren();
    const int n = static_cast<int>(children.size());
    if (axis == 0) {
        // Sizes only; positions need both counts and come with the vertical pass.
        for (GameObject* c : children) setChildAlongAxis(c->transform(), 0, 0, cellSize.x);
        return;
    }
    const Vec2 size = gameObject()->transform().size();
    const int count = std::max(1, constraintCount);
    int cellCountX = 1, cellCountY = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cellCountX = count;
        if (n > cellCountX) cellCountY = ceilDiv(n, cellCountX);
    } else if (constraint == Constraint::FixedRowCount) {
        cellCountY = count;
        if (n > cellCountY) cellCountX = ceilDiv(n, cellCountY);
    } else {
        cellCountX = fitCount(size.x - padding.horizontal(), cellSize.x, spacing.x);
        cellCountY = fitCount(size.y - padding.vertical(), cellSize.y, spacing.y);
    }
    // Relies on the order of Corner: odd values are the right-hand corners, and values 2 and 3 the
    // lower ones. Reordering the enum would break both lines.
    const int cornerX = static_cast<int>(startCorner) % 2;
    const int cornerY = static_cast<int>(startCorner) / 2;
    int cellsPerMainAxis, actualX, actualY;
    const int nn = std::max(1, n);
    if (startAxis == Axis::Horizontal) {
        // cellsPerMainAxis decides where a line wraps, while actualX and actualY count the cells
        // in use. With 2 children and 3 fixed columns actualX is 2, so the grid is aligned as two
        // cells wide, with no room kept for the third.
        cellsPerMainAxis = std::max(1, cellCountX);
        actualX = std::clamp(cellCountX, 1, nn);
        actualY = std::clamp(cellCountY, 1, std::max(1, ceilDiv(n, cellsPerMainAxis)));
    } else {
        cellsPerMainAxis = std::max(1, cellCountY);
        actualY = std::clamp(cellCountY, 1, nn);
        actualX = std::clamp(cellCountX, 1, std::max(1, ceilDiv(n, cellsPerMainAxis)));
    }
    // The size of the used cells and the gaps between them, without padding; startOffset turns it
    // into the position of the first cell.
    const float requiredX = actualX * cellSize.x + (actualX - 1) * spacing.x;
    const float requiredY = actualY * cellSize.y + (actualY - 1) * spacing.y;
    const float startX = startOffset(0, requiredX), startY = startOffset(1, requiredY);
    for (int i = 0; i < n; ++i) {
        int px, py;
        if (startAxis == Axis::Horizontal) {
            // With 3 cells per row, child 4 lands in column 4 % 3 = 1 of row 4 / 3 = 1.
            px = i % cellsPerMainAxis;
            py = i / cellsPerMainAxis;
        } else {
            px = i / cellsPerMainAxis;
            py = i % cellsPerMainAxis;
        }
        // Starting from a right or lower corner mirrors the index within the used cells: of 3
        // columns, column 0 becomes 2.
        if (cornerX == 1) px = actualX - 1 - px;
        if (cornerY == 1) py = actualY - 1 - py;
        Transform& t = children[i]->transform();
        setChildAlongAxis(t, 0, startX + (cellSize.x + spacing.x) * px, cellSize.x);
        setChildAlongAxis(t, 1, startY + (cellSize.y + spacing.y) * py, cellSize.y);
    }
}

}  // namespace engine
