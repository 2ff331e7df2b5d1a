#pragma once

#include "engine/scene/Node.h"
#include "game/layout/BaseAspectAdaptationComponent.h"
#include "game/layout/BaseComponentParametrs.h"

namespace game {

struct ScreenScalerMatchAspectAdaptationComponentParametrs : BaseComponentParametrs {
    float Match = 0.5f;
};

// Sets how its canvas scaler blends width and height by the screen's proportions: a wide
// screen keeps the height, a tall one the width.
class ScreenScalerMatchAspectAdaptationComponent final
    : public BaseAspectAdaptationComponent<ScreenScalerMatchAspectAdaptationComponentParametrs> {
public:
    using BaseAspectAdaptationComponent::ApplyParametrs;
    using BaseAspectAdaptationComponent::SaveParametrs;

protected:
    void ReadParametrs(ParametrsReader& reader,
                       ScreenScalerMatchAspectAdaptationComponentParametrs& set) override;
    void ApplyParametrs(const ScreenScalerMatchAspectAdaptationComponentParametrs& set) override;
    void SaveParametrs(ScreenScalerMatchAspectAdaptationComponentParametrs& set) override;
};

}  // namespace game
