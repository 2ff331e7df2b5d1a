/*
 * Declares a layout component whose value sets each hold one sprite. The base picks the set for
 * the current ratio and calls the protected overrides, while the using declarations keep its
 * public overloads by group name visible, which the overrides would otherwise hide.
 */
#pragma once

#include "game/layout/BaseAspectAdaptationComponent.h"
#include "game/layout/BaseComponentParametrs.h"

namespace engine {
class Sprite;
}

namespace game {

struct ChangeSpriteInImageAspectAdaptationComponentParametrs : BaseComponentParametrs {
    // Not owned by the set; null until a sprite is read.
    const engine::Sprite* Icon = nullptr;
};

// Shows another picture in its image by the screen's proportions.
class ChangeSpriteInImageAspectAdaptationComponent final
    : public BaseAspectAdaptationComponent<ChangeSpriteInImageAspectAdaptationComponentParametrs> {
public:
    using BaseAspectAdaptationComponent::ApplyParametrs;
    using BaseAspectAdaptationComponent::SaveParametrs;

protected:
    void ReadParametrs(ParametrsReader& reader,
                       ChangeSpriteInImageAspectAdaptationComponentParametrs& set) override;
    void ApplyParametrs(const ChangeSpriteInImageAspectAdaptationComponentParametrs& set) override;
    void SaveParametrs(ChangeSpriteInImageAspectAdaptationComponentParametrs& set) override;
};

}  // namespace game
