#pragma once

namespace game {

// Where a tutorial branch stands; saved as its integer value.
enum class TutorialBranchStatus { NotStarted = 0, Started = 1, Finished = 2, Aborted = 3 };

}  // namespace game
