#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include "platform/notifications/LocalNotificationService.h"

namespace platform {

class DeviceClock;
class PreferenceStore;

// Local notifications on a desktop: the schedule is kept in the preference store (key
// "LocalNotifications", fire times in ISO 8601 with their UTC offset) so it survives restarts,
// and a watcher thread shows each notification when it falls due, through `show` (the
// desktop's notification service by default), while the game runs, in the background too.
// A desktop shows nothing while the game is closed: what fell due meanwhile is dropped at the
// next start. A delivered notification is reported Delivered until the game ends.
class DesktopNotificationService final : public LocalNotificationService {
public:
    static constexpr const char* StoreKey = "LocalNotifications";
    using Show = std::function<void(const LocalNotification&)>;

    DesktopNotificationService(PreferenceStore& store, const DeviceClock& clock, Show show);
    ~DesktopNotificationService() override;
    DesktopNotificationService(const DesktopNotificationService&) = delete;
    DesktopNotificationService& operator=(const DesktopNotificationService&) = delete;

    void RegisterChannel(const NotificationChannel& channel) override;
    int Send(const LocalNotification& notification, const std::string& channelId) override;
    void Cancel(int id) override;
    NotificationStatus Status(int id) const override;

private:
    void Load();
    void Persist();  // main thread, with the lock held
    void Watch();

    PreferenceStore& store;
    const DeviceClock& clock;
    Show show;
    std::set<std::string> channels;
    mutable std::mutex mutex;
    std::condition_variable wake;
    bool stopping = false;
    int nextId = 1;
    std::map<int, LocalNotification> scheduled;
    std::set<int> delivered;
    std::thread watcher;
};

}  // namespace platform
