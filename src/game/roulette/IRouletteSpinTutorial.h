#pragma once

namespace game {

// The roulette branch of the tutorial, as the roulette window sees it.
class IRouletteSpinTutorial {
public:
    virtual ~IRouletteSpinTutorial() = default;

    // The branch points at the spin button.
    virtual bool NowIsStartSpinningStep() const = 0;
    // The spin button was pressed: the branch is over and the progress saved.
    virtual void FinishRouletteTutorial() = 0;
};

}  // namespace game
