#pragma once

#include "engine/core/Vector3.h"
#include "game/layout/BaseAspectAdaptationComponent.h"
#include "game/layout/BaseComponentParametrs.h"

namespace engine {
class Node;
}

namespace game {

struct TransformScaleAdaptationComponentParametrs : BaseComponentParametrs {
    engine::Node* Target = nullptr;  // none: its own node
    engine::Vector3 Scale{1, 1, 1};
};

// Scales a node (its target, or its own node) by the screen's proportions.
class TransformScaleAdaptationComponent final
    : public BaseAspectAdaptationComponent<TransformScaleAdaptationComponentParametrs> {
public:
    using BaseAspectAdaptationComponent::ApplyParametrs;
    using BaseAspectAdaptationComponent::SaveParametrs;

protected:
    void ReadParametrs(ParametrsReader& reader,
                       TransformScaleAdaptationComponentParametrs& set) override;
    void ApplyParametrs(const TransformScaleAdaptationComponentParametrs& set) override;
    void SaveParametrs(TransformScaleAdaptationComponentParametrs& set) override;
};

}  // namespace game
