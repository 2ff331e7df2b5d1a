#pragma once

#include <functional>

#include "game/foundation/INotifyPropertyReadOnly.h"
#include "game/foundation/TimeSpan.h"

namespace game {

// The gate to rewarded videos as the windows that offer one see it: how long the buttons wait
// after a request, and one request per placement. `rewarded` runs when the video was watched
// to its reward, `closed` when it closed; either may be empty.
class IAdsController {
public:
    virtual ~IAdsController() = default;

    virtual const INotifyPropertyReadOnly<TimeSpan>& RewardedVideoAvailabilityTime() const = 0;
    // Placement "missions".
    virtual void ShowMissionAds(std::function<void()> rewarded, std::function<void()> closed) = 0;
};

}  // namespace game
