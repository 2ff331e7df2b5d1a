#pragma once

#include <optional>

#include "game/services/AnalyticsControllerBase.h"

namespace engine {
class Time;
}

namespace platform {
class SocialAppEventsService;
}

namespace game {

// Reports each start as an app activation to the social network's app-events service; the
// game stands still (time scale 0) while that service's own screens hide it, and goes on at
// its former time scale when shown again.
class SocialAnalyticsController final : public AnalyticsControllerBase {
public:
    SocialAnalyticsController(platform::SocialAppEventsService& service, engine::Time& time)
        : service(service), time(time) {}

    void Initialize() override;

private:
    void InitCallback();
    void OnHideUnity(bool shown);

    platform::SocialAppEventsService& service;
    engine::Time& time;
    std::optional<float> scaleWhileShown;  // set while the service's screens hide the game
};

}  // namespace game
