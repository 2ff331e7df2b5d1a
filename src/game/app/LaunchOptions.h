#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "game/foundation/DateTime.h"
#include "platform/ads/DesktopAdsOutcome.h"
#include "platform/purchases/DesktopStoreOutcome.h"

namespace platform {
class DeviceClock;
class PreferenceStore;
class UdpClient;
class UrlOpener;
}  // namespace platform

namespace game {

// What the command line decided for this run of the game.
struct LaunchOptions {
    std::filesystem::path dataDirectory;  // where saves live, already created
    std::optional<std::string> language;  // --lang; the system language otherwise
    // The game's one random source starts from this seed when set (tests replay a game), from
    // the device otherwise.
    std::optional<std::uint64_t> randomSeed;
    // Tests boot the whole game on these instead of the store file in the data directory, the
    // device's network and its browser; none is owned.
    platform::PreferenceStore* preferenceStore = nullptr;
    platform::UdpClient* udpClient = nullptr;
    // What the desktop store does with purchases; the build setting otherwise.
    std::optional<platform::DesktopStoreOutcome> storeOutcome;
    platform::UrlOpener* urlOpener = nullptr;
    // What the desktop ad mediation does with videos; the build setting otherwise.
    std::optional<platform::DesktopAdsOutcome> adsOutcome;
    // The device's wall clock (tests move it, as a device that sleeps); the system's otherwise.
    platform::DeviceClock* deviceClock = nullptr;
    // The device's local clock at start, fixed (a recorded or replayed run); read at start-up
    // otherwise.
    std::optional<DateTime> deviceTimeAtStart;
    // A recorded run: the store the game is to use in place of the one it opened (again after
    // each reload), which sees every saved value the game reads.
    std::function<platform::PreferenceStore&(platform::PreferenceStore&)> watchStore;
    // A recorded run: the UDP client the game is to use in place of the one it has.
    std::function<platform::UdpClient&(platform::UdpClient&)> watchUdp;
};

}  // namespace game
