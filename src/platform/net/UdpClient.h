#pragma once

#include <chrono>
#include <cstdint>
#include <span>
#include <string>

#include "platform/net/UdpReply.h"

namespace platform {

// Sends one UDP datagram and waits for one answer.
class UdpClient {
public:
    virtual ~UdpClient() = default;
    // Resolves `host`, sends `request` to its first address and returns the first datagram that
    // arrives within `receiveTimeout`. Throws NetworkError when the host is unknown, nothing
    // arrives in time, or a socket call fails.
    virtual UdpReply Exchange(const std::string& host, std::uint16_t port,
                              std::span<const std::uint8_t> request,
                              std::chrono::milliseconds receiveTimeout) = 0;
};

}  // namespace platform
