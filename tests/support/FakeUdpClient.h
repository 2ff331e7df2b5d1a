#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/net/UdpClient.h"

namespace testing_support {

// One request of FakeUdpClient: finishes on the poll that the client's `pollsBeforeAnswer`
// names, with the client's reply or, without one, as a network failure.
class FakeUdpRequest final : public platform::UdpRequest {
public:
    FakeUdpRequest(std::optional<platform::UdpReply> answer, std::string failure, int pollsLeft)
        : answer(std::move(answer)), failure(std::move(failure)), pollsLeft(pollsLeft) {}

    bool Poll() override {
        if (pollsLeft > 0) --pollsLeft;
        return pollsLeft == 0;
    }
    bool Succeeded() const override { return pollsLeft == 0 && answer.has_value(); }
    const platform::UdpReply& Reply() const override { return answer ? *answer : none; }
    const std::string& Error() const override { return Succeeded() ? empty : failure; }

private:
    std::optional<platform::UdpReply> answer;
    std::string failure;
    int pollsLeft;
    platform::UdpReply none;
    std::string empty;
};

// The device's network for a booted game: without a reply it is offline (every request fails
// at its first poll); with one it answers every request with it, as from the asked server.
// `pollsBeforeAnswer` makes a slow network that answers only on a later poll.
class FakeUdpClient final : public platform::UdpClient {
public:
    std::unique_ptr<platform::UdpRequest> Send(const std::string& host, std::uint16_t port,
                                               std::span<const std::uint8_t>,
                                               std::chrono::milliseconds) override {
        ++requests;
        const std::string peer = host + ":" + std::to_string(port);
        std::optional<platform::UdpReply> answer;
        if (reply) answer = platform::UdpReply{*reply, peer, peer, true};
        return std::make_unique<FakeUdpRequest>(
            std::move(answer), "Cannot resolve " + host + ": no network", pollsBeforeAnswer);
    }

    std::optional<std::vector<std::uint8_t>> reply;
    int pollsBeforeAnswer = 1;
    int requests = 0;
};

}  // namespace testing_support
