#pragma once

#include "platform/net/UdpClient.h"

namespace platform {

// The UDP client where a program cannot send UDP (a browser page): every request finishes at
// its first poll, failed, saying so. The game asks the web time service there instead.
class NoUdpClient final : public UdpClient {
public:
    std::unique_ptr<UdpRequest> Send(const std::string& host, std::uint16_t port,
                                     std::span<const std::uint8_t> request,
                                     std::chrono::milliseconds timeout) override;
};

}  // namespace platform
