#pragma once

#include "engine/core/Subscription.h"
#include "game/services/AnalyticsControllerBase.h"

namespace platform {
class AppAnalyticsService;
}

namespace game {

class IUserFlowEventsProvider;

// Switches the app-analytics service's collection on, logs the login and "Initialize", then
// every user-flow milestone as an event of its name.
class AppAnalyticsController final : public AnalyticsControllerBase {
public:
    AppAnalyticsController(platform::AppAnalyticsService& service,
                           IUserFlowEventsProvider& userFlowEventsProvider)
        : service(service), _userFlowEventsProvider(userFlowEventsProvider) {}

    void Initialize() override;

private:
    platform::AppAnalyticsService& service;
    IUserFlowEventsProvider& _userFlowEventsProvider;
    engine::Subscription userFlowStep;
};

}  // namespace game
