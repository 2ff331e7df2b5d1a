#pragma once

#include "platform/notifications/LocalNotification.h"

namespace platform {

// Shows a notification now through the browser's notifications, when the player allowed the
// page to show them; otherwise it is logged once and shows nothing. (The page asks no
// permission by itself: a browser grants it only on a gesture of the player.)
void ShowInBrowser(const LocalNotification& notification);

}  // namespace platform
