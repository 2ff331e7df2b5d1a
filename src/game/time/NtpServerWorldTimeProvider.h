#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "engine/routines/Routine.h"
#include "game/core/IWorldTimeProvider.h"
#include "platform/net/UdpReply.h"

namespace platform {
class UdpClient;
}

namespace game {

class IRoutineHost;

// The world time from an NTP server: one 48-byte client request over UDP, run as a routine on
// the routine host that polls it once per frame, so the name lookup and the wait for the
// answer never hold up a frame; the answer comes in a later frame, and the whole request fails
// when it is not answered within the time-out (3 s). Replies are checked before they are
// believed: too short, from another address, not a server reply, a kiss-of-death (stratum 0),
// an unsynchronised server or an empty transmit time all count as failures, so a bad reply
// can never move the in-game clock. Seconds are read with the era rule of RFC 4330, so the
// clock keeps working after the 32-bit NTP seconds wrap in 2036.
class NtpServerWorldTimeProvider final : public IWorldTimeProvider {
public:
    static constexpr std::uint16_t DefaultPort = 123;
    static constexpr std::chrono::milliseconds DefaultTimeout{3000};
    static constexpr std::size_t PacketSize = 48;

    // `routineHost` and `udpClient` must outlive the requests; the provider itself need not.
    NtpServerWorldTimeProvider(IRoutineHost& routineHost, platform::UdpClient& udpClient,
                               std::string ntpServer, std::uint16_t port = DefaultPort,
                               std::chrono::milliseconds timeout = DefaultTimeout);

    void GetWorldTime(SuccessCallback succesCallback, ErrorCallback errorCallback) override;

    const std::string& NtpServer() const { return ntpServer; }

    // The time a reply carries, as universal time; throws std::runtime_error saying what is
    // wrong with a reply that must not be believed.
    static DateTime ReadTransmitTime(const platform::UdpReply& reply);

private:
    static engine::Routine RequestWorldTime(platform::UdpClient& udpClient, std::string ntpServer,
                                            std::uint16_t port, std::chrono::milliseconds timeout,
                                            SuccessCallback succesCallback,
                                            ErrorCallback errorCallback);

    IRoutineHost& routineHost;
    platform::UdpClient& udpClient;
    std::string ntpServer;
    std::uint16_t port;
    std::chrono::milliseconds timeout;
};

}  // namespace game
