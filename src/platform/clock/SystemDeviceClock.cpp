/*
 * Takes the instant and its offset from one clock reading, so the two agree even around a
 * daylight-saving change.
 */
#include "platform/clock/SystemDeviceClock.h"

#include <ctime>

namespace platform {

ZonedTime SystemDeviceClock::Now() const {
    const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_gmtoff counts seconds east of UTC: 10800 becomes 180 minutes.
    return {now, std::chrono::duration_cast<std::chrono::minutes>(
                     std::chrono::seconds(local.tm_gmtoff))};
}

}  // namespace platform
