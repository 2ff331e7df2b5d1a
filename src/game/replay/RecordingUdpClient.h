#pragma once

#include <functional>

#include "game/replay/UdpAnswer.h"
#include "platform/net/UdpClient.h"

namespace game {

// A UDP client that sends through the device's and reports each request as it is sent and
// again as it ends (after how many polls, with which datagram), so that a replay can answer the
// same way at the same poll.
class RecordingUdpClient final : public platform::UdpClient {
public:
    RecordingUdpClient(platform::UdpClient& device, std::function<void(const UdpAnswer&)> ended);

    std::unique_ptr<platform::UdpRequest> Send(const std::string& host, std::uint16_t port,
                                               std::span<const std::uint8_t> request,
                                               std::chrono::milliseconds timeout) override;

private:
    platform::UdpClient& device;
    std::function<void(const UdpAnswer&)> ended;
    std::size_t sent = 0;
};

}  // namespace game
