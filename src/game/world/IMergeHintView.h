#pragma once

#include "game/world/ITutorialHints.h"

namespace game {

// What shows the merge hint over the field: two creatures pulsing with a faint link between
// them. Targets are read anew every frame, so the hint follows creatures that wander; a target
// that answers none hides the hint for that frame.
class IMergeHintView {
public:
    virtual ~IMergeHintView() = default;

    virtual void ShowPair(ITutorialHints::WorldTarget first,
                          ITutorialHints::WorldTarget second) = 0;
    virtual void HidePair() = 0;
};

}  // namespace game
