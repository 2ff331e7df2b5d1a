/*
 * Reads four padding values and applies them to the horizontal layout group together.
 */
#include "game/layout/HorizontalLayoutGroupPaddingAspectAdaptationComponent.h"

namespace game {

void HorizontalLayoutGroupPaddingAspectAdaptationComponent::ReadParametrs(
    ParametrsReader& reader, HorizontalLayoutGroupPaddingAspectAdaptationComponentParametrs& set) {
    // Whole numbers only: 12 is taken, while 12.5 is reported and leaves the 0 in place.
    reader.Number("PaddingLeft", set.PaddingLeft);
    reader.Number("PaddingRight", set.PaddingRight);
    reader.Number("PaddingTop", set.PaddingTop);
    reader.Number("PaddingBottom", set.PaddingBottom);
}

void HorizontalLayoutGroupPaddingAspectAdaptationComponent::ApplyParametrs(
    const HorizontalLayoutGroupPaddingAspectAdaptationComponentParametrs& set) {
    // All four sides go in one call, so a side the set omits becomes 0 instead of keeping the
    // group's present padding.
    Group().SetPadding({.left = set.PaddingLeft,
                        .right = set.PaddingRight,
                        .top = set.PaddingTop,
                        .bottom = set.PaddingBottom});
}

void HorizontalLayoutGroupPaddingAspectAdaptationComponent::SaveParametrs(
    HorizontalLayoutGroupPaddingAspectAdaptationComponentParametrs& set) {
    static_cast<void>(set);  // set by hand
}

}  // namespace game
