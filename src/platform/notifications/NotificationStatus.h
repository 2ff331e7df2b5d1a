#pragma once

namespace platform {

// What the notification service knows of a notification id.
enum class NotificationStatus { Unavailable = -1, Unknown = 0, Scheduled = 1, Delivered = 2 };

}  // namespace platform
