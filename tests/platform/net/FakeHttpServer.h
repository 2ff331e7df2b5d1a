/*
 * Plays one scripted HTTP exchange over a loopback socket. The constructor binds and listens
 * before it starts the thread, so a client can connect to Address() as soon as the object exists.
 * The thread runs Serve once, which fills requestHead and sends the response, and the destructor
 * waits for it to end.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <thread>

namespace platform::testing {

// An HTTP server on 127.0.0.1 for tests: takes one connection, reads the request head and
// answers with a given raw response after an optional delay.
class FakeHttpServer final {
public:
    explicit FakeHttpServer(std::string response,
                            std::chrono::milliseconds delay = std::chrono::milliseconds(0))
        : response(std::move(response)), delay(delay) {
        listener = ::socket(AF_INET, SOCK_STREAM, 0);
        const int reuse = 1;
        setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            listen(listener, 1) != 0) {
            throw std::runtime_error("cannot start the fake HTTP server");
        }
        // The port was left at 0, so bind picked a free one; getsockname reads back which.
        socklen_t size = sizeof address;
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
        thread = std::thread([this] { Serve(); });
    }
    FakeHttpServer(const FakeHttpServer&) = delete;
    FakeHttpServer& operator=(const FakeHttpServer&) = delete;
    // The join comes first because Serve may still be using listener. If no client ever connects,
    // it lasts until the 5 second poll in Serve runs out.
    ~FakeHttpServer() {
        thread.join();
        ::close(listener);
    }

    std::string Address() const { return "http://127.0.0.1:" + std::to_string(port); }
    // The request line and headers the client sent; read after the exchange.
    const std::string& RequestHead() const { return requestHead; }

    // Content-Length is the byte count of the body, so Ok("hi") declares 2. The close header
    // matches Serve, which hangs up after one response.
    static std::string Ok(const std::string& body) {
        return "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " +
               std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    }

private:
    void Serve() {
        pollfd waiting{listener, POLLIN, 0};
        if (poll(&waiting, 1, 5000) <= 0) return;  // no client came
        const int connection = accept(listener, nullptr, nullptr);
        if (connection < 0) return;
        char buffer[4096];
        // The head can arrive in several pieces, so the blank line that ends it is searched for in
        // all the text collected so far.
        while (requestHead.find("\r\n\r\n") == std::string::npos) {
            const ssize_t received = recv(connection, buffer, sizeof buffer, 0);
            if (received <= 0) break;
            requestHead.append(buffer, static_cast<std::size_t>(received));
        }
        std::this_thread::sleep_for(delay);
        std::size_t sent = 0;
        // send may take only part of a large response, so the loop goes on from sent. With
        // MSG_NOSIGNAL a client that has hung up shows as an error return instead of a SIGPIPE,
        // which would end the test process.
        while (sent < response.size()) {
            const ssize_t written =
                send(connection, response.data() + sent, response.size() - sent, MSG_NOSIGNAL);
            if (written <= 0) break;
            sent += static_cast<std::size_t>(written);
        }
        ::close(connection);
    }

    std::string response;
    std::chrono::milliseconds delay;
    int listener = -1;
    std::uint16_t port = 0;
    std::string requestHead;
    std::thread thread;
};

}  // namespace platform::testing
