#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "game/core/IWorldTimeProvider.h"
#include "platform/net/UdpReply.h"

namespace platform {
class UdpClient;
}

namespace game {

// The world time from an NTP server: one 48-byte client request over UDP, answered before
// GetWorldTime returns (within the receive time-out). Replies are checked before they are
// believed: too short, from another address, not a server reply, a kiss-of-death (stratum 0),
// an unsynchronised server or an empty transmit time all count as failures, so a bad reply
// can never move the in-game clock. Seconds are read with the era rule of RFC 4330, so the
// clock keeps working after the 32-bit NTP seconds wrap in 2036.
class NtpServerWorldTimeProvider final : public IWorldTimeProvider {
public:
    static constexpr std::uint16_t DefaultPort = 123;
    static constexpr std::chrono::milliseconds DefaultReceiveTimeout{3000};
    static constexpr std::size_t PacketSize = 48;

    NtpServerWorldTimeProvider(platform::UdpClient& udpClient, std::string ntpServer,
                               std::uint16_t port = DefaultPort,
                               std::chrono::milliseconds receiveTimeout = DefaultReceiveTimeout);

    void GetWorldTime(SuccessCallback succesCallback, ErrorCallback errorCallback) override;

    const std::string& NtpServer() const { return ntpServer; }

    // The time a reply carries, as universal time; throws std::runtime_error saying what is
    // wrong with a reply that must not be believed.
    static DateTime ReadTransmitTime(const platform::UdpReply& reply);

private:
    DateTime GetNetworkTime();

    platform::UdpClient& udpClient;
    std::string ntpServer;
    std::uint16_t port;
    std::chrono::milliseconds receiveTimeout;
};

}  // namespace game
