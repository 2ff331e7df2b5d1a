#pragma once

#include <chrono>
#include <string>

#include "platform/notifications/NotificationStatus.h"

namespace game {

// The device's local notifications as the game uses them: a notification after an interval
// from now, identified by a text id.
class IMobileNotificationsController {
public:
    virtual ~IMobileNotificationsController() = default;
    virtual void Initialize() = 0;
    virtual std::string SendNotification(const std::string& title, const std::string& body,
                                         std::chrono::seconds interval) = 0;
    virtual void CancelNotification(const std::string& id) = 0;
    virtual platform::NotificationStatus CheckScheduledNotificationStatus(
        const std::string& id) = 0;
};

}  // namespace game
