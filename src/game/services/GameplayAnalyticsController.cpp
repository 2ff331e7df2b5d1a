/*
 * Starts the analytics service before subscribing, so that no user-flow step is forwarded to a
 * service not yet initialized.
 */
#include "game/services/GameplayAnalyticsController.h"

#include "game/core/IUserFlowEventsProvider.h"
#include "platform/analytics/GameAnalyticsService.h"

namespace game {

void GameplayAnalyticsController::Initialize() {
    service.Initialize();
    userFlowStep = _userFlowEventsProvider.UserFlowStep.Subscribe(
        [this](const std::string& eventName) { service.NewDesignEvent(eventName); });
}

}  // namespace game
