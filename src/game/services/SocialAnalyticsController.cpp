#include "game/services/SocialAnalyticsController.h"

#include <spdlog/spdlog.h>

#include "engine/core/Time.h"
#include "platform/analytics/SocialAppEventsService.h"

namespace game {

void SocialAnalyticsController::Initialize() {
    if (service.IsInitialized()) {
        service.ActivateApp();
        return;
    }
    spdlog::debug("Social app events: initializing");
    service.Initialize([this] { InitCallback(); }, [this](bool shown) { OnHideUnity(shown); });
}

void SocialAnalyticsController::InitCallback() {
    if (!service.IsInitialized()) {
        spdlog::debug("Social app events: the service failed to initialize");
        return;
    }
    spdlog::debug("Social app events: initialized");
    service.ActivateApp();
}

void SocialAnalyticsController::OnHideUnity(bool shown) {
    // The game stands still while hidden and then runs on at the scale it had (a development
    // clock may run faster than 1); a repeated notice changes nothing.
    if (!shown && !scaleWhileShown) {
        scaleWhileShown = time.TimeScale();
        time.SetTimeScale(0);
    } else if (shown && scaleWhileShown) {
        time.SetTimeScale(*scaleWhileShown);
        scaleWhileShown.reset();
    }
}

}  // namespace game
