/*
 * Moves the constraint kind between the authored value sets and the grid on the node, which is
 * reached through the cached accessor of the base.
 */
#include "game/layout/GridLayoutGroupConstraintAspectAdaptationComponent.h"

namespace game {

namespace {
using Constraint = engine::GridLayoutGroup::Constraint;
}  // namespace

void GridLayoutGroupConstraintAspectAdaptationComponent::ReadParametrs(
    ParametrsReader& reader, GridLayoutGroupConstraintAspectAdaptationComponentParametrs& set) {
    // The authored text must be one of these names; the number of columns or rows is not part of
    // this set.
    reader.Enum("Constraint", set.Constraint,
                {{"Flexible", Constraint::Flexible},
                 {"FixedColumnCount", Constraint::FixedColumnCount},
                 {"FixedRowCount", Constraint::FixedRowCount}});
}

void GridLayoutGroupConstraintAspectAdaptationComponent::ApplyParametrs(
    const GridLayoutGroupConstraintAspectAdaptationComponentParametrs& set) {
    // Changes the kind only, so the count that goes with a fixed kind has to be set separately.
    Grid().SetConstraint(set.Constraint);
}

void GridLayoutGroupConstraintAspectAdaptationComponent::SaveParametrs(
    GridLayoutGroupConstraintAspectAdaptationComponentParametrs& set) {
    set.Constraint = Grid().GetConstraint();
}

}  // namespace game
