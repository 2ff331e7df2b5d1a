#pragma once

#include "platform/notifications/LocalNotification.h"

namespace platform {

// Shows a notification now through the desktop's notification service (libnotify); a desktop
// without one is logged once and shows nothing.
void ShowWithLibnotify(const LocalNotification& notification);

}  // namespace platform
