#pragma once

#include "game/foundation/Guid.h"
#include "game/tutorial/TutorialBranchStatus.h"

namespace game {

// The progress of one tutorial branch as the tutorial keeps it in memory.
struct TutorialBranchProgress {
    Guid id;
    int step = 0;
    TutorialBranchStatus status = TutorialBranchStatus::NotStarted;

    friend bool operator==(const TutorialBranchProgress&, const TutorialBranchProgress&) = default;
};

}  // namespace game
