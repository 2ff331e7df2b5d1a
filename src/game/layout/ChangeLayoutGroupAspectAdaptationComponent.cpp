/*
 * Swaps the layout group on the node for the other kind in two stages. Applying a set destroys the
 * named kind and starts a routine, which waits and then adds the opposite kind with the set's
 * spacing. The routine's handle is kept, so a newer swap can stop one that is still waiting.
 */
#include "game/layout/ChangeLayoutGroupAspectAdaptationComponent.h"

#include "engine/routines/WaitSeconds.h"
#include "engine/scene/Node.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace game {

void ChangeLayoutGroupAspectAdaptationComponent::ReadParametrs(ParametrsReader& reader,
                                                               Parametrs& set) {
    reader.Enum("LayoutGroup", set.LayoutGroup,
                {{"Horizontal", Parametrs::LayoutGroups::Horizontal},
                 {"Vertical", Parametrs::LayoutGroups::Vertical}});
    reader.Number("Spacing", set.Spacing);
}

void ChangeLayoutGroupAspectAdaptationComponent::ApplyParametrs(const Parametrs& set) {
    engine::Component* group = nullptr;
    // The set names the kind to remove, not the kind to end up with: Horizontal here leads to a
    // vertical group.
    if (set.LayoutGroup == Parametrs::LayoutGroups::Horizontal)
        group = GetNode().GetComponent<engine::HorizontalLayoutGroup>();
    else
        group = GetNode().GetComponent<engine::VerticalLayoutGroup>();
    // A group already destroyed counts as missing, so applying the same set again during the delay
    // does not restart the wait.
    if (group == nullptr || group->IsDestroyed()) return;
    group->Destroy();
    // Without this, an earlier swap still waiting would add its own group as well.
    StopRoutine(pendingSwap);
    pendingSwap = StartRoutine(AddGroupLater(set.LayoutGroup, set.Spacing));
}

void ChangeLayoutGroupAspectAdaptationComponent::SaveParametrs(Parametrs& set) {
    static_cast<void>(set);  // the kind of group is chosen by hand
}

// Both arguments are taken by value, so the routine does not depend on the set still existing
// after the wait.
engine::Routine ChangeLayoutGroupAspectAdaptationComponent::AddGroupLater(
    Parametrs::LayoutGroups removed, float spacing) {
    co_await engine::WaitSeconds{SwapDelaySeconds};
    // The common base of both kinds lets the settings below be written once.
    engine::HorizontalOrVerticalLayoutGroup* added = nullptr;
    if (removed == Parametrs::LayoutGroups::Horizontal)
        added = &GetNode().AddComponent<engine::VerticalLayoutGroup>();
    else
        added = &GetNode().AddComponent<engine::HorizontalLayoutGroup>();
    added->SetChildControlWidth(false);
    added->SetChildControlHeight(false);
    added->SetSpacing(spacing);
}

}  // namespace game
