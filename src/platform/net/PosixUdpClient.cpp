#include "platform/net/PosixUdpClient.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "platform/net/NetworkError.h"

namespace platform {

namespace {

constexpr std::size_t LargestDatagram = 65536;

struct AddressListFree {
    void operator()(addrinfo* list) const { freeaddrinfo(list); }
};

class SocketHandle final {
public:
    explicit SocketHandle(int descriptor) : descriptor(descriptor) {}
    SocketHandle(const SocketHandle&) = delete;
    SocketHandle& operator=(const SocketHandle&) = delete;
    ~SocketHandle() {
        if (descriptor >= 0) ::close(descriptor);
    }
    int Get() const { return descriptor; }

private:
    int descriptor;
};

std::string Describe(const sockaddr* address) {
    char text[INET6_ADDRSTRLEN] = "?";
    std::string described;
    if (address->sa_family == AF_INET) {
        const auto* ipv4 = reinterpret_cast<const sockaddr_in*>(address);
        inet_ntop(AF_INET, &ipv4->sin_addr, text, sizeof text);
        described.append(text).append(":").append(std::to_string(ntohs(ipv4->sin_port)));
    } else if (address->sa_family == AF_INET6) {
        const auto* ipv6 = reinterpret_cast<const sockaddr_in6*>(address);
        inet_ntop(AF_INET6, &ipv6->sin6_addr, text, sizeof text);
        described.append("[").append(text).append("]:").append(
            std::to_string(ntohs(ipv6->sin6_port)));
    } else {
        described.append("an address of family ").append(std::to_string(address->sa_family));
    }
    return described;
}

bool SameEndpoint(const sockaddr* a, const sockaddr* b) {
    if (a->sa_family != b->sa_family) return false;
    if (a->sa_family == AF_INET) {
        const auto* x = reinterpret_cast<const sockaddr_in*>(a);
        const auto* y = reinterpret_cast<const sockaddr_in*>(b);
        return x->sin_port == y->sin_port && x->sin_addr.s_addr == y->sin_addr.s_addr;
    }
    if (a->sa_family == AF_INET6) {
        const auto* x = reinterpret_cast<const sockaddr_in6*>(a);
        const auto* y = reinterpret_cast<const sockaddr_in6*>(b);
        return x->sin6_port == y->sin6_port &&
               std::memcmp(&x->sin6_addr, &y->sin6_addr, sizeof x->sin6_addr) == 0;
    }
    return false;
}

}  // namespace

UdpReply PosixUdpClient::Exchange(const std::string& host, std::uint16_t port,
                                  std::span<const std::uint8_t> request,
                                  std::chrono::milliseconds receiveTimeout) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_DGRAM;
    hints.ai_protocol = IPPROTO_UDP;
    addrinfo* found = nullptr;
    const int resolved = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found);
    std::unique_ptr<addrinfo, AddressListFree> addresses(found);
    if (resolved != 0 || found == nullptr) {
        throw NetworkError("Cannot resolve " + host + ": " + gai_strerror(resolved));
    }
    const addrinfo& first = *found;
    const std::string peer = Describe(first.ai_addr);

    SocketHandle socket(
        ::socket(first.ai_family, first.ai_socktype | SOCK_CLOEXEC, first.ai_protocol));
    if (socket.Get() < 0)
        throw NetworkError("Cannot open a UDP socket for " + peer + ": " + std::strerror(errno));
    timeval timeout{};
    timeout.tv_sec = static_cast<time_t>(receiveTimeout.count() / 1000);
    timeout.tv_usec = static_cast<suseconds_t>(receiveTimeout.count() % 1000 * 1000);
    if (setsockopt(socket.Get(), SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout) != 0) {
        throw NetworkError("Cannot set the receive time-out for " + peer + ": " +
                           std::strerror(errno));
    }
    const ssize_t sent =
        ::sendto(socket.Get(), request.data(), request.size(), 0, first.ai_addr, first.ai_addrlen);
    if (sent != static_cast<ssize_t>(request.size())) {
        throw NetworkError("Cannot send to " + peer + ": " + std::strerror(errno));
    }

    UdpReply reply;
    reply.peer = peer;
    reply.bytes.resize(LargestDatagram);
    sockaddr_storage sender{};
    socklen_t senderSize = sizeof sender;
    ssize_t received;
    do {
        received = ::recvfrom(socket.Get(), reply.bytes.data(), reply.bytes.size(), 0,
                              reinterpret_cast<sockaddr*>(&sender), &senderSize);
    } while (received < 0 && errno == EINTR);
    if (received < 0) {
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            throw NetworkError("No reply from " + peer + " within " +
                               std::to_string(receiveTimeout.count()) + " ms");
        }
        throw NetworkError("Cannot receive from " + peer + ": " + std::strerror(errno));
    }
    reply.bytes.resize(static_cast<std::size_t>(received));
    reply.sender = Describe(reinterpret_cast<const sockaddr*>(&sender));
    reply.fromPeer = SameEndpoint(reinterpret_cast<const sockaddr*>(&sender), first.ai_addr);
    return reply;
}

}  // namespace platform
