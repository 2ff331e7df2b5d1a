#pragma once

#include "engine/core/Event.h"

namespace game {

// The tutorial branches the main screens point out, as the screens see them. Each call that
// changes a branch also saves the tutorial progress.
class IScreensTutorial {
public:
    virtual ~IScreensTutorial() = default;

    // A branch started, moved on a step or finished.
    engine::Event<> Changed;

    // The creatures button appeared: the first purchase is taught if it never was.
    virtual void TryStartBuyUnitTutorial() = 0;
    virtual bool NowIsBuyUnitStep() const = 0;
    virtual void FinishBuyUnitTutorial() = 0;
    virtual bool NowIsOpenRouletteStep() const = 0;
    // The roulette button was pressed at the open-roulette step: the spin button is next.
    virtual void CompleteOpenRouletteStep() = 0;
    virtual bool NowIsBuyPlanetStep() const = 0;
    virtual bool NowIsStartMissionStep() const = 0;
};

}  // namespace game
