#include "platform/web/BrowserNotificationPopup.h"

#include <emscripten.h>
#include <spdlog/spdlog.h>

namespace platform {

namespace {

// clang-format off
EM_JS(int, ShowBrowserNotification, (const char* title, const char* text), {
    if (typeof Notification === "undefined" || Notification.permission !== "granted") return 0;
    try {
        new Notification(UTF8ToString(title), {body: UTF8ToString(text)});
        return 1;
    } catch (error) {
        return 0;
    }
});
// clang-format on

}  // namespace

void ShowInBrowser(const LocalNotification& notification) {
    if (ShowBrowserNotification(notification.title.c_str(), notification.text.c_str()) != 0) return;
    static bool told = false;  // once per page, as the desktop's missing service is
    if (!told) spdlog::warn("The browser does not let the page show notifications");
    told = true;
}

}  // namespace platform
