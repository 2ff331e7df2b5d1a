#pragma once

#include <chrono>

namespace platform {

// An instant with the device's offset from UTC at that instant, so it can be shown (and
// clamped) in local wall-clock time and still written without ambiguity.
struct ZonedTime {
    std::chrono::sys_seconds utc{};
    std::chrono::minutes utcOffset{0};

    // The wall-clock reading in the zone, as if it were UTC.
    std::chrono::sys_seconds Local() const { return utc + utcOffset; }
    static ZonedTime FromLocal(std::chrono::sys_seconds local, std::chrono::minutes utcOffset) {
        return {local - utcOffset, utcOffset};
    }
    friend bool operator==(const ZonedTime&, const ZonedTime&) = default;
};

}  // namespace platform
