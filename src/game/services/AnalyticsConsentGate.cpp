/*
 * Relays user-flow events once consent is granted and queues them until then.
 */
#include "game/services/AnalyticsConsentGate.h"

namespace game {

AnalyticsConsentGate::AnalyticsConsentGate(IUserFlowEventsProvider& source) {
    sourceStep = source.UserFlowStep.Subscribe([this](const std::string& eventName) {
        if (granted)
            UserFlowStep.Raise(eventName);
        else
            held.push_back(eventName);
    });
}

void AnalyticsConsentGate::Grant() {
    if (granted) return;
    // Set before the replay, so an event raised by a listener meanwhile passes through instead of
    // landing in a list nothing would empty.
    granted = true;
    const std::vector<std::string> pending = std::move(held);
    held.clear();
    for (const std::string& eventName : pending) UserFlowStep.Raise(eventName);
}

}  // namespace game
