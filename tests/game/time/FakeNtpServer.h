/*
 * Serves one NTP exchange over a real loopback UDP socket. The constructor binds the socket,
 * learns its port and starts a thread, which waits for a datagram, keeps it as the request and
 * sends the prepared reply; the destructor joins that thread and closes the socket. The request is
 * stored before the reply goes out, so a client that has its answer can look at it.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <stdexcept>
#include <thread>
#include <vector>

namespace game::testing {

// An NTP server on 127.0.0.1 for tests: answers the first request it gets with a given reply,
// from its own port or, to play a spoofer, from another one.
class FakeNtpServer final {
public:
    explicit FakeNtpServer(std::vector<std::uint8_t> reply, bool answerFromAnotherPort = false)
        : reply(std::move(reply)), answerFromAnotherPort(answerFromAnotherPort) {
        socket = OpenBoundSocket();
        sockaddr_in address{};
        socklen_t size = sizeof address;
        // The socket was bound to port 0, so the port the system chose has to be asked for.
        getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
        // Started last, because Serve uses the socket and the reply.
        thread = std::thread([this] { Serve(); });
    }
    // The thread holds this and the socket is closed by the destructor, so a copy would break
    // both.
    FakeNtpServer(const FakeNtpServer&) = delete;
    FakeNtpServer& operator=(const FakeNtpServer&) = delete;
    ~FakeNtpServer() {
        // Joined before the close, as Serve may still use the socket. With no client this waits
        // until the poll in Serve runs out, up to five seconds.
        thread.join();
        ::close(socket);
    }

    std::uint16_t Port() const { return port; }
    // What the client sent; read after the exchange.
    const std::vector<std::uint8_t>& Request() const { return request; }

    // A well-formed server reply (version 3, server mode, stratum 2) carrying a transmit time.
    static std::vector<std::uint8_t> Reply(std::uint32_t seconds, std::uint32_t fraction,
                                           std::uint8_t header = 0x1C, std::uint8_t stratum = 2) {
        std::vector<std::uint8_t> bytes(48, 0);
        // The default 0x1C is 00 011 100 in bits: no leap warning, version 3, mode 4 for a server.
        bytes[0] = header;
        bytes[1] = stratum;
        for (int i = 0; i < 4; ++i) {
            // Network byte order, highest byte first: seconds 0x01020304 put 0x01 in byte 40 and
            // 0x04 in byte 43. The fraction follows in bytes 44 to 47.
            bytes[40 + i] = static_cast<std::uint8_t>(seconds >> (24 - 8 * i));
            bytes[44 + i] = static_cast<std::uint8_t>(fraction >> (24 - 8 * i));
        }
        return bytes;
    }

private:
    static int OpenBoundSocket() {
        const int descriptor = ::socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        // The port stays 0, so the system picks a free one and several servers can run side by
        // side.
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (bind(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            throw std::runtime_error("cannot bind the fake NTP server");
        }
        return descriptor;
    }

    void Serve() {
        pollfd waiting{socket, POLLIN, 0};
        if (poll(&waiting, 1, 5000) <= 0) return;  // no client came
        std::array<std::uint8_t, 1024> buffer{};
        sockaddr_in client{};
        socklen_t size = sizeof client;
        const ssize_t received = recvfrom(socket, buffer.data(), buffer.size(), 0,
                                          reinterpret_cast<sockaddr*>(&client), &size);
        if (received < 0) return;
        request.assign(buffer.begin(), buffer.begin() + received);
        // A second bound socket has the same address but another port, which is all that tells
        // this reply from a proper one.
        const int sender = answerFromAnotherPort ? OpenBoundSocket() : socket;
        sendto(sender, reply.data(), reply.size(), 0, reinterpret_cast<sockaddr*>(&client), size);
        // The main socket is left for the destructor.
        if (sender != socket) ::close(sender);
    }

    std::vector<std::uint8_t> reply;
    bool answerFromAnotherPort;
    int socket = -1;
    std::uint16_t port = 0;
    std::vector<std::uint8_t> request;
    std::thread thread;
};

}  // namespace game::testing
