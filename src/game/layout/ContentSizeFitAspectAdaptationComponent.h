/*
 * Declares a layout component whose value sets hold one fit mode for each axis. The base finds the
 * set and passes it to the overrides here, which do the reading, applying and saving.
 */
#pragma once

#include "engine/ui/ContentSizeFitter.h"
#include "game/layout/BaseAspectAdaptationComponent.h"
#include "game/layout/BaseComponentParametrs.h"

namespace game {

// Extends the common group and fallback fields, which the base reads before it calls
// ReadParametrs.
struct ContentSizeFitAspectAdaptationComponentParametrs : BaseComponentParametrs {
    // Each axis has its own mode, so one can follow the content while the other stays
    // Unconstrained.
    engine::ContentSizeFitter::FitMode HorizontalFit =
        engine::ContentSizeFitter::FitMode::Unconstrained;
    engine::ContentSizeFitter::FitMode VerticalFit =
        engine::ContentSizeFitter::FitMode::Unconstrained;
};

// Sets how its content size fitter sizes the rectangle by the screen's proportions.
class ContentSizeFitAspectAdaptationComponent final
    : public BaseAspectAdaptationComponent<ContentSizeFitAspectAdaptationComponentParametrs> {
public:
    using BaseAspectAdaptationComponent::ApplyParametrs;
    using BaseAspectAdaptationComponent::SaveParametrs;

protected:
    void ReadParametrs(ParametrsReader& reader,
                       ContentSizeFitAspectAdaptationComponentParametrs& set) override;
    void ApplyParametrs(const ContentSizeFitAspectAdaptationComponentParametrs& set) override;
    void SaveParametrs(ContentSizeFitAspectAdaptationComponentParametrs& set) override;
};

}  // namespace game
