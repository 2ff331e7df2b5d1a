/*
 * Carries a node's rotation between an authored set and the node.
 */
#include "game/layout/RotationAspectAdaptationComponent.h"

#include "engine/scene/Node.h"

namespace game {

void RotationAspectAdaptationComponent::ReadParametrs(
    ParametrsReader& reader, RotationAspectAdaptationComponentParametrs& set) {
    reader.Vector("EulerAngles", set.EulerAngles);
}

void RotationAspectAdaptationComponent::ApplyParametrs(
    const RotationAspectAdaptationComponentParametrs& set) {
    // Only z is used: angles of [10, 20, 90] turn the node to 90.
    GetNode().SetLocalRotation(set.EulerAngles.z);
}

void RotationAspectAdaptationComponent::SaveParametrs(
    RotationAspectAdaptationComponentParametrs& set) {
    // Writes x and y as 0, dropping what the set held there.
    set.EulerAngles = {0, 0, GetNode().LocalRotation()};
}

}  // namespace game
