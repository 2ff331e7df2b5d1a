/*
 * Chooses the browser's implementation of each device service, so callers work only with the
 * general interfaces.
 */
#include "platform/device/DeviceServices.h"
#include "platform/web/BrowserNotificationPopup.h"
#include "platform/web/BrowserPreferenceStore.h"
#include "platform/web/FetchHttpClient.h"
#include "platform/web/NoUdpClient.h"

namespace platform {

OpenedPreferenceStore OpenDevicePreferenceStore(const std::filesystem::path& dataDirectory) {
    return {std::make_unique<BrowserPreferenceStore>(dataDirectory), std::nullopt};
}

std::unique_ptr<HttpClient> OpenDeviceHttpClient() { return std::make_unique<FetchHttpClient>(); }

std::unique_ptr<UdpClient> OpenDeviceUdpClient() { return std::make_unique<NoUdpClient>(); }

// Agrees with NoUdpClient above, whose requests all fail; a caller can ask here before trying UDP.
bool DeviceSendsUdp() { return false; }

DesktopNotificationService::Show DeviceNotificationPopup() { return ShowInBrowser; }

}  // namespace platform
