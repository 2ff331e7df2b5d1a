#pragma once

#include <vector>

#include "engine/core/Subscription.h"
#include "game/missions/IStartMissionTutorial.h"
#include "game/roulette/IRouletteSpinTutorial.h"
#include "game/screens/IScreensTutorial.h"
#include "game/world/IWorldTutorial.h"

namespace game {

class BaseTutorialBranchController;
class TutorialManager;

// The moments of play that start, advance and finish the tutorial branches, for the world, the
// screens, the roulette and the missions: each move of a branch is saved at once, as the
// branch controllers leave saving to their callers.
class TutorialMoments final : public IWorldTutorial,
                              public IScreensTutorial,
                              public IRouletteSpinTutorial,
                              public IStartMissionTutorial {
public:
    explicit TutorialMoments(TutorialManager& tutorialManager);

    // IWorldTutorial
    void TryStartMergeTutorial() override;
    bool NowIsEggCrackStep() const override;
    void FinishMergeTutorial() override;
    void TryStartRouletteTutorial() override;
    void TryStartMissionTutorial() override;
    bool TryStartBuyPlanetTutorial(bool ownsSeveralPlanets) override;
    void FinishBuyPlanetTutorial() override;

    // IScreensTutorial
    void TryStartBuyUnitTutorial() override;
    bool NowIsBuyUnitStep() const override;
    void FinishBuyUnitTutorial() override;
    bool NowIsOpenRouletteStep() const override;
    void CompleteOpenRouletteStep() override;
    bool NowIsBuyPlanetStep() const override;
    bool NowIsStartMissionStep() const override;

    // IRouletteSpinTutorial
    bool NowIsStartSpinningStep() const override;
    void FinishRouletteTutorial() override;

    // IStartMissionTutorial
    void FinishStartMission() override;

    // Some branch has started and not yet finished: the player is being taught a step.
    bool AnyStepRunning() const;

private:
    void TryStart(BaseTutorialBranchController& branch);
    void Save(const BaseTutorialBranchController& branch);

    TutorialManager& tutorialManager;
    std::vector<engine::Subscription> statusChanged;
};

}  // namespace game
