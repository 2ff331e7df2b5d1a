#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/net/UdpRequest.h"

namespace platform {

// Sends UDP requests of one datagram that wait for one answer.
class UdpClient {
public:
    virtual ~UdpClient() = default;
    // Starts resolving `host`; once it has an address, `request` is sent to the first one and
    // the first datagram that arrives is the answer. The whole request, name lookup included,
    // fails when it has not been answered within `timeout`.
    virtual std::unique_ptr<UdpRequest> Send(const std::string& host, std::uint16_t port,
                                             std::span<const std::uint8_t> request,
                                             std::chrono::milliseconds timeout) = 0;
};

}  // namespace platform
