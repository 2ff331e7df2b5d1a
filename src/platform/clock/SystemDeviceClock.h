#pragma once

#include "platform/clock/DeviceClock.h"

namespace platform {

// The system clock with the local zone's offset at this moment (daylight saving included).
class SystemDeviceClock final : public DeviceClock {
public:
    ZonedTime Now() const override;
};

}  // namespace platform
