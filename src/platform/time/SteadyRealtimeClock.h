#pragma once

#include <chrono>

#include "platform/time/RealtimeClock.h"

namespace platform {

// The monotonic clock of the device, counted from when this object was made.
class SteadyRealtimeClock final : public RealtimeClock {
public:
    double SecondsSinceStart() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

private:
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

}  // namespace platform
