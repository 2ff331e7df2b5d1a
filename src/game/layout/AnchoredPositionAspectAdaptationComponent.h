/*
 * Pairs a plain X and Y set with the component that places a rectangle by it. The base is a
 * template over the set type, and the overrides tell it how to read, apply and save this one.
 */
#pragma once

#include "game/layout/BaseComponentParametrs.h"
#include "game/layout/BaseRectAspectAdaptationComponent.h"

namespace game {

// An untouched set means (0, 0), which places the rectangle's pivot at its anchor reference point.
struct AnchoredPositionAspectAdaptationComponentParametrs : BaseComponentParametrs {
    float X = 0;
    float Y = 0;
};

// Sets the anchored position of its rectangle by the screen's proportions.
class AnchoredPositionAspectAdaptationComponent final
    : public BaseRectAspectAdaptationComponent<AnchoredPositionAspectAdaptationComponentParametrs> {
public:
    using BaseRectAspectAdaptationComponent::ApplyParametrs;
    using BaseRectAspectAdaptationComponent::SaveParametrs;

protected:
    void ReadParametrs(ParametrsReader& reader,
                       AnchoredPositionAspectAdaptationComponentParametrs& set) override;
    // Would hide the base's overloads of the same name without the using declaration above.
    void ApplyParametrs(const AnchoredPositionAspectAdaptationComponentParametrs& set) override;
    void SaveParametrs(AnchoredPositionAspectAdaptationComponentParametrs& set) override;
};

}  // namespace game
