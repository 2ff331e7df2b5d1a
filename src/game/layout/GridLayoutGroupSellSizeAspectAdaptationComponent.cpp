/*
 * Moves the cell size between the authored value sets, which keep it as two numbers, and the grid,
 * which takes it as one pair.
 */
#include "game/layout/GridLayoutGroupSellSizeAspectAdaptationComponent.h"

namespace game {

void GridLayoutGroupSellSizeAspectAdaptationComponent::ReadParametrs(
    ParametrsReader& reader, GridLayoutGroupSellSizeAspectAdaptationComponentParametrs& set) {
    reader.Number("CellSizeX", set.CellSizeX);
    reader.Number("CellSizeY", set.CellSizeY);
}

void GridLayoutGroupSellSizeAspectAdaptationComponent::ApplyParametrs(
    const GridLayoutGroupSellSizeAspectAdaptationComponentParametrs& set) {
    // Both sides are set in a single call, so the grid never holds a new width with an old height.
    Grid().SetCellSize({set.CellSizeX, set.CellSizeY});
}

void GridLayoutGroupSellSizeAspectAdaptationComponent::SaveParametrs(
    GridLayoutGroupSellSizeAspectAdaptationComponentParametrs& set) {
    set.CellSizeX = Grid().CellSize().x;
    set.CellSizeY = Grid().CellSize().y;
}

}  // namespace game
