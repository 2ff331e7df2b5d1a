/*
 * Holds one set's pivot, and the component that reads, applies and saves it.
 */
#pragma once

#include "game/layout/BaseComponentParametrs.h"
#include "game/layout/BaseRectAspectAdaptationComponent.h"

namespace game {

struct PivotAspectAdaptationComponentParametrs : BaseComponentParametrs {
    // Both default to 0.5, which a set keeps for a coordinate it leaves out.
    float X = 0.5f;
    float Y = 0.5f;
};

// Sets the pivot of its rectangle by the screen's proportions.
class PivotAspectAdaptationComponent final
    : public BaseRectAspectAdaptationComponent<PivotAspectAdaptationComponentParametrs> {
public:
    using BaseRectAspectAdaptationComponent::ApplyParametrs;
    using BaseRectAspectAdaptationComponent::SaveParametrs;

protected:
    void ReadParametrs(ParametrsReader& reader,
                       PivotAspectAdaptationComponentParametrs& set) override;
    void ApplyParametrs(const PivotAspectAdaptationComponentParametrs& set) override;
    // Overwrites both coordinates with the rectangle's current pivot, so applying the set
    // afterwards restores that pivot.
    void SaveParametrs(PivotAspectAdaptationComponentParametrs& set) override;
};

}  // namespace game
