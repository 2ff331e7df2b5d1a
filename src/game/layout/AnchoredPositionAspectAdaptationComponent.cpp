/*
 * Translates between an X and Y pair and the anchored position of a rectangle. Applying replaces
 * both coordinates at once, so a set cannot move one axis and leave the other alone.
 */
#include "game/layout/AnchoredPositionAspectAdaptationComponent.h"

namespace game {

void AnchoredPositionAspectAdaptationComponent::ReadParametrs(
    ParametrsReader& reader, AnchoredPositionAspectAdaptationComponentParametrs& set) {
    reader.Number("X", set.X);
    reader.Number("Y", set.Y);
}

void AnchoredPositionAspectAdaptationComponent::ApplyParametrs(
    const AnchoredPositionAspectAdaptationComponentParametrs& set) {
    Rect().SetAnchoredPosition({set.X, set.Y});
}

void AnchoredPositionAspectAdaptationComponent::SaveParametrs(
    AnchoredPositionAspectAdaptationComponentParametrs& set) {
    set.X = Rect().AnchoredPosition().x;
    set.Y = Rect().AnchoredPosition().y;
}

}  // namespace game
