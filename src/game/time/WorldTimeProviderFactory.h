#pragma once

#include <memory>
#include <string>

#include "game/time/NtpServerWorldTimeProvider.h"
#include "game/time/WorldTimeApiProvider.h"

namespace platform {
class HttpClient;
class UdpClient;
}  // namespace platform

namespace game {

// Makes the world-time sources on the device's network clients. Start-up asks the NTP server;
// the web time service is the alternative.
class WorldTimeProviderFactory final {
public:
    WorldTimeProviderFactory(platform::UdpClient& udpClient, platform::HttpClient& httpClient,
                             std::string worldTimeAddress)
        : udpClient(udpClient),
          httpClient(httpClient),
          worldTimeAddress(std::move(worldTimeAddress)) {}

    std::unique_ptr<WorldTimeApiProvider> CreateWorldTimeApiProvider(
        IRoutineHost& routineHost) const {
        return std::make_unique<WorldTimeApiProvider>(routineHost, httpClient, worldTimeAddress);
    }
    std::unique_ptr<NtpServerWorldTimeProvider> CreateNtpServerWorldTimeProvider(
        IRoutineHost& routineHost, std::string ntpServer) const {
        return std::make_unique<NtpServerWorldTimeProvider>(routineHost, udpClient,
                                                            std::move(ntpServer));
    }

private:
    platform::UdpClient& udpClient;
    platform::HttpClient& httpClient;
    std::string worldTimeAddress;
};

}  // namespace game
