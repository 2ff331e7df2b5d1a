/*
 * Carries the match value between an authored set and the canvas scaler on the component's own
 * node.
 */
#include "game/layout/ScreenScalerMatchAspectAdaptationComponent.h"

#include "engine/ui/CanvasScaler.h"

namespace game {

void ScreenScalerMatchAspectAdaptationComponent::ReadParametrs(
    ParametrsReader& reader, ScreenScalerMatchAspectAdaptationComponentParametrs& set) {
    reader.Number("Match", set.Match);
}

void ScreenScalerMatchAspectAdaptationComponent::ApplyParametrs(
    const ScreenScalerMatchAspectAdaptationComponentParametrs& set) {
    // The scaler is looked up at each apply, and a node without one is left as it is.
    if (engine::CanvasScaler* scaler = GetNode().GetComponent<engine::CanvasScaler>())
        scaler->SetMatchWidthOrHeight(set.Match);
}

void ScreenScalerMatchAspectAdaptationComponent::SaveParametrs(
    ScreenScalerMatchAspectAdaptationComponentParametrs& set) {
    // Without a scaler the set keeps the value it had.
    if (const engine::CanvasScaler* scaler = GetNode().GetComponent<engine::CanvasScaler>())
        set.Match = scaler->MatchWidthOrHeight();
}

}  // namespace game
