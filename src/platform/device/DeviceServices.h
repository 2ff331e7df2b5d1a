#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "platform/notifications/DesktopNotificationService.h"

namespace platform {

class HttpClient;
class PreferenceStore;
class UdpClient;

// The device's own services, chosen by the build: the desktop's on Linux, the page's in a
// browser build (src/platform/web/WebDeviceServices.cpp). The game's start-up asks for them
// here and never has to know which device it runs on.

// The saves' store and, when a damaged store file was found and moved aside to start a new
// one, where it went (for a notice to the player).
struct OpenedPreferenceStore {
    std::unique_ptr<PreferenceStore> store;
    std::optional<std::filesystem::path> damagedFileMovedTo;
};

// Opens the saves kept in `dataDirectory` (in the browser: the saves of earlier builds kept
// there are taken over). Throws PreferenceStoreError when the store cannot be opened.
OpenedPreferenceStore OpenDevicePreferenceStore(const std::filesystem::path& dataDirectory);
std::unique_ptr<HttpClient> OpenDeviceHttpClient();
// A page cannot send UDP: its client reports every send as failed.
std::unique_ptr<UdpClient> OpenDeviceUdpClient();
// Whether the world time can be asked from a time server over UDP; where not, the web time
// service answers over HTTP.
bool DeviceSendsUdp();
// How a due notification is shown while the game runs.
DesktopNotificationService::Show DeviceNotificationPopup();

}  // namespace platform
