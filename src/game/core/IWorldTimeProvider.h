#pragma once

#include <functional>

#include "game/foundation/DateTime.h"

namespace game {

// Asks an outside source for the current time, so that the device's date does not matter.
class IWorldTimeProvider {
public:
    using SuccessCallback = std::function<void(DateTime worldTime)>;
    using ErrorCallback = std::function<void()>;

    virtual ~IWorldTimeProvider() = default;
    // Calls `succesCallback` with the world time in the device's local time, or `errorCallback`;
    // exactly one of them, once (now or in a later frame, depending on the source).
    virtual void GetWorldTime(SuccessCallback succesCallback, ErrorCallback errorCallback) = 0;
};

}  // namespace game
