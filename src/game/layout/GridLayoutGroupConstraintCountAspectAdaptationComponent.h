/*
 * Declares a layout component whose value sets hold one whole number, the constraint count of a
 * grid. It is separate from the choice of constraint, so a node that needs both to vary needs a
 * component for each.
 */
#pragma once

#include "game/layout/BaseComponentParametrs.h"
#include "game/layout/BaseGridLayoutGroupAspectAdaptationComponent.h"

namespace game {

struct GridLayoutGroupConstraintCountAspectAdaptationComponentParametrs : BaseComponentParametrs {
    // A new set starts at two, before its authored fields are read.
    int ConstraintCount = 2;
};

// Sets how many columns or rows its grid fixes by the screen's proportions.
class GridLayoutGroupConstraintCountAspectAdaptationComponent final
    : public BaseGridLayoutGroupAspectAdaptationComponent<
          GridLayoutGroupConstraintCountAspectAdaptationComponentParametrs> {
public:
    using BaseGridLayoutGroupAspectAdaptationComponent::ApplyParametrs;
    using BaseGridLayoutGroupAspectAdaptationComponent::SaveParametrs;

protected:
    void ReadParametrs(
        ParametrsReader& reader,
        GridLayoutGroupConstraintCountAspectAdaptationComponentParametrs& set) override;
    // When the ratio changes, the base calls this only for a Custom set; a Fallback set is
    // followed to another group instead.
    void ApplyParametrs(
        const GridLayoutGroupConstraintCountAspectAdaptationComponentParametrs& set) override;
    void SaveParametrs(
        GridLayoutGroupConstraintCountAspectAdaptationComponentParametrs& set) override;
};

}  // namespace game
