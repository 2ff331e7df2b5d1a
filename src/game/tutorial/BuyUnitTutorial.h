#pragma once

#include "game/tutorial/BaseTutorialBranchController.h"

namespace game {

// The first creature bought for coins in the creatures shop.
class BuyUnitTutorial final : public BaseTutorialBranchController {
public:
    using BaseTutorialBranchController::BaseTutorialBranchController;

    Guid BranchId() const override;
    bool NowIsBuyUnitStep() const { return BranchStartedAndStepIs(0); }
};

}  // namespace game
