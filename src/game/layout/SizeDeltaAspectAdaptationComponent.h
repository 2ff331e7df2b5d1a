/*
 * Declares a two-number parameter set and the component that applies it to a rectangle. The
 * component builds on the rectangle variant of the base template and overrides the read, apply and
 * save steps for this set type.
 */
#pragma once

#include "game/layout/BaseComponentParametrs.h"
#include "game/layout/BaseRectAspectAdaptationComponent.h"

namespace game {

struct SizeDeltaAspectAdaptationComponentParametrs : BaseComponentParametrs {
    // Zero is a real value when applied, not a mark for "leave this axis alone".
    float DeltaX = 0;
    float DeltaY = 0;
};

// Sets the size delta of its rectangle by the screen's proportions.
class SizeDeltaAspectAdaptationComponent final
    : public BaseRectAspectAdaptationComponent<SizeDeltaAspectAdaptationComponentParametrs> {
public:
    using BaseRectAspectAdaptationComponent::ApplyParametrs;
    using BaseRectAspectAdaptationComponent::SaveParametrs;

protected:
    void ReadParametrs(ParametrsReader& reader,
                       SizeDeltaAspectAdaptationComponentParametrs& set) override;
    void ApplyParametrs(const SizeDeltaAspectAdaptationComponentParametrs& set) override;
    void SaveParametrs(SizeDeltaAspectAdaptationComponentParametrs& set) override;
};

}  // namespace game
