/*
 * Holds one set's four paddings, and the component that reads and applies them; the using lines
 * bring in the base's functions of the same names, which the overrides would otherwise hide.
 */
#pragma once

#include "game/layout/BaseComponentParametrs.h"
#include "game/layout/BaseHorizontalLayoutGroupAspectAdaptationComponent.h"

namespace game {

struct HorizontalLayoutGroupPaddingAspectAdaptationComponentParametrs : BaseComponentParametrs {
    // These are int fields, so the whole-number overload of the reader's Number is chosen; turning
    // one into a float would make it accept fractions.
    int PaddingLeft = 0;
    int PaddingRight = 0;
    int PaddingTop = 0;
    int PaddingBottom = 0;
};

// Sets the padding of its horizontal group by the screen's proportions.
class HorizontalLayoutGroupPaddingAspectAdaptationComponent final
    : public BaseHorizontalLayoutGroupAspectAdaptationComponent<
          HorizontalLayoutGroupPaddingAspectAdaptationComponentParametrs> {
public:
    using BaseHorizontalLayoutGroupAspectAdaptationComponent::ApplyParametrs;
    using BaseHorizontalLayoutGroupAspectAdaptationComponent::SaveParametrs;

protected:
    void ReadParametrs(
        ParametrsReader& reader,
        HorizontalLayoutGroupPaddingAspectAdaptationComponentParametrs& set) override;
    void ApplyParametrs(
        const HorizontalLayoutGroupPaddingAspectAdaptationComponentParametrs& set) override;
    // Leaves the set unchanged: the paddings come from the authored data alone.
    void SaveParametrs(
        HorizontalLayoutGroupPaddingAspectAdaptationComponentParametrs& set) override;
};

}  // namespace game
