/*
 * Keeps at most one scheduled retention reminder and one scheduled mission notification on the
 * device. Each one's id and fire time go into the preference store, so a later call can find it
 * again and ask the controller for its status. Scheduling first checks that status, then sends,
 * then remembers the id; cancelling starts from the stored id. Without a controller nothing is
 * sent, stored or cancelled.
 */
#include "game/services/MobileNotificationsManager.h"

#include <spdlog/spdlog.h>

#include "game/localization/ILocalizator.h"
#include "game/services/IMobileNotificationsController.h"
#include "platform/clock/DeviceClock.h"
#include "platform/clock/Iso8601.h"
#include "platform/storage/PreferenceStore.h"

namespace game {

namespace {
constexpr int RetentionHoursMin = 10;
constexpr int RetentionHoursMax = 22;
constexpr auto RetentionDelay = std::chrono::hours(24);
// A return this close to the reminder makes it pointless.
constexpr auto RetentionCancelWithin = std::chrono::hours(8);
}  // namespace

MobileNotificationsManager::MobileNotificationsManager(const ILocalizator& localizator,
                                                       IMobileNotificationsController* controller,
                                                       platform::PreferenceStore& store,
                                                       const platform::DeviceClock& clock)
    : localizator(localizator), controller(controller), store(store), clock(clock) {}

void MobileNotificationsManager::Initialize() {
    if (controller != nullptr) controller->Initialize();
}

// Moves only the hour, on the same local day and with the same offset: 05:30 becomes 10:00 and
// 23:15 becomes 22:00 for the range 10 to 22. The upper test compares whole hours, so 22:59 stays
// as it is.
platform::ZonedTime MobileNotificationsManager::ClampDateTimeHours(platform::ZonedTime time,
                                                                   int hoursMin, int hoursMax) {
    using namespace std::chrono;
    const sys_seconds local = time.Local();
    const sys_days day = floor<days>(local);
    const auto hour = duration_cast<hours>(local - day).count();
    if (hour < hoursMin)
        return platform::ZonedTime::FromLocal(day + hours(hoursMin), time.utcOffset);
    if (hour > hoursMax)
        return platform::ZonedTime::FromLocal(day + hours(hoursMax), time.utcOffset);
    return time;
}

// A delivered notification counts as pending too, so the retention reminder is not scheduled again
// while the device still reports the last one.
bool MobileNotificationsManager::IsPending(const char* idKey) const {
    const auto id = store.GetString(idKey);
    if (!id || controller == nullptr) return false;
    const platform::NotificationStatus status = controller->CheckScheduledNotificationStatus(*id);
    return status == platform::NotificationStatus::Scheduled ||
           status == platform::NotificationStatus::Delivered;
}

void MobileNotificationsManager::Remember(const char* idKey, const char* timeKey,
                                          const std::string& id,
                                          const platform::ZonedTime& fireTime) {
    store.SetString(idKey, id);
    store.SetString(timeKey, platform::FormatIso8601(fireTime));
    // Saved at once, since the id is the only way back to a notification already handed to the
    // device.
    store.Save();
}

std::optional<std::string> MobileNotificationsManager::SendNotification(
    const std::string& title, const std::string& body, std::chrono::seconds interval) {
    if (controller == nullptr) return std::nullopt;
    return controller->SendNotification(title, body, interval);
}

void MobileNotificationsManager::SheduleRetentionNotify() {
    if (IsPending(RetentionIdKey)) return;
    const platform::ZonedTime now = clock.Now();
    platform::ZonedTime fireTime = now;
    fireTime.utc += RetentionDelay;
    // The clamp works on local hours, so the delay varies: at 23:30 the reminder comes at 22:00
    // the next day, 22.5 hours away, and at 01:00 at 10:00 the next day, 33 hours away.
    fireTime = ClampDateTimeHours(fireTime, RetentionHoursMin, RetentionHoursMax);
    const auto id =
        SendNotification(localizator.Text("Notifications_retention_title"),
                         localizator.Text("Notifications_retention_body"), fireTime.utc - now.utc);
    // With no id nothing was sent, and the stored values stay untouched.
    if (id) Remember(RetentionIdKey, RetentionTimeKey, *id, fireTime);
}

void MobileNotificationsManager::CancelRetentionNotifyIfNeed() {
    const auto id = store.GetString(RetentionIdKey);
    if (!id || controller == nullptr ||
        controller->CheckScheduledNotificationStatus(*id) !=
            platform::NotificationStatus::Scheduled)
        return;
    const auto text = store.GetString(RetentionTimeKey);
    const auto fireTime = text ? platform::ParseIso8601(*text) : std::nullopt;
    // A missing time and an unreadable one both end here, because the remaining wait cannot be
    // computed.
    if (!fireTime) {
        spdlog::warn("The retention reminder's time \"{}\" cannot be read; the reminder stays",
                     text.value_or(""));
        return;
    }
    // Exactly eight hours left keeps the reminder. A fire time already past gives a negative
    // difference and cancels it.
    if (fireTime->utc - clock.Now().utc < RetentionCancelWithin)
        controller->CancelNotification(*id);
}

void MobileNotificationsManager::ScheduleMissionNotification(std::chrono::seconds interval) {
    // One still to come is for this mission; one delivered was for an earlier one, and the
    // device may report it delivered for as long as it runs.
    const auto stored = store.GetString(MissionIdKey);
    if (stored && controller != nullptr &&
        controller->CheckScheduledNotificationStatus(*stored) ==
            platform::NotificationStatus::Scheduled)
        return;
    platform::ZonedTime fireTime = clock.Now();
    // Unlike the retention reminder, this time is not clamped to daytime hours, as it follows the
    // mission's own interval.
    fireTime.utc += interval;
    const auto id = SendNotification(localizator.Text("Notifications_mission_title"),
                                     localizator.Text("Notifications_mission_body"), interval);
    if (id) Remember(MissionIdKey, MissionTimeKey, *id, fireTime);
}

void MobileNotificationsManager::CancelMissionNotification() {
    const auto id = store.GetString(MissionIdKey);
    if (!id || controller == nullptr) return;
    // The stored id remains after cancelling; scheduling asks for its status again and does not
    // rely on its presence.
    if (controller->CheckScheduledNotificationStatus(*id) ==
        platform::NotificationStatus::Scheduled)
        controller->CancelNotification(*id);
}

}  // namespace game
