/*
 * Turns moments of play into moves of the tutorial branches and writes the progress after each
 * move. A start goes ahead only where the branch controller allows it; finishing and completing a
 * step are passed on without a check here. Questions about the current step go straight to the
 * controllers, while AnyStepRunning reads the manager's progress entries, which take over a
 * branch's state when it is saved, so a move must come before its Save.
 */
#include "game/tutorial/TutorialMoments.h"

#include <algorithm>

#include "game/tutorial/BaseTutorialBranchController.h"
#include "game/tutorial/TutorialManager.h"

namespace game {

TutorialMoments::TutorialMoments(TutorialManager& tutorialManager)
    : tutorialManager(tutorialManager) {
    // The list is written out by hand: a branch left out would still start and finish, but its
    // status changes would not raise Changed.
    for (BaseTutorialBranchController* branch :
         std::initializer_list<BaseTutorialBranchController*>{
             &tutorialManager.GetMergeTutorial(), &tutorialManager.GetBuyUnitTutorial(),
             &tutorialManager.GetRouletteTutorial(), &tutorialManager.GetBuyPlanetTutorial(),
             &tutorialManager.GetStartMissionTutorial()}) {
        statusChanged.push_back(
            branch->StatusChanged.Subscribe([this](TutorialBranchStatus) { Changed.Raise(); }));
    }
}

void TutorialMoments::TryStart(BaseTutorialBranchController& branch) {
    // A branch that has already started or is over is neither started nor saved again, so the same
    // moment may be reported repeatedly.
    if (!branch.BranchCanStarted()) return;
    branch.Start();
    Save(branch);
}

void TutorialMoments::Save(const BaseTutorialBranchController& branch) {
    tutorialManager.SaveProgress(branch.BranchId());
}

// The world

void TutorialMoments::TryStartMergeTutorial() { TryStart(tutorialManager.GetMergeTutorial()); }

bool TutorialMoments::NowIsEggCrackStep() const {
    return tutorialManager.GetMergeTutorial().NowIsEggCrackStep();
}

void TutorialMoments::FinishMergeTutorial() {
    MergeTutorial& merge = tutorialManager.GetMergeTutorial();
    merge.Finish();
    Save(merge);
}

void TutorialMoments::TryStartRouletteTutorial() {
    TryStart(tutorialManager.GetRouletteTutorial());
}

void TutorialMoments::TryStartMissionTutorial() {
    TryStart(tutorialManager.GetStartMissionTutorial());
}

// True means the branch was started and finished within this call, with one save for both moves.
// With several planets owned the first call returns true and a repeat returns false, as the branch
// is no longer unstarted; otherwise the branch starts, stays at its step and the result is false.
bool TutorialMoments::TryStartBuyPlanetTutorial(bool ownsSeveralPlanets) {
    BuyPlanetTutorial& buyPlanet = tutorialManager.GetBuyPlanetTutorial();
    if (!buyPlanet.BranchCanStarted()) return false;
    buyPlanet.Start();
    if (ownsSeveralPlanets) buyPlanet.Finish();
    Save(buyPlanet);
    return ownsSeveralPlanets;
}

// Saved too: left in memory only, the map would point at a planet again after a restart.
void TutorialMoments::FinishBuyPlanetTutorial() {
    BuyPlanetTutorial& buyPlanet = tutorialManager.GetBuyPlanetTutorial();
    buyPlanet.Finish();
    Save(buyPlanet);
}

// The screens

void TutorialMoments::TryStartBuyUnitTutorial() { TryStart(tutorialManager.GetBuyUnitTutorial()); }

bool TutorialMoments::NowIsBuyUnitStep() const {
    return tutorialManager.GetBuyUnitTutorial().NowIsBuyUnitStep();
}

void TutorialMoments::FinishBuyUnitTutorial() {
    BuyUnitTutorial& buyUnit = tutorialManager.GetBuyUnitTutorial();
    buyUnit.Finish();
    Save(buyUnit);
}

bool TutorialMoments::NowIsOpenRouletteStep() const {
    return tutorialManager.GetRouletteTutorial().NowIsOpenRouletteStep();
}

void TutorialMoments::CompleteOpenRouletteStep() {
    RouletteTutorial& roulette = tutorialManager.GetRouletteTutorial();
    roulette.StepComplete();
    // Saved before the event, so a listener already finds the new step in the progress entries.
    Save(roulette);
    Changed.Raise();  // the step moved while the status stayed
}

bool TutorialMoments::NowIsBuyPlanetStep() const {
    return tutorialManager.GetBuyPlanetTutorial().NowIsBuyPlanetStep();
}

bool TutorialMoments::NowIsStartMissionStep() const {
    return tutorialManager.GetStartMissionTutorial().NowIsStartMissionStep();
}

// The roulette and the missions

bool TutorialMoments::NowIsStartSpinningStep() const {
    return tutorialManager.GetRouletteTutorial().NowIsStartSpinningStep();
}

void TutorialMoments::FinishRouletteTutorial() {
    RouletteTutorial& roulette = tutorialManager.GetRouletteTutorial();
    roulette.Finish();
    Save(roulette);
}

void TutorialMoments::FinishStartMission() {
    StartMissionTutorial& startMission = tutorialManager.GetStartMissionTutorial();
    startMission.Finish();
    Save(startMission);
}

// Finished and Aborted branches do not count, and with no entries the answer is false.
bool TutorialMoments::AnyStepRunning() const {
    const auto& branches = tutorialManager.Progress().branches;
    return std::any_of(branches.begin(), branches.end(), [](const TutorialBranchProgress& branch) {
        return branch.status == TutorialBranchStatus::Started;
    });
}

}  // namespace game
