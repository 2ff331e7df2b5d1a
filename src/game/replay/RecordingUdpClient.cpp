/*
 * Wraps the requests the device's client sends and counts how often the game polls them. An answer
 * goes to the callback twice: at construction with zero polls, and at the poll that finishes it.
 * Requests are numbered from 0 in sending order, the numbering ReplayUdpClient repeats.
 */
#include "game/replay/RecordingUdpClient.h"

#include "platform/net/UdpRequest.h"

namespace game {

namespace {

// The device's request, counted: reported when sent (not finished yet) and again at the poll
// that finished it, with how it ended.
class RecordingUdpRequest final : public platform::UdpRequest {
public:
    // The callback is kept by reference to the client's own member, so the client must outlive its
    // requests.
    RecordingUdpRequest(std::unique_ptr<platform::UdpRequest> device, std::size_t index,
                        std::function<void(const UdpAnswer&)>& ended)
        : device(std::move(device)), ended(ended) {
        answer.request = index;
        ended(answer);
    }

    bool Poll() override {
        // Polling a finished request again neither raises the count nor reports a second end.
        if (answer.finished) return true;
        // Counted before asking the device: a request that finishes at its first poll is recorded
        // with 1, not 0.
        ++answer.polls;
        if (!device->Poll()) return false;
        answer.finished = true;
        answer.succeeded = device->Succeeded();
        if (answer.succeeded) answer.reply = device->Reply();
        answer.error = device->Error();
        ended(answer);
        return true;
    }
    bool Succeeded() const override { return device->Succeeded(); }
    const platform::UdpReply& Reply() const override { return device->Reply(); }
    const std::string& Error() const override { return device->Error(); }

private:
    std::unique_ptr<platform::UdpRequest> device;
    std::function<void(const UdpAnswer&)>& ended;
    UdpAnswer answer;
};

}  // namespace

RecordingUdpClient::RecordingUdpClient(platform::UdpClient& device,
                                       std::function<void(const UdpAnswer&)> ended)
    : device(device), ended(std::move(ended)) {}

std::unique_ptr<platform::UdpRequest> RecordingUdpClient::Send(
    const std::string& host, std::uint16_t port, std::span<const std::uint8_t> request,
    std::chrono::milliseconds timeout) {
    return std::make_unique<RecordingUdpRequest>(device.Send(host, port, request, timeout), sent++,
                                                 ended);
}

}  // namespace game
