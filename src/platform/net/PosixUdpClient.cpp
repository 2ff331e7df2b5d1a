/*
 * Hands each Send to a new PosixUdpRequest, which runs the stored resolver on a thread of its own,
 * and supplies the default lookup through getaddrinfo.
 */
#include "platform/net/PosixUdpClient.h"

#include <netdb.h>

#include <cstring>
#include <memory>

#include "platform/net/NetworkError.h"
#include "platform/net/PosixUdpRequest.h"

namespace platform {

namespace {

struct AddressListFree {
    void operator()(addrinfo* list) const { freeaddrinfo(list); }
};

}  // namespace

PosixUdpClient::PosixUdpClient(Resolver resolver) : resolver(std::move(resolver)) {}

std::unique_ptr<UdpRequest> PosixUdpClient::Send(const std::string& host, std::uint16_t port,
                                                 std::span<const std::uint8_t> request,
                                                 std::chrono::milliseconds timeout) {
    return std::make_unique<PosixUdpRequest>(resolver, host, port, request, timeout);
}

ResolvedAddress PosixUdpClient::SystemResolver(const std::string& host, std::uint16_t port) {
    addrinfo hints{};
    // Accepts IPv4 and IPv6 alike; the family of the result later decides which kind of socket is
    // opened.
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_DGRAM;
    hints.ai_protocol = IPPROTO_UDP;
    addrinfo* found = nullptr;
    const int resolved = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found);
    // Takes ownership before the check, so the list is also freed when the throw below leaves the
    // function.
    const std::unique_ptr<addrinfo, AddressListFree> addresses(found);
    if (resolved != 0 || found == nullptr) {
        throw NetworkError("Cannot resolve " + host + ": " + gai_strerror(resolved));
    }
    ResolvedAddress first;
    // The address lies inside the list, which is freed on return, so it is copied out;
    // sockaddr_storage has room for either family.
    std::memcpy(&first.address, found->ai_addr, found->ai_addrlen);
    first.length = found->ai_addrlen;
    first.family = found->ai_family;
    return first;
}

}  // namespace platform
