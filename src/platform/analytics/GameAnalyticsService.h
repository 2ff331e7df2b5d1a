#pragma once

#include <string>

namespace platform {

// A game-analytics service: design events named by an identifier.
class GameAnalyticsService {
public:
    virtual ~GameAnalyticsService() = default;
    virtual void Initialize() = 0;
    virtual void NewDesignEvent(const std::string& eventId) = 0;
};

}  // namespace platform
