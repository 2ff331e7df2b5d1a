/*
 * Shows or hides a referenced node according to a flag in a parameter set, and can read the node's
 * state back into the set. The reference is filled in by BindProperties; while it is null,
 * applying does nothing and saving leaves the set unchanged.
 */
#include "game/layout/SetActiveAspectAdaptationComponent.h"

#include "engine/scene/Node.h"

namespace game {

void SetActiveAspectAdaptationComponent::ReadParametrs(
    ParametrsReader& reader, SetActiveAspectAdaptationComponentParametrs& set) {
    reader.Flag("IsActive", set.IsActive);
}

void SetActiveAspectAdaptationComponent::ApplyParametrs(
    const SetActiveAspectAdaptationComponentParametrs& set) {
    if (gameObjectForTurnOff != nullptr) gameObjectForTurnOff->SetActive(set.IsActive);
}

void SetActiveAspectAdaptationComponent::SaveParametrs(
    SetActiveAspectAdaptationComponentParametrs& set) {
    if (gameObjectForTurnOff != nullptr) set.IsActive = gameObjectForTurnOff->ActiveSelf();
}

void SetActiveAspectAdaptationComponent::BindProperties(engine::PropertyBinder& binder) {
    // Passing the binder on keeps whatever the base class binds; without this call those
    // properties would stay unbound.
    BaseAspectAdaptationComponent::BindProperties(binder);
    binder.Reference("gameObjectForTurnOff", gameObjectForTurnOff);
}

}  // namespace game
