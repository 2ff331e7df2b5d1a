#pragma once

#include "game/services/IMobileNotificationsController.h"

namespace platform {
class DeviceClock;
class LocalNotificationService;
}  // namespace platform

namespace game {

// The game's notifications on the device's notification service: one channel, "channel_id",
// registered on Initialize; the service's integer ids become decimal texts and back.
class DeviceNotificationsController final : public IMobileNotificationsController {
public:
    static constexpr const char* ChannelId = "channel_id";
    static constexpr const char* SmallIcon = "default_icon";

    DeviceNotificationsController(platform::LocalNotificationService& service,
                                  const platform::DeviceClock& clock)
        : service(service), clock(clock) {}

    void Initialize() override;
    std::string SendNotification(const std::string& title, const std::string& body,
                                 std::chrono::seconds interval) override;
    void CancelNotification(const std::string& id) override;
    platform::NotificationStatus CheckScheduledNotificationStatus(const std::string& id) override;

private:
    platform::LocalNotificationService& service;
    const platform::DeviceClock& clock;
};

}  // namespace game
