/*
 * Declares a set of two scroll flags and the component whose overrides read, apply and save it.
 * The base template is instantiated with that set type, so the overrides receive it directly and
 * need no casts.
 */
#pragma once

#include "game/layout/BaseAspectAdaptationComponent.h"
#include "game/layout/BaseComponentParametrs.h"

namespace game {

struct ScrollViewOrientationAspectAdaptationComponentParametrs : BaseComponentParametrs {
    // An untouched set allows vertical scrolling only.
    bool Horizontal = false;
    bool Vertical = true;
};

// Sets which ways its scroll view scrolls by the screen's proportions.
class ScrollViewOrientationAspectAdaptationComponent final
    : public BaseAspectAdaptationComponent<
          ScrollViewOrientationAspectAdaptationComponentParametrs> {
public:
    using BaseAspectAdaptationComponent::ApplyParametrs;
    using BaseAspectAdaptationComponent::SaveParametrs;

protected:
    void ReadParametrs(ParametrsReader& reader,
                       ScrollViewOrientationAspectAdaptationComponentParametrs& set) override;
    // Declaring this name here hides base overloads with other parameters; the using-declaration
    // above keeps them callable.
    void ApplyParametrs(
        const ScrollViewOrientationAspectAdaptationComponentParametrs& set) override;
    void SaveParametrs(ScrollViewOrientationAspectAdaptationComponentParametrs& set) override;
};

}  // namespace game
