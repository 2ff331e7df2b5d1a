/*
 * Picks the desktop implementations behind the device services: SQLite for preferences, curl for
 * HTTP, a POSIX client for UDP and libnotify for pop-ups.
 */
#include "platform/device/DeviceServices.h"
#include "platform/net/CurlHttpClient.h"
#include "platform/net/PosixUdpClient.h"
#include "platform/notifications/LibnotifyPopup.h"
#include "platform/storage/SqlitePreferenceStore.h"

namespace platform {

OpenedPreferenceStore OpenDevicePreferenceStore(const std::filesystem::path& dataDirectory) {
    auto store = std::make_unique<SqlitePreferenceStore>(dataDirectory);
    // Asked before the return statement, because moving the store into the result leaves this
    // pointer null.
    std::optional<std::filesystem::path> movedTo = store->DamagedFileMovedTo();
    return {std::move(store), std::move(movedTo)};
}

std::unique_ptr<HttpClient> OpenDeviceHttpClient() { return std::make_unique<CurlHttpClient>(); }

std::unique_ptr<UdpClient> OpenDeviceUdpClient() { return std::make_unique<PosixUdpClient>(); }

bool DeviceSendsUdp() { return true; }

DesktopNotificationService::Show DeviceNotificationPopup() { return ShowWithLibnotify; }

}  // namespace platform
