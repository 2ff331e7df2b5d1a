#pragma once

#include "platform/net/UdpClient.h"

namespace platform {

// UDP over POSIX sockets. The socket is not connected, so a reply from any address is seen
// and reported with its sender rather than silently dropped.
class PosixUdpClient final : public UdpClient {
public:
    UdpReply Exchange(const std::string& host, std::uint16_t port,
                      std::span<const std::uint8_t> request,
                      std::chrono::milliseconds receiveTimeout) override;
};

}  // namespace platform
