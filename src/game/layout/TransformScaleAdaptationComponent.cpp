/*
 * Applies a parameter set's scale to the target node it names, or to the component's own node if
 * it names none. Saving leaves the set unchanged, so the current scale of the node is not
 * captured.
 */
#include "game/layout/TransformScaleAdaptationComponent.h"

#include "engine/scene/Node.h"

namespace game {

void TransformScaleAdaptationComponent::ReadParametrs(
    ParametrsReader& reader, TransformScaleAdaptationComponentParametrs& set) {
    reader.NodeRef("Target", set.Target);
    reader.Vector("Scale", set.Scale);
}

void TransformScaleAdaptationComponent::ApplyParametrs(
    const TransformScaleAdaptationComponentParametrs& set) {
    engine::Node& node = set.Target != nullptr ? *set.Target : GetNode();
    // Scale.z takes no part; just x and y are passed on.
    node.SetLocalScale({set.Scale.x, set.Scale.y});
}

void TransformScaleAdaptationComponent::SaveParametrs(
    TransformScaleAdaptationComponentParametrs& set) {
    static_cast<void>(set);  // set by hand
}

}  // namespace game
