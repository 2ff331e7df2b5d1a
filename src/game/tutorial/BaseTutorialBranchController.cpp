/*
 * Looks its branch up anew on each call, by the id a subclass supplies, and forwards the moves to
 * it; an unknown id turns moves into no-ops and questions into false. Initialize relays the
 * branch's status and runs after construction, since the lookup needs the subclass's BranchId. The
 * tutorial controller must have loaded its branches by then, or there is nothing to subscribe to.
 */
#include "game/tutorial/BaseTutorialBranchController.h"

#include "game/tutorial/TutorialBranch.h"
#include "game/tutorial/TutorialController.h"

namespace game {

BaseTutorialBranchController::BaseTutorialBranchController(TutorialController& tutorialController,
                                                           bool tutorialEnabled)
    : _tutorialController(tutorialController), _tutorialEnabled(tutorialEnabled) {}

void BaseTutorialBranchController::Initialize() {
    TutorialBranch* branch = Branch();
    if (branch == nullptr) return;
    statusChanged = branch->Status().SubscribeOnValueChanged(
        [this](const TutorialBranchStatus& status) { StatusChanged.Raise(status); });
}

bool BaseTutorialBranchController::BranchCanStarted() const {
    if (!_tutorialEnabled) return false;
    const TutorialBranch* branch = Branch();
    return branch != nullptr && branch->Status().Value() == TutorialBranchStatus::NotStarted &&
           _tutorialController.IsAvailable(*branch);
}

// BranchCanStarted is not asked here: starting a finished branch sets it back to step 0 with
// status Started.
void BaseTutorialBranchController::Start() {
    if (TutorialBranch* branch = Branch()) branch->Start();
}

void BaseTutorialBranchController::StepComplete() {
    if (TutorialBranch* branch = Branch()) branch->StepComplete();
}

void BaseTutorialBranchController::Finish() {
    if (TutorialBranch* branch = Branch()) branch->Finish();
}

bool BaseTutorialBranchController::BranchStartedAndStepIs(int step) const {
    if (!_tutorialEnabled) return false;
    const TutorialBranch* branch = Branch();
    return branch != nullptr && branch->Status().Value() == TutorialBranchStatus::Started &&
           branch->Step() == step;
}

TutorialBranch* BaseTutorialBranchController::Branch() const {
    return _tutorialController.GetBranch(BranchId());
}

}  // namespace game
