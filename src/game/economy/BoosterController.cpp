/*
 * The saved end time is the source and timeLeft is the copy listeners follow; only UpdateProcess
 * refreshes that copy, so an extension made by AppendTime reaches listeners at the next step.
 */
#include "game/economy/BoosterController.h"

namespace game {

BoosterController::BoosterController(BoosterTypes type, BoosterState& state,
                                     const ITimeProvider& timeProvider)
    : type(type), state(state), timeProvider(timeProvider) {}

std::int64_t BoosterController::WholeSecondsLeft() const {
    const TimeSpan left = state.EndTime().Value() - timeProvider.Time();
    return left > TimeSpan::Zero() ? left.Ticks() / TimeSpan::TicksPerSecond : 0;
}

void BoosterController::UpdateProcess() {
    const DateTime now = timeProvider.Time();
    const DateTime endTime = state.EndTime().Value();
    timeLeft.SetValue(endTime > now ? endTime - now : TimeSpan::Zero());
}

void BoosterController::AppendTime(TimeSpan span) {
    const DateTime now = timeProvider.Time();
    const DateTime endTime = state.EndTime().Value();
    // With 30 minutes added at 11:50, an end time of 12:00 becomes 12:30, while one of 11:00
    // becomes 12:20.
    state.EndTime().SetValue(endTime < now ? now + span : endTime + span);
}

}  // namespace game
