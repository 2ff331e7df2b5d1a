#pragma once

#include <string>

namespace platform {

// A channel notifications are posted to, registered once (how loud and where they show).
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 0;
    bool canBypassDnd = false;
    bool canShowBadge = false;
    bool enableLights = false;
    bool enableVibration = false;
    int lockScreenVisibility = 0;
};

}  // namespace platform
