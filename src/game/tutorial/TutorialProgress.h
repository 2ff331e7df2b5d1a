#pragma once

#include <vector>

#include "game/tutorial/TutorialBranchProgress.h"

namespace game {

// The progress of every tutorial branch, one entry per branch, written whole on each save.
struct TutorialProgress {
    std::vector<TutorialBranchProgress> branches;

    friend bool operator==(const TutorialProgress&, const TutorialProgress&) = default;
};

}  // namespace game
