#pragma once

#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "game/core/IUserFlowEventsProvider.h"

namespace game {

// Stands between the user flow and the analytics services until the player accepts the
// privacy policy: the milestones reached before are held in memory (not written anywhere) and
// passed on, in order, when consent is given; from then on each passes straight through. A
// game closed before consent sends none of them.
class AnalyticsConsentGate final : public IUserFlowEventsProvider {
public:
    explicit AnalyticsConsentGate(IUserFlowEventsProvider& source);

    // Idempotent: the held milestones go out once.
    void Grant();
    bool Granted() const { return granted; }
    std::size_t HeldCount() const { return held.size(); }

private:
    bool granted = false;
    std::vector<std::string> held;
    engine::Subscription sourceStep;
};

}  // namespace game
