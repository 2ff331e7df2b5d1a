/*
 * Translates between a flat set of four numbers and the two anchor points of a rectangle. Saving
 * reads back the same four values that applying writes, so a field added to one has to be added to
 * the other and to the reading.
 */
#include "game/layout/AnchorMinMaxAspectAdaptationComponent.h"

namespace game {

void AnchorMinMaxAspectAdaptationComponent::ReadParametrs(
    ParametrsReader& reader, AnchorMinMaxAspectAdaptationComponentParametrs& set) {
    reader.Number("MinX", set.MinX);
    reader.Number("MinY", set.MinY);
    reader.Number("MaxX", set.MaxX);
    reader.Number("MaxY", set.MaxY);
}

void AnchorMinMaxAspectAdaptationComponent::ApplyParametrs(
    const AnchorMinMaxAspectAdaptationComponentParametrs& set) {
    Rect().SetAnchorMin({set.MinX, set.MinY});
    Rect().SetAnchorMax({set.MaxX, set.MaxY});
}

void AnchorMinMaxAspectAdaptationComponent::SaveParametrs(
    AnchorMinMaxAspectAdaptationComponentParametrs& set) {
    set.MinX = Rect().AnchorMin().x;
    set.MinY = Rect().AnchorMin().y;
    set.MaxX = Rect().AnchorMax().x;
    set.MaxY = Rect().AnchorMax().y;
}

}  // namespace game
