#pragma once

#include <vector>

#include "game/replay/UdpAnswer.h"
#include "platform/net/UdpClient.h"

namespace game {

// A UDP client with no network that answers the run's requests, in the order they are sent,
// as a recorded run's were answered: at the same poll, with the same datagram or error. A
// request the recording does not hold never finishes (the replay has left the recorded game).
class ReplayUdpClient final : public platform::UdpClient {
public:
    explicit ReplayUdpClient(std::vector<UdpAnswer> answers);

    std::unique_ptr<platform::UdpRequest> Send(const std::string& host, std::uint16_t port,
                                               std::span<const std::uint8_t> request,
                                               std::chrono::milliseconds timeout) override;

private:
    std::vector<UdpAnswer> answers;
    std::size_t sent = 0;
};

}  // namespace game
