#pragma once

#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "game/layout/BaseAspectAdaptationComponent.h"
#include "game/layout/BaseComponentParametrs.h"

namespace game {

struct ChangeLayoutGroupAspectAdaptationComponentParametrs : BaseComponentParametrs {
    enum class LayoutGroups { Horizontal = 1, Vertical = 2 };

    // The kind of group that is replaced by the other kind.
    LayoutGroups LayoutGroup = LayoutGroups::Horizontal;
    float Spacing = 0;  // of the group put in its place
};

// Lays its children out in a row or in a column by the screen's proportions: the named kind of
// layout group is removed and, a second later, the other kind is added with the set's spacing
// (children keep their own sizes). Without the named kind nothing happens, so the swap happens
// once per change of kind.
class ChangeLayoutGroupAspectAdaptationComponent final
    : public BaseAspectAdaptationComponent<ChangeLayoutGroupAspectAdaptationComponentParametrs> {
public:
    using BaseAspectAdaptationComponent::ApplyParametrs;
    using BaseAspectAdaptationComponent::SaveParametrs;

    static constexpr float SwapDelaySeconds = 1.0f;

protected:
    using Parametrs = ChangeLayoutGroupAspectAdaptationComponentParametrs;
    void ReadParametrs(ParametrsReader& reader, Parametrs& set) override;
    void ApplyParametrs(const Parametrs& set) override;
    void SaveParametrs(Parametrs& set) override;

private:
    engine::Routine AddGroupLater(Parametrs::LayoutGroups removed, float spacing);

    engine::RoutineHandle pendingSwap;
};

}  // namespace game
