#pragma once

#include <functional>

#include "platform/net/ResolvedAddress.h"
#include "platform/net/UdpClient.h"

namespace platform {

// UDP over POSIX sockets, never blocking the caller: the host name is looked up on a resolver
// thread of its own (a lookup cannot be interrupted, so a resolver that never answers only
// keeps that thread, not the game), and the answer is read without waiting on each poll. The
// socket is not connected, so a reply from any address is seen and reported with its sender
// rather than silently dropped.
class PosixUdpClient final : public UdpClient {
public:
    // Looks up a host name and gives its first address; throws NetworkError naming the host
    // and the reason. Runs on the resolver thread.
    using Resolver = std::function<ResolvedAddress(const std::string& host, std::uint16_t port)>;

    // The system's resolver (getaddrinfo) unless another is given.
    explicit PosixUdpClient(Resolver resolver = SystemResolver);

    std::unique_ptr<UdpRequest> Send(const std::string& host, std::uint16_t port,
                                     std::span<const std::uint8_t> request,
                                     std::chrono::milliseconds timeout) override;

    static ResolvedAddress SystemResolver(const std::string& host, std::uint16_t port);

private:
    Resolver resolver;
};

}  // namespace platform
