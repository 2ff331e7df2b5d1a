#pragma once

#include "game/layout/BaseComponentParametrs.h"
#include "game/layout/BaseRectAspectAdaptationComponent.h"

namespace game {

struct RectOffsetsAdaptationComponentParametrs : BaseComponentParametrs {
    engine::Vector2 OfsseMax{0, 0};
    engine::Vector2 OfsseMin{0, 0};
};

// Sets the offsets of its rectangle from its anchors by the screen's proportions (the
// upper-right one first, then the lower-left one).
class RectOffsetsAdaptationComponent final
    : public BaseRectAspectAdaptationComponent<RectOffsetsAdaptationComponentParametrs> {
public:
    using BaseRectAspectAdaptationComponent::ApplyParametrs;
    using BaseRectAspectAdaptationComponent::SaveParametrs;

protected:
    void ReadParametrs(ParametrsReader& reader,
                       RectOffsetsAdaptationComponentParametrs& set) override;
    void ApplyParametrs(const RectOffsetsAdaptationComponentParametrs& set) override;
    void SaveParametrs(RectOffsetsAdaptationComponentParametrs& set) override;
};

}  // namespace game
