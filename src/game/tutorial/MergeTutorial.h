#pragma once

#include "game/tutorial/BaseTutorialBranchController.h"

namespace game {

// The first merge: eggs are pointed at, then two equal creatures are dragged together.
class MergeTutorial final : public BaseTutorialBranchController {
public:
    using BaseTutorialBranchController::BaseTutorialBranchController;

    Guid BranchId() const override;
    bool NowIsEggCrackStep() const { return BranchStartedAndStepIs(0); }
};

}  // namespace game
