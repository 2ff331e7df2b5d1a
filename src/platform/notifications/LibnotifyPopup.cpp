/*
 * Builds, shows and releases one libnotify popup per call, setting the library up on the first
 * call and logging what fails.
 */
#include "platform/notifications/LibnotifyPopup.h"

#include <libnotify/notify.h>
#include <spdlog/spdlog.h>

namespace platform {

void ShowWithLibnotify(const LocalNotification& notification) {
    // The result of the first attempt is kept, so later calls neither retry nor warn again.
    static const bool ready = [] {
        const bool initialized = notify_init("Hatchverse");
        if (!initialized) spdlog::warn("The desktop has no notification service");
        return initialized;
    }();
    if (!ready) return;
    NotifyNotification* popup = notify_notification_new(
        notification.title.c_str(), notification.text.c_str(), notification.smallIcon.c_str());
    GError* error = nullptr;
    if (!notify_notification_show(popup, &error)) {
        spdlog::warn("Could not show the notification \"{}\": {}", notification.title,
                     error != nullptr ? error->message : "unknown error");
        if (error != nullptr) g_error_free(error);
    }
    // Releases only this program's object; the popup on screen belongs to the desktop's service.
    g_object_unref(G_OBJECT(popup));
}

}  // namespace platform
