/*
 * Declares a one-number parameter set for a font size and the component that reads, applies and
 * saves it through overrides of the base template's steps.
 */
#pragma once

#include "game/layout/BaseAspectAdaptationComponent.h"
#include "game/layout/BaseComponentParametrs.h"

namespace game {

struct TextSizeAspectAdaptationComponentParametrs : BaseComponentParametrs {
    // Sizes are whole numbers; 28 stands until reading or saving replaces it.
    int Size = 28;
};

// Sets the font size of its text by the screen's proportions.
class TextSizeAspectAdaptationComponent final
    : public BaseAspectAdaptationComponent<TextSizeAspectAdaptationComponentParametrs> {
public:
    using BaseAspectAdaptationComponent::ApplyParametrs;
    using BaseAspectAdaptationComponent::SaveParametrs;

protected:
    void ReadParametrs(ParametrsReader& reader,
                       TextSizeAspectAdaptationComponentParametrs& set) override;
    // The using-declarations above keep base overloads of this name reachable despite this
    // override.
    void ApplyParametrs(const TextSizeAspectAdaptationComponentParametrs& set) override;
    void SaveParametrs(TextSizeAspectAdaptationComponentParametrs& set) override;
};

}  // namespace game
