#pragma once

#include <functional>

namespace platform {

// A social network's app-events service: initialized once with two callbacks, then told each
// time the app is activated.
class SocialAppEventsService {
public:
    virtual ~SocialAppEventsService() = default;
    virtual bool IsInitialized() const = 0;
    // `initialized` once the service is up (or failed: ask IsInitialized); `gameShown` with
    // false when the service's own screens hide the game and true when it is shown again.
    virtual void Initialize(std::function<void()> initialized,
                            std::function<void(bool shown)> gameShown) = 0;
    virtual void ActivateApp() = 0;
};

}  // namespace platform
