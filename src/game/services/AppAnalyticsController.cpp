/*
 * Starts the app-analytics feed in a fixed order: collection is enabled before the first event is
 * logged, and the user-flow subscription comes last, so milestones follow the two start-up events.
 */
#include "game/services/AppAnalyticsController.h"

#include <spdlog/spdlog.h>

#include "game/core/IUserFlowEventsProvider.h"
#include "platform/analytics/AppAnalyticsService.h"

namespace game {

void AppAnalyticsController::Initialize() {
    spdlog::debug("Enabling data collection.");
    service.SetCollectionEnabled(true);
    spdlog::debug("Logging a login event.");
    service.LogEvent(service.LoginEventName());
    service.LogEvent("Initialize");
    userFlowStep = _userFlowEventsProvider.UserFlowStep.Subscribe(
        [this](const std::string& eventName) { service.LogEvent(eventName); });
}

}  // namespace game
