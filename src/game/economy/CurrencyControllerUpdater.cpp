/*
 * Turns elapsed in-game time into whole-second payments by polling the clock once per frame. Start
 * hands the endless UpdateMoney coroutine to the routine host, and each Step compares the clock
 * with lastUpdateMoneyTime, the mark that ResetTime also moves. After a stretch with the routine
 * stopped, ResetTime has to come before Start, or the first Step pays the whole gap at once.
 */
#include "game/economy/CurrencyControllerUpdater.h"

#include "engine/routines/NextFrame.h"

namespace game {

namespace {

// Refills are looked at whenever more than half a second has gone by since the last payment.
constexpr TimeSpan RefillCheckAfter = TimeSpan::FromMilliseconds(500);

}  // namespace

CurrencyControllerUpdater::CurrencyControllerUpdater(IRoutineHost& routineHost,
                                                     CurrencyController& currencyController,
                                                     const ITimeProvider& timeProvider)
    : routineHost(routineHost),
      currencyController(currencyController),
      timeProvider(timeProvider),
      lastUpdateMoneyTime(timeProvider.Time()) {}

CurrencyControllerUpdater::~CurrencyControllerUpdater() { Stop(); }

void CurrencyControllerUpdater::Start() {
    if (routine.IsRunning()) return;
    routine = routineHost.StartRoutine(UpdateMoney());
}

void CurrencyControllerUpdater::Stop() {
    if (routine.IsRunning()) routineHost.StopRoutine(routine);
    routine = {};
}

void CurrencyControllerUpdater::ResetTime() { lastUpdateMoneyTime = timeProvider.Time(); }

engine::Routine CurrencyControllerUpdater::UpdateMoney() {
    while (true) {
        Step();
        co_await engine::NextFrame{};
    }
}

void CurrencyControllerUpdater::Step() {
    // Taken before the mark moves, so the refill test below still sees the full span: at 2.7 s two
    // seconds are paid, 0.7 s carries over, and the refill check runs in the same frame.
    const TimeSpan elapsed = timeProvider.Time() - lastUpdateMoneyTime;
    const std::int64_t ticks = elapsed.Ticks() / TimeSpan::TicksPerSecond;
    if (ticks >= 1) {
        currencyController.Update(ticks);
        lastUpdateMoneyTime += TimeSpan::FromSeconds(ticks);
    }
    if (elapsed > RefillCheckAfter) currencyController.UpdateAutoRecoverableCurrency();
}

}  // namespace game
