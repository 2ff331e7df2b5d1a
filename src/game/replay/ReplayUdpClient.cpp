/*
 * Stands in for the network during a replay. Send ignores the address, data and timeout and finds
 * the recorded answer by the request's place in the sending order, so the game must send in the
 * recorded order. The request it returns then counts polls until the recorded one is reached.
 */
#include "game/replay/ReplayUdpClient.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "platform/net/UdpRequest.h"

namespace game {

namespace {

// One recorded answer, given at its poll.
class ReplayUdpRequest final : public platform::UdpRequest {
public:
    explicit ReplayUdpRequest(UdpAnswer answer) : answer(std::move(answer)) {}

    bool Poll() override {
        if (done) return true;
        // With 3 recorded polls the first two calls return false and the third true. An answer
        // that never finished in the recording stays pending however often it is polled.
        done = answer.finished && ++polls >= answer.polls;
        return done;
    }
    bool Succeeded() const override { return done && answer.succeeded; }
    const platform::UdpReply& Reply() const override { return answer.reply; }
    const std::string& Error() const override { return answer.error; }

private:
    UdpAnswer answer;
    std::size_t polls = 0;
    bool done = false;
};

}  // namespace

ReplayUdpClient::ReplayUdpClient(std::vector<UdpAnswer> recorded) : answers(std::move(recorded)) {}

std::unique_ptr<platform::UdpRequest> ReplayUdpClient::Send(const std::string&, std::uint16_t,
                                                            std::span<const std::uint8_t>,
                                                            std::chrono::milliseconds) {
    const std::size_t index = sent++;
    // Searched by number, not position: answers are listed in the order of their last report, so
    // request 1 may stand before request 0.
    const auto found =
        std::find_if(answers.begin(), answers.end(),
                     [index](const UdpAnswer& answer) { return answer.request == index; });
    if (found == answers.end()) {
        spdlog::warn("Replay: the recording holds no answer for network request {}", index);
        UdpAnswer unanswered;
        unanswered.request = index;
        return std::make_unique<ReplayUdpRequest>(std::move(unanswered));
    }
    // The request gets its own copy of the answer and needs nothing from this client afterwards.
    return std::make_unique<ReplayUdpRequest>(*found);
}

}  // namespace game
