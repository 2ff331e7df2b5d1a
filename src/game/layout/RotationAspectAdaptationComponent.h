/*
 * Holds one set's angles, and the component that turns its node by them and can save the rotation
 * back.
 */
#pragma once

#include "engine/core/Vector3.h"
#include "game/layout/BaseAspectAdaptationComponent.h"
#include "game/layout/BaseComponentParametrs.h"

namespace game {

struct RotationAspectAdaptationComponentParametrs : BaseComponentParametrs {
    // Authored as three numbers, though x and y have no effect when applied; an absent field means
    // a rotation of 0.
    engine::Vector3 EulerAngles{0, 0, 0};
};

// Turns its node by the screen's proportions (the UI turns about the z axis only).
class RotationAspectAdaptationComponent final
    : public BaseAspectAdaptationComponent<RotationAspectAdaptationComponentParametrs> {
public:
    using BaseAspectAdaptationComponent::ApplyParametrs;
    using BaseAspectAdaptationComponent::SaveParametrs;

protected:
    void ReadParametrs(ParametrsReader& reader,
                       RotationAspectAdaptationComponentParametrs& set) override;
    void ApplyParametrs(const RotationAspectAdaptationComponentParametrs& set) override;
    // Replaces all three angles, not just z.
    void SaveParametrs(RotationAspectAdaptationComponentParametrs& set) override;
};

}  // namespace game
