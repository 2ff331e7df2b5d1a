#pragma once

#include "game/tutorial/BaseTutorialBranchController.h"

namespace game {

// The first mission: the missions button, and a list that offers only the tutorial mission.
class StartMissionTutorial final : public BaseTutorialBranchController {
public:
    using BaseTutorialBranchController::BaseTutorialBranchController;

    Guid BranchId() const override;
    bool NowIsStartMissionStep() const { return BranchStartedAndStepIs(0); }
};

}  // namespace game
