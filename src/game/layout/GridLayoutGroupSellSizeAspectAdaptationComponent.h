/*
 * Declares a layout component whose value sets hold the width and height of a grid's cells. The
 * grid base supplies the grid, and the shared base selects a set by ratio or by group name.
 */
#pragma once

#include "game/layout/BaseComponentParametrs.h"
#include "game/layout/BaseGridLayoutGroupAspectAdaptationComponent.h"

namespace game {

struct GridLayoutGroupSellSizeAspectAdaptationComponentParametrs : BaseComponentParametrs {
    // Width and height are separate fields because each is read under its own name; a new set
    // starts as a square of 100 by 100.
    float CellSizeX = 100;
    float CellSizeY = 100;
};

// Sets the cell size of its grid by the screen's proportions.
class GridLayoutGroupSellSizeAspectAdaptationComponent final
    : public BaseGridLayoutGroupAspectAdaptationComponent<
          GridLayoutGroupSellSizeAspectAdaptationComponentParametrs> {
public:
    using BaseGridLayoutGroupAspectAdaptationComponent::ApplyParametrs;
    using BaseGridLayoutGroupAspectAdaptationComponent::SaveParametrs;

protected:
    void ReadParametrs(ParametrsReader& reader,
                       GridLayoutGroupSellSizeAspectAdaptationComponentParametrs& set) override;
    void ApplyParametrs(
        const GridLayoutGroupSellSizeAspectAdaptationComponentParametrs& set) override;
    void SaveParametrs(GridLayoutGroupSellSizeAspectAdaptationComponentParametrs& set) override;
};

}  // namespace game
