#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "platform/clock/ZonedTime.h"

namespace platform {
class DeviceClock;
class PreferenceStore;
}  // namespace platform

namespace game {

class ILocalizator;
class IMobileNotificationsController;

// Decides the game's two local notifications: a reminder the next day (between 10:00 and
// 22:59 device time) scheduled at start and dropped when the player returns within 8 hours of
// it, and a reminder when the running mission ends while the game is in the background. The
// ids and fire times live in the preference store, the times in ISO 8601 with their UTC
// offset, so they read back whatever the device's language or region. A retention reminder
// still scheduled or delivered keeps a new one from being sent; a mission reminder only while
// it is still scheduled (a delivered one was for an earlier mission).
class MobileNotificationsManager final {
public:
    static constexpr const char* RetentionIdKey = "retention_notify_id";
    static constexpr const char* RetentionTimeKey = "retention_notify_interval";
    static constexpr const char* MissionIdKey = "mission_notify_id";
    static constexpr const char* MissionTimeKey = "mission_notify_interval";

    // Without a controller nothing is ever scheduled.
    MobileNotificationsManager(const ILocalizator& localizator,
                               IMobileNotificationsController* controller,
                               platform::PreferenceStore& store,
                               const platform::DeviceClock& clock);

    void Initialize();
    void SheduleRetentionNotify();
    void CancelRetentionNotifyIfNeed();
    void ScheduleMissionNotification(std::chrono::seconds interval);
    void CancelMissionNotification();
    // The id of the sent notification, or none without a controller.
    std::optional<std::string> SendNotification(const std::string& title, const std::string& body,
                                                std::chrono::seconds interval);

    // The same instant with its local hour moved into [hoursMin, hoursMax]: before hoursMin it
    // becomes hoursMin:00:00 of that day, after hoursMax hoursMax:00:00 of that day.
    static platform::ZonedTime ClampDateTimeHours(platform::ZonedTime time, int hoursMin,
                                                  int hoursMax);

private:
    // The stored id when its notification is still scheduled or already delivered.
    bool IsPending(const char* idKey) const;
    void Remember(const char* idKey, const char* timeKey, const std::string& id,
                  const platform::ZonedTime& fireTime);

    const ILocalizator& localizator;
    IMobileNotificationsController* controller;
    platform::PreferenceStore& store;
    const platform::DeviceClock& clock;
};

}  // namespace game
