/*
 * Declares a forwarder that sends user-flow step names to the game-analytics service from
 * Initialize on; the constructor only stores its references, so steps raised earlier are not
 * forwarded.
 */
#pragma once

#include "engine/core/Subscription.h"
#include "game/services/AnalyticsControllerBase.h"

namespace platform {
class GameAnalyticsService;
}

namespace game {

class IUserFlowEventsProvider;

// Every user-flow milestone becomes a design event of the game-analytics service.
class GameplayAnalyticsController final : public AnalyticsControllerBase {
public:
    GameplayAnalyticsController(platform::GameAnalyticsService& service,
                                IUserFlowEventsProvider& userFlowEventsProvider)
        : service(service), _userFlowEventsProvider(userFlowEventsProvider) {}

    void Initialize() override;

private:
    platform::GameAnalyticsService& service;
    IUserFlowEventsProvider& _userFlowEventsProvider;
    // Filled by Initialize; its handler captures this object.
    engine::Subscription userFlowStep;
};

}  // namespace game
