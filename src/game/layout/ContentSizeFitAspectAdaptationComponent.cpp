/*
 * Moves the horizontal and vertical fit modes between the authored value sets and the content size
 * fitter on the node. Both axes share one table of mode names for reading, and applying and saving
 * mirror each other.
 */
#include "game/layout/ContentSizeFitAspectAdaptationComponent.h"

#include "engine/scene/Node.h"

namespace game {

namespace {
using FitMode = engine::ContentSizeFitter::FitMode;
// The names accepted in the authored data, matched to the engine's modes; a mode missing here
// could not be written in a set.
const std::initializer_list<std::pair<std::string_view, FitMode>> FitModes{
    {"Unconstrained", FitMode::Unconstrained},
    {"MinSize", FitMode::MinSize},
    {"PreferredSize", FitMode::PreferredSize}};
}  // namespace

void ContentSizeFitAspectAdaptationComponent::ReadParametrs(
    ParametrsReader& reader, ContentSizeFitAspectAdaptationComponentParametrs& set) {
    reader.Enum("HorizontalFit", set.HorizontalFit, FitModes);
    reader.Enum("VerticalFit", set.VerticalFit, FitModes);
}

void ContentSizeFitAspectAdaptationComponent::ApplyParametrs(
    const ContentSizeFitAspectAdaptationComponentParametrs& set) {
    engine::ContentSizeFitter* fitter = GetNode().GetComponent<engine::ContentSizeFitter>();
    // No fitter is reported while binding, so a node without one is simply left unchanged.
    if (fitter == nullptr) return;
    fitter->SetHorizontalFit(set.HorizontalFit);
    fitter->SetVerticalFit(set.VerticalFit);
}

void ContentSizeFitAspectAdaptationComponent::SaveParametrs(
    ContentSizeFitAspectAdaptationComponentParametrs& set) {
    const engine::ContentSizeFitter* fitter = GetNode().GetComponent<engine::ContentSizeFitter>();
    // The set keeps the modes it already had when there is no fitter to copy from.
    if (fitter == nullptr) return;
    set.HorizontalFit = fitter->HorizontalFit();
    set.VerticalFit = fitter->VerticalFit();
}

}  // namespace game
