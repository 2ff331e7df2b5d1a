/*
 * Reads, applies and saves the pivot of the component's rectangle.
 */
#include "game/layout/PivotAspectAdaptationComponent.h"

namespace game {

void PivotAspectAdaptationComponent::ReadParametrs(ParametrsReader& reader,
                                                   PivotAspectAdaptationComponentParametrs& set) {
    reader.Number("X", set.X);
    reader.Number("Y", set.Y);
}

void PivotAspectAdaptationComponent::ApplyParametrs(
    const PivotAspectAdaptationComponentParametrs& set) {
    // Both coordinates are set together, so a set with only X at 0 gives the pivot (0, 0.5), not
    // the rectangle's present Y.
    Rect().SetPivot({set.X, set.Y});
}

void PivotAspectAdaptationComponent::SaveParametrs(PivotAspectAdaptationComponentParametrs& set) {
    set.X = Rect().Pivot().x;
    set.Y = Rect().Pivot().y;
}

}  // namespace game
