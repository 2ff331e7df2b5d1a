#pragma once

#include "game/tutorial/BaseTutorialBranchController.h"

namespace game {

// The first planet bought on the universe map.
class BuyPlanetTutorial final : public BaseTutorialBranchController {
public:
    using BaseTutorialBranchController::BaseTutorialBranchController;

    Guid BranchId() const override;
    bool NowIsBuyPlanetStep() const { return BranchStartedAndStepIs(0); }
};

}  // namespace game
