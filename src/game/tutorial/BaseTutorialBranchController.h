#pragma once

#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "game/foundation/Guid.h"
#include "game/tutorial/TutorialBranchStatus.h"

namespace game {

class TutorialBranch;
class TutorialController;

// Drives one tutorial branch for the gameplay code: whether it may start, which step it is at,
// and the moves that start, advance and finish it. With the tutorial switched off in the data
// no branch may start and no step is current, whatever was saved. Every status change of the
// branch is raised again as StatusChanged.
class BaseTutorialBranchController {
public:
    BaseTutorialBranchController(TutorialController& tutorialController, bool tutorialEnabled);
    virtual ~BaseTutorialBranchController() = default;
    BaseTutorialBranchController(const BaseTutorialBranchController&) = delete;
    BaseTutorialBranchController& operator=(const BaseTutorialBranchController&) = delete;

    engine::Event<TutorialBranchStatus> StatusChanged;

    virtual Guid BranchId() const = 0;

    // Subscribes to the branch's status.
    void Initialize();
    // The tutorial is on, the branch has not started and its prerequisites are over.
    bool BranchCanStarted() const;
    // These three act on the branch whether or not the tutorial is on.
    void Start();
    void StepComplete();
    void Finish();

protected:
    bool BranchStartedAndStepIs(int step) const;

private:
    TutorialBranch* Branch() const;

    TutorialController& _tutorialController;
    bool _tutorialEnabled;
    engine::Subscription statusChanged;
};

}  // namespace game
