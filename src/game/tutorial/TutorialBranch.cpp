/*
 * Holds one branch's step and status and applies moves unconditionally, leaving it to callers to
 * decide when they are due.
 */
#include "game/tutorial/TutorialBranch.h"

namespace game {

TutorialBranch::TutorialBranch(Guid id, int stepCount, std::vector<Guid> requiredBranchIds)
    : id(id), stepCount(stepCount), requiredBranchIds(std::move(requiredBranchIds)) {}

void TutorialBranch::Load(int savedStep, TutorialBranchStatus status) {
    step = savedStep;
    _status.SetValue(status);
}

void TutorialBranch::Start() {
    _status.SetValue(TutorialBranchStatus::Started);
    step = 0;
}

void TutorialBranch::Finish() { _status.SetValue(TutorialBranchStatus::Finished); }

void TutorialBranch::Abort() { _status.SetValue(TutorialBranchStatus::Aborted); }

void TutorialBranch::StepComplete() {
    // With two steps, the first call moves step 0 to 1; the second makes it 2 and finishes.
    ++step;
    if (step >= stepCount) Finish();
}

}  // namespace game
