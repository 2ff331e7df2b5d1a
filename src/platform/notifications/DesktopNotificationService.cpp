/*
 * Keeps a schedule of notifications in memory, mirrors it as JSON in the preference store, and
 * hands entries to the show callback once their fire time has passed. The constructor loads the
 * saved schedule and then starts the checker: a thread running Watch, or in a browser build an
 * interval timer calling ShowWhatIsDue. Send and Cancel change the schedule and write it back
 * through Persist. The schedule, the delivered ids, the id counter and the stop flag share one
 * mutex, which is released while show runs.
 */
#include "platform/notifications/DesktopNotificationService.h"

#include <spdlog/spdlog.h>

#include <cstdint>
#include <limits>
#ifdef __EMSCRIPTEN__
#include <emscripten/eventloop.h>
#endif

#include <nlohmann/json.hpp>
#include <vector>

#include "platform/clock/DeviceClock.h"
#include "platform/clock/Iso8601.h"
#include "platform/storage/PreferenceStore.h"

namespace platform {

namespace {
// Longest sleep of the watcher: a changed device clock is noticed this soon.
constexpr auto WatchInterval = std::chrono::milliseconds(250);
}  // namespace

DesktopNotificationService::DesktopNotificationService(PreferenceStore& store,
                                                       const DeviceClock& clock, Show show)
    : store(store), clock(clock), show(std::move(show)) {
    // Must come before the checker starts, because Load fills the schedule without holding the
    // lock.
    Load();
#ifdef __EMSCRIPTEN__
    browserTimer = emscripten_set_interval(
        [](void* service) { static_cast<DesktopNotificationService*>(service)->ShowWhatIsDue(); },
        static_cast<double>(WatchInterval.count()), this);
#else
    watcher = std::thread([this] { Watch(); });
#endif
}

DesktopNotificationService::~DesktopNotificationService() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_all();
#ifdef __EMSCRIPTEN__
    emscripten_clear_interval(browserTimer);
#else
    watcher.join();
#endif
}

void DesktopNotificationService::Load() {
    const auto saved = store.GetString(StoreKey);
    if (!saved) return;
    const ZonedTime now = clock.Now();
    std::size_t dropped = 0;
    try {
        const auto document = nlohmann::json::parse(*saved);
        // A number of another kind (a fraction, one too large) is damage like a missing one;
        // reading it as an int would not be defined.
        const auto id = [](const nlohmann::json& value) {
            // The kind is tested first, so get runs only on integers. An unsigned value of 2^63 or
            // more turns negative in the conversion and fails the lower bound; 2147483648 fails
            // the upper one.
            if (!value.is_number_integer() || value.get<std::int64_t>() < 0 ||
                value.get<std::int64_t>() > std::numeric_limits<int>::max())
                throw nlohmann::json::type_error::create(302, "expected a whole number id", &value);
            return static_cast<int>(value.get<std::int64_t>());
        };
        nextId = id(document.at("nextId"));
        for (const auto& entry : document.at("scheduled")) {
            const auto fireTime = ParseIso8601(entry.at("fireTime").get<std::string>());
            // An unreadable time is dropped like a past one, while a missing field throws and
            // empties the whole schedule. A fire time equal to now counts as past.
            if (!fireTime || fireTime->utc <= now.utc) {
                ++dropped;
                continue;
            }
            scheduled.emplace(
                id(entry.at("id")),
                LocalNotification{entry.at("title").get<std::string>(),
                                  entry.at("text").get<std::string>(),
                                  entry.at("smallIcon").get<std::string>(), *fireTime});
        }
    } catch (const nlohmann::json::exception& error) {
        spdlog::warn("The notification schedule could not be read and starts empty: {}",
                     error.what());
        // nextId is not reset: if it was read as 8 before an entry failed, new ids go on from 8.
        scheduled.clear();
    }
    if (dropped > 0) {
        spdlog::info("{} notification(s) fell due while the game was closed", dropped);
        std::lock_guard lock(mutex);
        Persist();
    }
}

void DesktopNotificationService::Persist() {
    nlohmann::json entries = nlohmann::json::array();
    for (const auto& [id, notification] : scheduled) {
        // Delivered entries stay in the map for the rest of the run but are left out of the
        // record.
        if (delivered.contains(id)) continue;
        entries.push_back({{"id", id},
                           {"title", notification.title},
                           {"text", notification.text},
                           {"smallIcon", notification.smallIcon},
                           {"fireTime", FormatIso8601(notification.fireTime)}});
    }
    store.SetString(StoreKey, nlohmann::json{{"nextId", nextId}, {"scheduled", entries}}.dump());
    store.Save();
}

void DesktopNotificationService::RegisterChannel(const NotificationChannel& channel) {
    channels.insert(channel.id);
}

// Returns the new id, or 0 for a channel that was not registered before. A fire time already past
// is accepted and shown at a following check.
int DesktopNotificationService::Send(const LocalNotification& notification,
                                     const std::string& channelId) {
    if (!channels.contains(channelId)) {
        spdlog::warn("A notification was sent to the unknown channel \"{}\"", channelId);
        return 0;
    }
    int id = 0;
    {
        std::lock_guard lock(mutex);
        id = nextId++;
        scheduled.emplace(id, notification);
        Persist();
    }
    wake.notify_all();
    spdlog::info("Notification {} \"{}\" scheduled for {}", id, notification.title,
                 FormatIso8601(notification.fireTime));
    return id;
}

void DesktopNotificationService::Cancel(int id) {
    std::lock_guard lock(mutex);
    // Cancelling a delivered notification also forgets it, so Status then answers Unknown; an id
    // not in the schedule causes no write.
    if (scheduled.erase(id) > 0) {
        delivered.erase(id);
        Persist();
        spdlog::info("Notification {} cancelled", id);
    }
}

NotificationStatus DesktopNotificationService::Status(int id) const {
    std::lock_guard lock(mutex);
    if (delivered.contains(id)) return NotificationStatus::Delivered;
    return scheduled.contains(id) ? NotificationStatus::Scheduled : NotificationStatus::Unknown;
}

void DesktopNotificationService::Watch() {
    std::unique_lock lock(mutex);
    while (!stopping) {
        const ZonedTime now = clock.Now();
        for (const auto& [id, notification] : scheduled) {
            if (delivered.contains(id) || notification.fireTime.utc > now.utc) continue;
            // Marked while the lock is still held, so no later pass shows it again. The copy below
            // is needed because Cancel may erase the entry while show runs unlocked.
            delivered.insert(id);
            const LocalNotification due = notification;
            lock.unlock();
            show(due);
            lock.lock();
            break;  // the schedule may have changed meanwhile
        }
        // One notification at most is shown per pass, so three due together take three passes.
        wake.wait_for(lock, WatchInterval);
    }
}

#ifdef __EMSCRIPTEN__
void DesktopNotificationService::ShowWhatIsDue() {
    std::unique_lock lock(mutex);
    const ZonedTime now = clock.Now();
    // Gathers what is due before calling show, which can then call Send or Cancel without meeting
    // a held lock or disturbing the loop over the map.
    std::vector<LocalNotification> due;
    for (const auto& [id, notification] : scheduled) {
        if (delivered.contains(id) || notification.fireTime.utc > now.utc) continue;
        delivered.insert(id);
        due.push_back(notification);
    }
    lock.unlock();
    for (const LocalNotification& notification : due) show(notification);
}
#endif

}  // namespace platform
