#pragma once

#include <chrono>

#include "platform/clock/DeviceClock.h"
#include "platform/clock/SystemDeviceClock.h"

namespace testing_support {

// The device's wall clock as a test moves it: the system's clock plus `shift`, in the system's
// time zone. Moving it while the game is paused is a device that slept (or whose date was set).
class ShiftedDeviceClock final : public platform::DeviceClock {
public:
    platform::ZonedTime Now() const override {
        platform::ZonedTime now = platform::SystemDeviceClock().Now();
        now.utc += shift;
        return now;
    }

    std::chrono::seconds shift{0};
};

}  // namespace testing_support
