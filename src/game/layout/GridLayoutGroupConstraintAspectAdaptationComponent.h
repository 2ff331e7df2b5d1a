/*
 * Declares a layout component whose value sets hold the kind of constraint for a grid. The grid
 * base checks for the grid while binding and caches it, and the base above that chooses which set
 * reaches ApplyParametrs.
 */
#pragma once

#include "game/layout/BaseComponentParametrs.h"
#include "game/layout/BaseGridLayoutGroupAspectAdaptationComponent.h"

namespace game {

struct GridLayoutGroupConstraintAspectAdaptationComponentParametrs : BaseComponentParametrs {
    // Flexible is the starting value of a new set, before its authored fields are read.
    engine::GridLayoutGroup::Constraint Constraint = engine::GridLayoutGroup::Constraint::Flexible;
};

// Sets whether its grid fixes its columns, its rows or neither by the screen's proportions.
class GridLayoutGroupConstraintAspectAdaptationComponent final
    : public BaseGridLayoutGroupAspectAdaptationComponent<
          GridLayoutGroupConstraintAspectAdaptationComponentParametrs> {
public:
    using BaseGridLayoutGroupAspectAdaptationComponent::ApplyParametrs;
    using BaseGridLayoutGroupAspectAdaptationComponent::SaveParametrs;

protected:
    void ReadParametrs(ParametrsReader& reader,
                       GridLayoutGroupConstraintAspectAdaptationComponentParametrs& set) override;
    void ApplyParametrs(
        const GridLayoutGroupConstraintAspectAdaptationComponentParametrs& set) override;
    // Overwrites only the constraint, so the set keeps its group name, type and fallback.
    void SaveParametrs(GridLayoutGroupConstraintAspectAdaptationComponentParametrs& set) override;
};

}  // namespace game
