/*
 * Moves the constraint count between the authored value sets and the grid on the node.
 */
#include "game/layout/GridLayoutGroupConstraintCountAspectAdaptationComponent.h"

namespace game {

void GridLayoutGroupConstraintCountAspectAdaptationComponent::ReadParametrs(
    ParametrsReader& reader,
    GridLayoutGroupConstraintCountAspectAdaptationComponentParametrs& set) {
    reader.Number("ConstraintCount", set.ConstraintCount);
}

void GridLayoutGroupConstraintCountAspectAdaptationComponent::ApplyParametrs(
    const GridLayoutGroupConstraintCountAspectAdaptationComponentParametrs& set) {
    // Leaves the kind of constraint alone: a count of 3 means three columns under FixedColumnCount
    // and three rows under FixedRowCount.
    Grid().SetConstraintCount(set.ConstraintCount);
}

void GridLayoutGroupConstraintCountAspectAdaptationComponent::SaveParametrs(
    GridLayoutGroupConstraintCountAspectAdaptationComponentParametrs& set) {
    set.ConstraintCount = Grid().ConstraintCount();
}

}  // namespace game
