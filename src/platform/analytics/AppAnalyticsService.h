#pragma once

#include <string>

namespace platform {

// An app-analytics service: named events once collection is on.
class AppAnalyticsService {
public:
    virtual ~AppAnalyticsService() = default;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(const std::string& name) = 0;
    // The service's own name of the login event.
    virtual std::string LoginEventName() const = 0;
};

}  // namespace platform
