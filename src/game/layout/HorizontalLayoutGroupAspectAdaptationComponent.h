/*
 * Holds one set's alignment and spacing, and the component that reads and applies them; the using
 * lines make the base's functions of the same names public, which the overrides below would
 * otherwise hide.
 */
#pragma once

#include "engine/ui/Alignment.h"
#include "game/layout/BaseComponentParametrs.h"
#include "game/layout/BaseHorizontalLayoutGroupAspectAdaptationComponent.h"

namespace game {

struct HorizontalLayoutGroupAspectAdaptationComponentParametrs : BaseComponentParametrs {
    engine::Alignment ChildAlignment = engine::Alignment::UpperLeft;
    // May be fractional. The reader writes it only when the field is a number, so a set without it
    // applies 0.
    float Spacing = 0;
};

// Sets the child alignment and spacing of its horizontal group by the screen's proportions.
class HorizontalLayoutGroupAspectAdaptationComponent final
    : public BaseHorizontalLayoutGroupAspectAdaptationComponent<
          HorizontalLayoutGroupAspectAdaptationComponentParametrs> {
public:
    using BaseHorizontalLayoutGroupAspectAdaptationComponent::ApplyParametrs;
    using BaseHorizontalLayoutGroupAspectAdaptationComponent::SaveParametrs;

protected:
    void ReadParametrs(ParametrsReader& reader,
                       HorizontalLayoutGroupAspectAdaptationComponentParametrs& set) override;
    void ApplyParametrs(
        const HorizontalLayoutGroupAspectAdaptationComponentParametrs& set) override;
    // Copies nothing back, so the group's current look never reaches the set.
    void SaveParametrs(HorizontalLayoutGroupAspectAdaptationComponentParametrs& set) override;
};

}  // namespace game
