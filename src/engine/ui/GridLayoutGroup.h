#pragma once

#include "engine/core/Vector3.h"
#include "engine/ui/GridLayoutMath.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Lays children out in cells of one size, row by row or column by column from a chosen
// corner; the number of columns or rows can be fixed, or follow the width.
class GridLayoutGroup final : public LayoutGroup {
public:
    using Corner = GridLayoutMath::Corner;
    using Axis = GridLayoutMath::StartAxis;
    using Constraint = GridLayoutMath::Constraint;

    Vector2 CellSize() const { return cellSize; }
    void SetCellSize(Vector2 value) { SetProperty(cellSize, value); }
    Vector2 Spacing() const { return spacing; }
    void SetSpacing(Vector2 value) { SetProperty(spacing, value); }
    Corner StartCorner() const { return startCorner; }
    void SetStartCorner(Corner value) { SetProperty(startCorner, value); }
    Axis StartAxis() const { return startAxis; }
    void SetStartAxis(Axis value) { SetProperty(startAxis, value); }
    Constraint GetConstraint() const { return constraint; }
    void SetConstraint(Constraint value) { SetProperty(constraint, value); }
    int ConstraintCount() const { return constraintCount; }
    void SetConstraintCount(int value) { SetProperty(constraintCount, value < 1 ? 1 : value); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    void BindProperties(PropertyBinder& binder) override;

private:
    GridLayoutMath::Settings Settings() const;

    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;
};

}  // namespace engine
