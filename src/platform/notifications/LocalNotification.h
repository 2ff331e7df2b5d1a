#pragma once

#include <string>

#include "platform/clock/ZonedTime.h"

namespace platform {

// One notification to show at a device time.
struct LocalNotification {
    std::string title;
    std::string text;
    std::string smallIcon;
    ZonedTime fireTime;
};

}  // namespace platform
