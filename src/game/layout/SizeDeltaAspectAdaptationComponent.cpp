/*
 * Moves an x and y pair between a parameter set and the size delta of the component's rectangle,
 * in both directions.
 */
#include "game/layout/SizeDeltaAspectAdaptationComponent.h"

namespace game {

void SizeDeltaAspectAdaptationComponent::ReadParametrs(
    ParametrsReader& reader, SizeDeltaAspectAdaptationComponentParametrs& set) {
    reader.Number("DeltaX", set.DeltaX);
    reader.Number("DeltaY", set.DeltaY);
}

void SizeDeltaAspectAdaptationComponent::ApplyParametrs(
    const SizeDeltaAspectAdaptationComponentParametrs& set) {
    // Both axes are written together, so a DeltaY left at its default sets 0 there rather than
    // keeping the rectangle's own y.
    Rect().SetSizeDelta({set.DeltaX, set.DeltaY});
}

void SizeDeltaAspectAdaptationComponent::SaveParametrs(
    SizeDeltaAspectAdaptationComponentParametrs& set) {
    set.DeltaX = Rect().SizeDelta().x;
    set.DeltaY = Rect().SizeDelta().y;
}

}  // namespace game
