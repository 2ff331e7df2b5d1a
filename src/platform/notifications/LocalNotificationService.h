#pragma once

#include <string>

#include "platform/notifications/LocalNotification.h"
#include "platform/notifications/NotificationChannel.h"
#include "platform/notifications/NotificationStatus.h"

namespace platform {

// The device's local notifications: a channel, then notifications sent to it for a later time,
// cancelled or asked about by the id the service gave.
class LocalNotificationService {
public:
    virtual ~LocalNotificationService() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual int Send(const LocalNotification& notification, const std::string& channelId) = 0;
    virtual void Cancel(int id) = 0;
    virtual NotificationStatus Status(int id) const = 0;
};

}  // namespace platform
