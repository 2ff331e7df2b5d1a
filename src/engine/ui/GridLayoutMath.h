#pragma once

#include <span>

namespace engine {

// The arithmetic of a grid layout group: how many columns and rows it needs and where each
// cell goes, kept apart from the scene so that it can be checked against hand-computed numbers.
// Cell positions are measured from the group's top-left corner, x to the right, y downwards.
class GridLayoutMath final {
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class StartAxis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    struct Settings {
        float cellWidth = 100;
        float cellHeight = 100;
        float spacingX = 0;
        float spacingY = 0;
        float paddingLeft = 0;
        float paddingRight = 0;
        float paddingTop = 0;
        float paddingBottom = 0;
        float alignmentX = 0;  // 0 left, 0.5 centre, 1 right
        float alignmentY = 0;  // 0 top, 0.5 middle, 1 bottom
        Corner startCorner = Corner::UpperLeft;
        StartAxis startAxis = StartAxis::Horizontal;
        Constraint constraint = Constraint::Flexible;
        int constraintCount = 2;
    };

    struct Size {
        float min = 0;
        float preferred = 0;
    };

    struct Cell {
        float x = 0;
        float y = 0;
    };

    static Size MeasureWidth(const Settings& settings, int count);
    // Rows depend on how many columns fit, so the height needs the width the group was given.
    static Size MeasureHeight(const Settings& settings, int count, float width);
    // Fills `out` (one per child) for a group of the given size.
    static void Place(const Settings& settings, float width, float height, std::span<Cell> out);

private:
    static int ColumnsThatFit(const Settings& settings, float width);
    static int RowsThatFit(const Settings& settings, float height);
};

}  // namespace engine
