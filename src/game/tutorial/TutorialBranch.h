#pragma once

#include <vector>

#include "game/foundation/Guid.h"
#include "game/foundation/NotifyProperty.h"
#include "game/tutorial/TutorialBranchStatus.h"

namespace game {

// One guided sequence of the tutorial: its id, the step it is at, how many steps it has, the
// branches that must be over before it may start, and its observable status.
class TutorialBranch final {
public:
    TutorialBranch(Guid id, int stepCount, std::vector<Guid> requiredBranchIds);

    const Guid& Id() const { return id; }
    int Step() const { return step; }
    int StepCount() const { return stepCount; }
    const std::vector<Guid>& RequiredBranchIds() const { return requiredBranchIds; }
    const INotifyPropertyReadOnly<TutorialBranchStatus>& Status() const { return _status; }

    // Puts back saved progress: the step first, then the status (observers hear a change).
    void Load(int savedStep, TutorialBranchStatus status);
    void Start();
    void Finish();
    void Abort();
    // The next step; past the last one the branch finishes.
    void StepComplete();

private:
    Guid id;
    int step = 0;
    int stepCount = 0;
    std::vector<Guid> requiredBranchIds;
    NotifyProperty<TutorialBranchStatus> _status{TutorialBranchStatus::NotStarted};
};

}  // namespace game
