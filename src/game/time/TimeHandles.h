#pragma once

#include <optional>
#include <string>

#include "game/foundation/DateTime.h"

namespace platform {
class DeviceClock;
class HttpClient;
class UdpClient;
}  // namespace platform

namespace game {

class LastIngameTimeProvider;
class LastIngameTimeUpdater;

// What the start-up made of this folder: the device clock, the network clients, the world
// time asked at start and the in-game clock. Plain handles; the start-up's ownership stack owns the
// objects (see docs/StartUp.md).
struct TimeHandles {
    std::string ntpHost;
    std::string worldTimeAddress;
    platform::DeviceClock* deviceClock = nullptr;
    platform::UdpClient* udpClient = nullptr;
    platform::HttpClient* httpClient = nullptr;
    bool waitingWorldTime = false;
    std::optional<DateTime> worldTime;  // once the time server has answered
    bool worldTimeAtStart = false;      // it answered the start's question
    LastIngameTimeProvider* timeProvider = nullptr;
    LastIngameTimeUpdater* timeUpdater = nullptr;
};

}  // namespace game
