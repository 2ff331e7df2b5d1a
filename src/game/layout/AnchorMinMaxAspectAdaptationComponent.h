/*
 * Pairs a plain set of anchor values with the component that uses it. The base is a template over
 * the set type, and the overrides supply what is particular to this set: how to read, apply and
 * save it.
 */
#pragma once

#include "game/layout/BaseComponentParametrs.h"
#include "game/layout/BaseRectAspectAdaptationComponent.h"

namespace game {

// By default the anchors sit at opposite corners of the parent, (0, 0) and (1, 1), so an untouched
// set stretches with it.
struct AnchorMinMaxAspectAdaptationComponentParametrs : BaseComponentParametrs {
    float MinX = 0;
    float MinY = 0;
    float MaxX = 1;
    float MaxY = 1;
};

// Sets the anchors of its rectangle by the screen's proportions.
class AnchorMinMaxAspectAdaptationComponent final
    : public BaseRectAspectAdaptationComponent<AnchorMinMaxAspectAdaptationComponentParametrs> {
public:
    using BaseRectAspectAdaptationComponent::ApplyParametrs;
    using BaseRectAspectAdaptationComponent::SaveParametrs;

protected:
    void ReadParametrs(ParametrsReader& reader,
                       AnchorMinMaxAspectAdaptationComponentParametrs& set) override;
    // Would hide the base's overloads of the same name without the using declaration above.
    void ApplyParametrs(const AnchorMinMaxAspectAdaptationComponentParametrs& set) override;
    void SaveParametrs(AnchorMinMaxAspectAdaptationComponentParametrs& set) override;
};

}  // namespace game
