/*
 * Checks the grid arithmetic on plain numbers, without a scene or nodes. One test passes settings,
 * a group size and a sized list of cells to the placing call and compares the positions written
 * into that list; the other compares measured widths and heights. Both draw on the same padded
 * settings and vary the constraint. Positions are offsets from the group's upper left corner, with
 * y growing downwards.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/GridLayoutMath.h"

namespace engine {
namespace {

using Settings = GridLayoutMath::Settings;
using Cell = GridLayoutMath::Cell;

Settings Padded() {
    Settings s;
    s.cellWidth = 100;
    s.cellHeight = 50;
    s.spacingX = 10;
    s.spacingY = 5;
    s.paddingLeft = s.paddingRight = s.paddingTop = s.paddingBottom = 10;
    return s;
}

TEST(GridLayoutMathTest, PlacesCellsAgainstHandComputedPositions) {
    // Columns repeat every 100 + 10 and rows every 50 + 5, so the fifth cell stands in column 0,
    // row 2, at (10, 10 + 2 * 55) = (10, 120).
    Settings twoColumns = Padded();
    twoColumns.constraint = GridLayoutMath::Constraint::FixedColumnCount;
    twoColumns.constraintCount = 2;

    Settings flexibleCentred = Padded();
    // Of the 330 inside the padding, three columns use 320 and a fourth would need 430. Half of
    // the 10 left over moves the first column from 10 to 15; the two rows fill the height exactly.
    flexibleCentred.alignmentX = flexibleCentred.alignmentY = 0.5f;

    Settings columnsFromLowerRight;
    columnsFromLowerRight.cellWidth = 100;
    columnsFromLowerRight.cellHeight = 50;
    columnsFromLowerRight.startCorner = GridLayoutMath::Corner::LowerRight;
    // Cells go up a column first and then one column to the left, so the third cell starts again
    // at the bottom, at (0, 50).
    columnsFromLowerRight.startAxis = GridLayoutMath::StartAxis::Vertical;
    columnsFromLowerRight.constraint = GridLayoutMath::Constraint::FixedRowCount;
    columnsFromLowerRight.constraintCount = 2;

    struct Case {
        const char* name;
        Settings settings;
        float width;
        float height;
        std::vector<Cell> expected;
    };
    const Case cases[] = {
        {"two fixed columns",
         twoColumns,
         230,
         180,
         {{10, 10}, {120, 10}, {10, 65}, {120, 65}, {10, 120}}},
        {"as many columns as fit, centred",
         flexibleCentred,
         350,
         125,
         {{15, 10}, {125, 10}, {235, 10}, {15, 65}, {125, 65}}},
        {"fixed rows, column by column from the lower right",
         columnsFromLowerRight,
         200,
         100,
         {{100, 50}, {100, 0}, {0, 50}}},
    };
    for (const Case& c : cases) {
        std::vector<Cell> cells(c.expected.size());
        GridLayoutMath::Place(c.settings, c.width, c.height, cells);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            EXPECT_FLOAT_EQ(cells[i].x, c.expected[i].x) << c.name << " #" << i;
            EXPECT_FLOAT_EQ(cells[i].y, c.expected[i].y) << c.name << " #" << i;
        }
    }
}

TEST(GridLayoutMathTest, MeasuresByConstraint) {
    struct Case {
        const char* name;
        GridLayoutMath::Constraint constraint;
        int constraintCount;
        int count;
        float width;
        float minWidth, preferredWidth, height;
    };
    // Five cells in two fixed columns need three rows: 20 + 3 * 50 + 2 * 5 = 180. A flexible
    // grid's minimum is one column, 20 + 100 = 120, and that one column is kept even at width 50,
    // where no cell fits.
    const Case cases[] = {
        {"two columns", GridLayoutMath::Constraint::FixedColumnCount, 2, 5, 0, 230, 230, 180},
        {"two rows", GridLayoutMath::Constraint::FixedRowCount, 2, 5, 0, 340, 340, 125},
        {"flexible, three fit", GridLayoutMath::Constraint::Flexible, 0, 5, 350, 120, 340, 125},
        {"flexible, one fits", GridLayoutMath::Constraint::Flexible, 0, 3, 50, 120, 230, 180},
    };
    for (const Case& c : cases) {
        Settings s = Padded();
        s.constraint = c.constraint;
        s.constraintCount = c.constraintCount;
        const GridLayoutMath::Size width = GridLayoutMath::MeasureWidth(s, c.count);
        EXPECT_FLOAT_EQ(width.min, c.minWidth) << c.name;
        EXPECT_FLOAT_EQ(width.preferred, c.preferredWidth) << c.name;
        const GridLayoutMath::Size height = GridLayoutMath::MeasureHeight(s, c.count, c.width);
        EXPECT_FLOAT_EQ(height.preferred, c.height) << c.name;
    }
}

}  // namespace
}  // namespace engine
