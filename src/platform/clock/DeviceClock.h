#pragma once

#include "platform/clock/ZonedTime.h"

namespace platform {

// The device's wall clock and time zone (notification fire times are device times).
class DeviceClock {
public:
    virtual ~DeviceClock() = default;
    virtual ZonedTime Now() const = 0;
};

}  // namespace platform
