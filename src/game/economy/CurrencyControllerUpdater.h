#pragma once

#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "game/core/IRoutineHost.h"
#include "game/core/ITimeProvider.h"
#include "game/economy/CurrencyController.h"

namespace game {

// Pays the selected planet's income once per whole in-game second and drives the refill of
// spins, as a routine that runs every frame on the main component. Fractions of a second carry
// over to the next payment. The main component stops it while the game is paused (time in the
// background is paid by the piggy bank) and restarts it from the moment of resume.
class CurrencyControllerUpdater final {
public:
    CurrencyControllerUpdater(IRoutineHost& routineHost, CurrencyController& currencyController,
                              const ITimeProvider& timeProvider);
    CurrencyControllerUpdater(const CurrencyControllerUpdater&) = delete;
    CurrencyControllerUpdater& operator=(const CurrencyControllerUpdater&) = delete;
    ~CurrencyControllerUpdater();  // stops the routine, which refers to this object

    // Starts the routine; nothing when it already runs.
    void Start();
    void Stop();
    // Counts the next payment from the in-game time now.
    void ResetTime();
    bool IsRunning() const { return routine.IsRunning(); }

private:
    engine::Routine UpdateMoney();
    void Step();

    IRoutineHost& routineHost;
    CurrencyController& currencyController;
    const ITimeProvider& timeProvider;
    DateTime lastUpdateMoneyTime;
    engine::RoutineHandle routine;
};

}  // namespace game
