#pragma once

#include <optional>

#include "platform/net/NetworkError.h"
#include "platform/net/UdpClient.h"

namespace testing_support {

// The device's network for a booted game: without a reply it is offline (every request fails
// at once); with one it answers every request with it, as from the asked server.
class FakeUdpClient final : public platform::UdpClient {
public:
    platform::UdpReply Exchange(const std::string& host, std::uint16_t port,
                                std::span<const std::uint8_t>, std::chrono::milliseconds) override {
        ++requests;
        const std::string peer = host + ":" + std::to_string(port);
        if (!reply) throw platform::NetworkError("Cannot resolve " + host + ": no network");
        return platform::UdpReply{*reply, peer, peer, true};
    }

    std::optional<std::vector<std::uint8_t>> reply;
    int requests = 0;
};

}  // namespace testing_support
