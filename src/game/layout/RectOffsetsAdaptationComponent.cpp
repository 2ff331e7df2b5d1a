/*
 * Carries the two offsets of a rectangle between an authored set and the rectangle, in both
 * directions.
 */
#include "game/layout/RectOffsetsAdaptationComponent.h"

namespace game {

void RectOffsetsAdaptationComponent::ReadParametrs(ParametrsReader& reader,
                                                   RectOffsetsAdaptationComponentParametrs& set) {
    // The key is spelled as the field is, OfsseMax; under another spelling the value would stay at
    // (0, 0).
    reader.Vector("OfsseMax", set.OfsseMax);
    reader.Vector("OfsseMin", set.OfsseMin);
}

void RectOffsetsAdaptationComponent::ApplyParametrs(
    const RectOffsetsAdaptationComponentParametrs& set) {
    Rect().SetOffsetMax(set.OfsseMax);
    Rect().SetOffsetMin(set.OfsseMin);
}

void RectOffsetsAdaptationComponent::SaveParametrs(RectOffsetsAdaptationComponentParametrs& set) {
    set.OfsseMax = Rect().OffsetMax();
    set.OfsseMin = Rect().OffsetMin();
}

}  // namespace game
