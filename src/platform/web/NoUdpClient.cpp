/*
 * Answers every Send with a request that has already failed, so callers that poll need no special
 * path for the browser.
 */
#include "platform/web/NoUdpClient.h"

#include "platform/net/UdpReply.h"
#include "platform/net/UdpRequest.h"

namespace platform {

namespace {

class RefusedUdpRequest final : public UdpRequest {
public:
    explicit RefusedUdpRequest(std::string error) : error(std::move(error)) {}

    // Nothing is ever in flight, which is why Send ignores the data and the timeout.
    bool Poll() override { return true; }
    bool Succeeded() const override { return false; }
    const UdpReply& Reply() const override { return reply; }
    const std::string& Error() const override { return error; }

private:
    // Stays default-made, so Reply has a valid object to refer to even though no request succeeds.
    UdpReply reply;
    std::string error;
};

}  // namespace

std::unique_ptr<UdpRequest> NoUdpClient::Send(const std::string& host, std::uint16_t port,
                                              std::span<const std::uint8_t>,
                                              std::chrono::milliseconds) {
    return std::make_unique<RefusedUdpRequest>("cannot send UDP to " + host + ":" +
                                               std::to_string(port) + " from a browser");
}

}  // namespace platform
