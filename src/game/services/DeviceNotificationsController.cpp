/*
 * Passes the game's notifications to the device service on a single channel, turning the service's
 * number into text on sending and back into a number for cancel and status. Initialize registers
 * the channel that SendNotification names. Text that is not a whole int never reaches the service:
 * cancelling it does nothing and its status is Unknown.
 */
#include "game/services/DeviceNotificationsController.h"

#include <charconv>
#include <optional>

#include "platform/clock/DeviceClock.h"
#include "platform/notifications/LocalNotificationService.h"

namespace game {

namespace {

// Accepts the text only when from_chars consumes all of it: "12" gives 12, while "12a", an empty
// text or a number too big for int gives none.
std::optional<int> ParseId(const std::string& id) {
    int value = 0;
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), value);
    if (error != std::errc() || end != id.data() + id.size()) return std::nullopt;
    return value;
}

}  // namespace

void DeviceNotificationsController::Initialize() {
    service.RegisterChannel(platform::NotificationChannel{
        .id = ChannelId,
        .name = "Default Channel",
        .description = "Generic notifications",
        .importance = 4,
        .canBypassDnd = true,
        .canShowBadge = true,
        .enableLights = true,
        .enableVibration = true,
        .lockScreenVisibility = 1,
    });
}

std::string DeviceNotificationsController::SendNotification(const std::string& title,
                                                            const std::string& body,
                                                            std::chrono::seconds interval) {
    platform::ZonedTime fireTime = clock.Now();
    // Only the UTC instant moves; the rest stays as the clock gave it.
    fireTime.utc += interval;
    return std::to_string(service.Send({title, body, SmallIcon, fireTime}, ChannelId));
}

void DeviceNotificationsController::CancelNotification(const std::string& id) {
    if (const auto number = ParseId(id)) service.Cancel(*number);
}

platform::NotificationStatus DeviceNotificationsController::CheckScheduledNotificationStatus(
    const std::string& id) {
    const auto number = ParseId(id);
    return number ? service.Status(*number) : platform::NotificationStatus::Unknown;
}

}  // namespace game
