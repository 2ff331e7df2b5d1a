/*
 * Holds notifications in a map by id, mirrors the undelivered ones to the preference store as
 * JSON, and shows them from a watcher thread as they fall due. Send and Cancel change the map and
 * write it out under one mutex, which the watcher gives up while it shows a notification or
 * sleeps. A shown notification stays in the map, and its id in a second set marks it as delivered.
 * The channel set is not under the mutex, so RegisterChannel and Send belong on the same thread.
 */
#include "platform/notifications/DesktopNotificationService.h"

#include <spdlog/spdlog.h>

#include <nlohmann/json.hpp>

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
    Load();
    // Started last, because the watcher reads the schedule that Load fills.
    watcher = std::thread([this] { Watch(); });
}

DesktopNotificationService::~DesktopNotificationService() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    // Cuts the watcher's sleep short; the join still waits for a show call in progress.
    wake.notify_all();
    watcher.join();
}

void DesktopNotificationService::Load() {
    const auto saved = store.GetString(StoreKey);
    if (!saved) return;
    const ZonedTime now = clock.Now();
    std::size_t dropped = 0;
    try {
        const auto document = nlohmann::json::parse(*saved);
        // Numbering goes on from the last run, so new ids stay apart from those loaded below.
        nextId = document.at("nextId").get<int>();
        for (const auto& entry : document.at("scheduled")) {
            const auto fireTime = ParseIso8601(entry.at("fireTime").get<std::string>());
            // Compared in UTC, so a changed time zone does not matter. A time equal to now counts
            // as due, as it does in Watch.
            if (!fireTime || fireTime->utc <= now.utc) {
                ++dropped;
                continue;
            }
            scheduled.emplace(
                entry.at("id").get<int>(),
                LocalNotification{entry.at("title").get<std::string>(),
                                  entry.at("text").get<std::string>(),
                                  entry.at("smallIcon").get<std::string>(), *fireTime});
        }
    } catch (const nlohmann::json::exception& error) {
        spdlog::warn("The notification schedule could not be read and starts empty: {}",
                     error.what());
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
        // Showing a notification does not write the store, so its entry may remain there until the
        // next write; Load drops such an entry because its time has passed.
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

int DesktopNotificationService::Send(const LocalNotification& notification,
                                     const std::string& channelId) {
    if (!channels.contains(channelId)) {
        spdlog::warn("A notification was sent to the unknown channel \"{}\"", channelId);
        // Zero stands for no notification, as numbering starts at 1.
        return 0;
    }
    int id = 0;
    {
        std::lock_guard lock(mutex);
        id = nextId++;
        scheduled.emplace(id, notification);
        Persist();
    }
    // Lets the watcher look at once, so a notification that is already due need not wait out the
    // sleep.
    wake.notify_all();
    spdlog::info("Notification {} \"{}\" scheduled for {}", id, notification.title,
                 FormatIso8601(notification.fireTime));
    return id;
}

void DesktopNotificationService::Cancel(int id) {
    std::lock_guard lock(mutex);
    // Also accepts a delivered id, which then becomes Unknown; a popup already shown is not
    // withdrawn.
    if (scheduled.erase(id) > 0) {
        delivered.erase(id);
        Persist();
        spdlog::info("Notification {} cancelled", id);
    }
}

NotificationStatus DesktopNotificationService::Status(int id) const {
    std::lock_guard lock(mutex);
    // Tested first, because a delivered id is still in the schedule as well.
    if (delivered.contains(id)) return NotificationStatus::Delivered;
    return scheduled.contains(id) ? NotificationStatus::Scheduled : NotificationStatus::Unknown;
}

void DesktopNotificationService::Watch() {
    std::unique_lock lock(mutex);
    while (!stopping) {
        const ZonedTime now = clock.Now();
        for (const auto& [id, notification] : scheduled) {
            if (delivered.contains(id) || notification.fireTime.utc > now.utc) continue;
            // Marked before the lock is released, so Status already reports it as Delivered while
            // it is being shown.
            delivered.insert(id);
            // A copy, because Cancel may erase the entry while the lock is released.
            const LocalNotification due = notification;
            // Keeps a slow show from holding up the other methods, and lets it call them without a
            // deadlock.
            lock.unlock();
            show(due);
            lock.lock();
            break;  // the schedule may have changed meanwhile
        }
        // Each pass shows at most one, lowest id first, so three due together appear about 250 ms
        // apart unless the thread is woken sooner.
        wake.wait_for(lock, WatchInterval);
    }
}

}  // namespace platform
