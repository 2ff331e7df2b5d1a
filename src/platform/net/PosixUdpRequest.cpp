/*
 * Carries one UDP exchange through lookup, send and receive, moved on by Poll. The constructor
 * starts the deadline and a detached thread that runs the resolver and leaves its result in the
 * shared Lookup. Poll takes that result, opens the socket and sends once, then tries to read until
 * a datagram arrives. The helpers report trouble by throwing, and Poll turns that, or a passed
 * deadline, into an error through Finish. Apart from Lookup, which has a mutex, the state is
 * unguarded and belongs to the polling thread.
 */
#include "platform/net/PosixUdpRequest.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>
#include <thread>

namespace platform {

namespace {

// Larger than any ordinary UDP payload, whose length field has 16 bits, so a reply is not cut
// short.
constexpr std::size_t LargestDatagram = 65536;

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
        // The brackets keep the port's colon apart from the colons within an IPv6 address.
        described.append("[").append(text).append("]:").append(
            std::to_string(ntohs(ipv6->sin6_port)));
    } else {
        described.append("an address of family ").append(std::to_string(address->sa_family));
    }
    return described;
}

// Compares family, port and address field by field, because the structures also hold bytes that do
// not identify the endpoint. Both ports are in network order, so they need no conversion. Families
// other than IPv4 and IPv6 never match.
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

const sockaddr* AsSocketAddress(const ResolvedAddress& address) {
    return reinterpret_cast<const sockaddr*>(&address.address);
}

}  // namespace

PosixUdpRequest::PosixUdpRequest(const PosixUdpClient::Resolver& resolver, std::string hostName,
                                 std::uint16_t port, std::span<const std::uint8_t> request,
                                 std::chrono::milliseconds timeout)
    : host(std::move(hostName)),
      port(port),
      datagram(request.begin(), request.end()),
      timeout(timeout),
      deadline(std::chrono::steady_clock::now() + timeout),
      lookup(std::make_shared<Lookup>()) {
    // The thread owns copies of what it needs and shares only the result slot.
    std::thread([resolver, host = host, port, lookup = lookup] {
        ResolvedAddress address;
        std::string failure;
        try {
            address = resolver(host, port);
        } catch (const std::exception& thrown) {
            // An exception that left the thread function would end the program, so it travels to
            // Poll as text.
            failure = thrown.what();
        }
        // Locked only after the resolver has returned, so Poll never waits here for a slow lookup.
        const std::lock_guard lock(lookup->mutex);
        lookup->address = address;
        lookup->error = std::move(failure);
        lookup->done = true;
    }).detach();
}

PosixUdpRequest::~PosixUdpRequest() {
    if (socket >= 0) ::close(socket);
}

bool PosixUdpRequest::Poll() {
    if (finished) return true;
    try {
        // Once peerAddress is set this step is skipped, so the datagram is sent only once. The
        // same call goes on to try a first read.
        if (!peerAddress && TakeLookup()) SendDatagram(*peerAddress);
        // Read before the deadline is tested, so a waiting reply counts even if the poll comes
        // late: with a timeout of 1000 ms, a poll at 1005 ms still accepts it.
        if (peerAddress && ReceiveDatagram()) {
            finished = true;
            return true;
        }
    } catch (const std::runtime_error& failure) {
        Finish(failure.what());
        return true;
    }
    if (std::chrono::steady_clock::now() >= deadline) {
        const std::string limit = std::to_string(timeout.count()) + " ms";
        // Whether peerAddress is set tells which stage ran out of time.
        Finish(peerAddress ? "No reply from " + reply.peer + " within " + limit
                           : "Cannot resolve " + host + ": no answer within " + limit);
        return true;
    }
    return false;
}

bool PosixUdpRequest::TakeLookup() {
    const std::lock_guard lock(lookup->mutex);
    if (!lookup->done) return false;
    if (!lookup->error.empty()) throw std::runtime_error(lookup->error);
    peerAddress = lookup->address;
    return true;
}

void PosixUdpRequest::SendDatagram(const ResolvedAddress& address) {
    // Filled in before the calls that can fail, since their messages name the peer.
    reply.peer = Describe(AsSocketAddress(address));
    socket = ::socket(address.family, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_UDP);
    if (socket < 0) {
        throw std::runtime_error("Cannot open a UDP socket for " + reply.peer + ": " +
                                 std::strerror(errno));
    }
    // The socket is not connected, so the destination goes with the call.
    const ssize_t sent = ::sendto(socket, datagram.data(), datagram.size(), 0,
                                  AsSocketAddress(address), address.length);
    if (sent != static_cast<ssize_t>(datagram.size())) {
        throw std::runtime_error("Cannot send to " + reply.peer + ": " + std::strerror(errno));
    }
}

bool PosixUdpRequest::ReceiveDatagram() {
    reply.bytes.resize(LargestDatagram);
    sockaddr_storage sender{};
    socklen_t senderSize = sizeof sender;
    ssize_t received;
    do {
        received = ::recvfrom(socket, reply.bytes.data(), reply.bytes.size(), MSG_DONTWAIT,
                              reinterpret_cast<sockaddr*>(&sender), &senderSize);
    } while (received < 0 && errno == EINTR);
    if (received < 0) {
        reply.bytes.clear();
        // Nothing has arrived yet; Poll goes on to test the deadline.
        if (errno == EAGAIN || errno == EWOULDBLOCK) return false;
        throw std::runtime_error("Cannot receive from " + reply.peer + ": " + std::strerror(errno));
    }
    // Trims the buffer to the datagram. An empty datagram is valid too: it leaves no bytes and
    // still finishes the request.
    reply.bytes.resize(static_cast<std::size_t>(received));
    reply.sender = Describe(reinterpret_cast<const sockaddr*>(&sender));
    // A stranger's datagram is still taken as the answer, so the caller has to look at fromPeer.
    reply.fromPeer =
        SameEndpoint(reinterpret_cast<const sockaddr*>(&sender), AsSocketAddress(*peerAddress));
    return true;
}

// Ends a failed request and closes its socket at once; the -1 keeps the destructor from closing it
// again. A successful request does not come here, so its error stays empty, as Succeeded expects,
// and its socket stays open until destruction.
void PosixUdpRequest::Finish(std::string failure) {
    finished = true;
    error = std::move(failure);
    reply.bytes.clear();
    if (socket >= 0) {
        ::close(socket);
        socket = -1;
    }
}

}  // namespace platform
