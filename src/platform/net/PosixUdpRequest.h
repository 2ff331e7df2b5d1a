#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/net/PosixUdpClient.h"
#include "platform/net/UdpRequest.h"

namespace platform {

// One request of PosixUdpClient: the lookup runs on a detached resolver thread that shares
// only its result slot with the request, so a request that gives up (or is destroyed) never
// waits for it; then a non-blocking socket sends the datagram and each poll reads whatever
// has arrived. The deadline covers the lookup and the answer together.
class PosixUdpRequest final : public UdpRequest {
public:
    PosixUdpRequest(const PosixUdpClient::Resolver& resolver, std::string host, std::uint16_t port,
                    std::span<const std::uint8_t> request, std::chrono::milliseconds timeout);
    ~PosixUdpRequest() override;
    PosixUdpRequest(const PosixUdpRequest&) = delete;
    PosixUdpRequest& operator=(const PosixUdpRequest&) = delete;

    bool Poll() override;
    bool Succeeded() const override { return finished && error.empty(); }
    const UdpReply& Reply() const override { return reply; }
    const std::string& Error() const override { return error; }

private:
    // What the resolver thread hands back.
    struct Lookup {
        std::mutex mutex;
        bool done = false;
        ResolvedAddress address;
        std::string error;
    };

    bool TakeLookup();
    void SendDatagram(const ResolvedAddress& address);
    bool ReceiveDatagram();
    void Finish(std::string failure);

    std::string host;
    std::uint16_t port;
    std::vector<std::uint8_t> datagram;
    std::chrono::milliseconds timeout;
    std::chrono::steady_clock::time_point deadline;
    std::shared_ptr<Lookup> lookup;
    std::optional<ResolvedAddress> peerAddress;  // once resolved
    int socket = -1;
    bool finished = false;
    UdpReply reply;
    std::string error;
};

}  // namespace platform
