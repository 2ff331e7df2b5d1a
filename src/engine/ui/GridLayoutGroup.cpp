/*
 * Connects the grid arithmetic in GridLayoutMath to the scene: Settings copies the group's
 * properties into plain numbers, the two Calculate passes report sizes, and the two Set passes
 * write to the children. The order matters: the height is measured from the width the group
 * already has, and cells are placed only in the vertical pass, when both sides are known.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <vector>

#include "engine/scene/PropertyBinder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

GridLayoutMath::Settings GridLayoutGroup::Settings() const {
    GridLayoutMath::Settings s;
    s.cellWidth = cellSize.x;
    s.cellHeight = cellSize.y;
    s.spacingX = spacing.x;
    s.spacingY = spacing.y;
    s.paddingLeft = static_cast<float>(Padding().left);
    s.paddingRight = static_cast<float>(Padding().right);
    s.paddingTop = static_cast<float>(Padding().top);
    s.paddingBottom = static_cast<float>(Padding().bottom);
    s.alignmentX = AlignmentOnAxis(0);
    s.alignmentY = AlignmentOnAxis(1);
    s.startCorner = startCorner;
    s.startAxis = startAxis;
    s.constraint = constraint;
    s.constraintCount = constraintCount;
    return s;
}

void GridLayoutGroup::BindProperties(PropertyBinder& binder) {
    LayoutGroup::BindProperties(binder);
    binder.Value("cellSize", cellSize);
    binder.Value("spacing", spacing);
    binder.Enum("startCorner", startCorner,
                {{"UpperLeft", Corner::UpperLeft},
                 {"UpperRight", Corner::UpperRight},
                 {"LowerLeft", Corner::LowerLeft},
                 {"LowerRight", Corner::LowerRight}});
    binder.Enum("startAxis", startAxis,
                {{"Horizontal", Axis::Horizontal}, {"Vertical", Axis::Vertical}});
    binder.Enum("constraint", constraint,
                {{"Flexible", Constraint::Flexible},
                 {"FixedColumnCount", Constraint::FixedColumnCount},
                 {"FixedRowCount", Constraint::FixedRowCount}});
    binder.Value("constraintCount", constraintCount);
    // Bound data is written straight to the field and skips SetConstraintCount, so the lower limit
    // of 1 is applied again here.
    if (constraintCount < 1) constraintCount = 1;
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const GridLayoutMath::Size width =
        GridLayoutMath::MeasureWidth(Settings(), static_cast<int>(RectChildren().size()));
    // The -1 means no opinion on flexible size: the grid does not ask for a share of leftover
    // space.
    SetLayoutInputForAxis(width.min, width.preferred, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const GridLayoutMath::Size height = GridLayoutMath::MeasureHeight(
        Settings(), static_cast<int>(RectChildren().size()), OwnRect().Size().x);
    SetLayoutInputForAxis(height.min, height.preferred, -1, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
    // Widths only. Positions wait for SetLayoutVertical, because in a flexible grid filled column
    // by column the rows that fit the height decide which column a child lands in.
    for (RectTransform* child : RectChildren()) child->SetSizeDelta(0, cellSize.x);
}

void GridLayoutGroup::SetLayoutVertical() {
    const std::vector<RectTransform*>& children = RectChildren();
    std::vector<GridLayoutMath::Cell> cells(children.size());
    const Vector2 size = OwnRect().Size();
    GridLayoutMath::Place(Settings(), size.x, size.y, cells);
    for (std::size_t i = 0; i < children.size(); ++i) {
        SetChildAlongAxis(*children[i], 0, cells[i].x, cellSize.x);
        SetChildAlongAxis(*children[i], 1, cells[i].y, cellSize.y);
    }
}

}  // namespace engine
