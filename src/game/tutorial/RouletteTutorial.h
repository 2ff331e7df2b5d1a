#pragma once

#include "game/tutorial/BaseTutorialBranchController.h"

namespace game {

// The first roulette spin: the roulette button, then the spin button.
class RouletteTutorial final : public BaseTutorialBranchController {
public:
    using BaseTutorialBranchController::BaseTutorialBranchController;

    Guid BranchId() const override;
    bool NowIsOpenRouletteStep() const { return BranchStartedAndStepIs(0); }
    bool NowIsStartSpinningStep() const { return BranchStartedAndStepIs(1); }

    // How long the era panel waits before pointing at the roulette button, in seconds.
    static constexpr float OpenRoulletteShowDelay = 20;
};

}  // namespace game
