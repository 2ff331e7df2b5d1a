/*
 * Works out grid sizes and cell positions from plain numbers, without touching the scene.
 * MeasureWidth and MeasureHeight turn a child count into columns or rows and then into lengths;
 * Place chooses both counts for the real size, aligns the block of used cells and fills in one
 * position per child. No state is kept between calls, so measuring and placing agree only if they
 * are given the same settings.
 */
#include "engine/ui/GridLayoutMath.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {

namespace {

// Rounds up: 7 children at 3 per line give (7 + 2) / 3 = 3 lines.
int CeilDivide(int count, int per) { return per <= 0 ? 0 : (count + per - 1) / per; }

}  // namespace

int GridLayoutMath::ColumnsThatFit(const Settings& s, float width) {
    const float step = s.cellWidth + s.spacingX;
    if (step <= 0) return INT_MAX;
    // A line of n cells has only n - 1 gaps, so one spacing is added before dividing: width 320,
    // cells of 100 and spacing 10 give 330 / 110 = 3 columns. The 0.001 keeps float rounding from
    // losing a column that fits exactly.
    const float inner = width - s.paddingLeft - s.paddingRight + s.spacingX + 0.001f;
    return std::max(1, static_cast<int>(std::floor(inner / step)));
}

int GridLayoutMath::RowsThatFit(const Settings& s, float height) {
    const float step = s.cellHeight + s.spacingY;
    if (step <= 0) return INT_MAX;
    const float inner = height - s.paddingTop - s.paddingBottom + s.spacingY + 0.001f;
    return std::max(1, static_cast<int>(std::floor(inner / step)));
}

GridLayoutMath::Size GridLayoutMath::MeasureWidth(const Settings& s, int count) {
    int minColumns = 1;
    int preferredColumns = 1;
    const int constraintCount = std::max(1, s.constraintCount);
    switch (s.constraint) {
        case Constraint::FixedColumnCount:
            minColumns = preferredColumns = constraintCount;
            break;
        case Constraint::FixedRowCount:
            minColumns = preferredColumns = CeilDivide(count, constraintCount);
            break;
        case Constraint::Flexible:
            // Aims at a near-square grid: 7 children prefer ceil(2.65) = 3 columns, while the
            // minimum stays at one.
            preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
            break;
    }
    const float padding = s.paddingLeft + s.paddingRight;
    const float step = s.cellWidth + s.spacingX;
    return {padding + step * minColumns - s.spacingX,
            padding + step * preferredColumns - s.spacingX};
}

GridLayoutMath::Size GridLayoutMath::MeasureHeight(const Settings& s, int count, float width) {
    int rows = 1;
    const int constraintCount = std::max(1, s.constraintCount);
    switch (s.constraint) {
        case Constraint::FixedColumnCount:
            rows = CeilDivide(count, constraintCount);
            break;
        case Constraint::FixedRowCount:
            rows = constraintCount;
            break;
        case Constraint::Flexible:
            rows = CeilDivide(count, ColumnsThatFit(s, width));
            break;
    }
    const float height =
        s.paddingTop + s.paddingBottom + (s.cellHeight + s.spacingY) * rows - s.spacingY;
    return {height, height};
}

void GridLayoutMath::Place(const Settings& s, float width, float height, std::span<Cell> out) {
    const int count = static_cast<int>(out.size());
    if (count == 0) return;
    const int constraintCount = std::max(1, s.constraintCount);
    int columns = 1;
    int rows = 1;
    switch (s.constraint) {
        case Constraint::FixedColumnCount:
            columns = constraintCount;
            if (count > columns) rows = CeilDivide(count, columns);
            break;
        case Constraint::FixedRowCount:
            rows = constraintCount;
            if (count > rows) columns = CeilDivide(count, rows);
            break;
        case Constraint::Flexible:
            columns = ColumnsThatFit(s, width);
            rows = RowsThatFit(s, height);
            break;
    }

    const bool rowsFirst = s.startAxis == StartAxis::Horizontal;
    const int perLine = rowsFirst ? columns : rows;
    int usedColumns = 0;
    int usedRows = 0;
    if (rowsFirst) {
        // Columns that hold no child do not count for alignment: 3 children in a grid 5 columns
        // wide use 3, so the block is centred without empty cells.
        usedColumns = std::clamp(columns, 1, count);
        usedRows = std::clamp(rows, 1, CeilDivide(count, perLine));
    } else {
        usedRows = std::clamp(rows, 1, count);
        usedColumns = std::clamp(columns, 1, CeilDivide(count, perLine));
    }

    const float requiredWidth = usedColumns * s.cellWidth + (usedColumns - 1) * s.spacingX;
    const float requiredHeight = usedRows * s.cellHeight + (usedRows - 1) * s.spacingY;
    // Alignment shares out what is left after padding: width 500, padding 20 on both sides and a
    // 320 wide block leave 140, so at 0.5 the block starts at 20 + 70 = 90.
    const float startX =
        s.paddingLeft + (width - requiredWidth - s.paddingLeft - s.paddingRight) * s.alignmentX;
    const float startY =
        s.paddingTop + (height - requiredHeight - s.paddingTop - s.paddingBottom) * s.alignmentY;
    const bool fromRight =
        s.startCorner == Corner::UpperRight || s.startCorner == Corner::LowerRight;
    const bool fromBottom =
        s.startCorner == Corner::LowerLeft || s.startCorner == Corner::LowerRight;

    for (int i = 0; i < count; ++i) {
        int column = rowsFirst ? i % perLine : i / perLine;
        int row = rowsFirst ? i / perLine : i % perLine;
        // Mirrored within the used columns: of 3, child 0 goes to column 2.
        if (fromRight) column = usedColumns - 1 - column;
        if (fromBottom) row = usedRows - 1 - row;
        out[static_cast<std::size_t>(i)] = {startX + (s.cellWidth + s.spacingX) * column,
                                            startY + (s.cellHeight + s.spacingY) * row};
    }
}

}  // namespace engine
