/*
 * Carries two scroll-direction flags between a parameter set and the ScrollRect on the component's
 * own node. Reading fills the set from a reader, applying pushes it to the ScrollRect, and saving
 * copies the ScrollRect's current flags back, so apply and save mirror each other.
 */
#include "game/layout/ScrollViewOrientationAspectAdaptationComponent.h"

#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace game {

void ScrollViewOrientationAspectAdaptationComponent::ReadParametrs(
    ParametrsReader& reader, ScrollViewOrientationAspectAdaptationComponentParametrs& set) {
    reader.Flag("Horizontal", set.Horizontal);
    reader.Flag("Vertical", set.Vertical);
}

void ScrollViewOrientationAspectAdaptationComponent::ApplyParametrs(
    const ScrollViewOrientationAspectAdaptationComponentParametrs& set) {
    engine::ScrollRect* scroll = GetNode().GetComponent<engine::ScrollRect>();
    if (scroll == nullptr) return;
    scroll->SetHorizontal(set.Horizontal);
    scroll->SetVertical(set.Vertical);
}

void ScrollViewOrientationAspectAdaptationComponent::SaveParametrs(
    ScrollViewOrientationAspectAdaptationComponentParametrs& set) {
    const engine::ScrollRect* scroll = GetNode().GetComponent<engine::ScrollRect>();
    // Without a ScrollRect the set keeps the values it came with instead of being reset.
    if (scroll == nullptr) return;
    set.Horizontal = scroll->Horizontal();
    set.Vertical = scroll->Vertical();
}

}  // namespace game
