/*
 * Tests PosixUdpClient, mostly with real datagrams on 127.0.0.1. LoopbackPeer is the far end and
 * has no thread: it answers only while a test calls ReceiveAndAnswer, so the test decides whether
 * and when a reply exists. Send returns a request that is polled until Poll returns true, after
 * which its reply or error is read. One test replaces the name lookup with a function that blocks,
 * to see the deadline end the request.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <future>
#include <thread>

#include "platform/net/NetworkError.h"
#include "platform/net/PosixUdpClient.h"

namespace platform {
namespace {

// A UDP socket on 127.0.0.1 that the test answers from by hand.
class LoopbackPeer final {
public:
    LoopbackPeer() {
        descriptor = ::socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address);
        // bind was given port 0 and chose a free one, which getsockname reports.
        socklen_t size = sizeof address;
        ::getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
    }
    LoopbackPeer(const LoopbackPeer&) = delete;
    LoopbackPeer& operator=(const LoopbackPeer&) = delete;
    ~LoopbackPeer() { ::close(descriptor); }

    std::uint16_t Port() const { return port; }
    // Waits up to ten milliseconds for a datagram, then answers its sender with `answer`.
    std::vector<std::uint8_t> ReceiveAndAnswer(const std::vector<std::uint8_t>& answer) {
        pollfd ready{descriptor, POLLIN, 0};
        // On a timeout nothing is sent, and the empty vector tells the caller to try again.
        if (::poll(&ready, 1, 10) != 1) return {};
        std::vector<std::uint8_t> received(512);
        sockaddr_storage sender{};
        socklen_t senderSize = sizeof sender;
        // recvfrom also stores the sender's address, so the answer goes back to whatever port the
        // client is using. A datagram longer than 512 bytes would be cut to that length.
        const ssize_t size = ::recvfrom(descriptor, received.data(), received.size(), 0,
                                        reinterpret_cast<sockaddr*>(&sender), &senderSize);
        // recvfrom returns -1 on failure, which the cast would turn into a huge size, so it is
        // raised to 0 first.
        received.resize(static_cast<std::size_t>(std::max<ssize_t>(size, 0)));
        ::sendto(descriptor, answer.data(), answer.size(), 0, reinterpret_cast<sockaddr*>(&sender),
                 senderSize);
        return received;
    }

private:
    int descriptor = -1;
    std::uint16_t port = 0;
};

// Polls a millisecond apart until the request finishes; the number of polls it took.
int PollUntilFinished(UdpRequest& request) {
    // Starts at 1 because the poll that ends the loop counts as well.
    int polls = 1;
    while (!request.Poll()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ++polls;
    }
    return polls;
}

TEST(PosixUdpClientTest, TheAnswerIsReadOnALaterPollWithoutWaiting) {
    LoopbackPeer peer;
    PosixUdpClient client;
    const std::array<std::uint8_t, 3> question{1, 2, 3};
    const auto request = client.Send("127.0.0.1", peer.Port(), question, std::chrono::seconds(3));
    // Nobody has answered yet: the poll comes back at once, unfinished.
    while (!request->Poll()) {
        const auto received = peer.ReceiveAndAnswer({9, 8, 7, 6});
        // Nothing arrived within 10 ms, so the request is polled again. A client that needs
        // several polls before it sends still gets there.
        if (received.empty()) continue;
        EXPECT_EQ(received, std::vector<std::uint8_t>(question.begin(), question.end()));
        break;
    }
    PollUntilFinished(*request);
    ASSERT_TRUE(request->Succeeded()) << request->Error();
    EXPECT_EQ(request->Reply().bytes, (std::vector<std::uint8_t>{9, 8, 7, 6}));
    EXPECT_EQ(request->Reply().peer, "127.0.0.1:" + std::to_string(peer.Port()));
    EXPECT_TRUE(request->Reply().fromPeer);
}

TEST(PosixUdpClientTest, AResolverThatNeverAnswersEndsTheRequestAtItsDeadline) {
    std::promise<void> release;
    // The lambda below captures its own copy of this shared_future, so the resolver does not
    // depend on the lifetime of this variable.
    std::shared_future<void> released = release.get_future().share();
    PosixUdpClient client([released](const std::string&, std::uint16_t) -> ResolvedAddress {
        released.wait();  // a name server that does not answer
        throw NetworkError("released");
    });
    const std::array<std::uint8_t, 1> question{0};
    const auto request =
        client.Send("pool.ntp.example", 123, question, std::chrono::milliseconds(100));
    EXPECT_FALSE(request->Poll()) << "the lookup runs beside the caller";
    EXPECT_GT(PollUntilFinished(*request), 1);
    EXPECT_FALSE(request->Succeeded());
    EXPECT_EQ(request->Error(), "Cannot resolve pool.ntp.example: no answer within 100 ms");
    // This must stay after the checks. While the resolver is blocked only the deadline can finish
    // the request; an earlier release would let the resolver's NetworkError compete with it.
    release.set_value();  // lets the resolver thread end
}

TEST(PosixUdpClientTest, FailuresNameThePeerAndTheReason) {
    struct Case {
        const char* name;
        std::string host;
        std::chrono::milliseconds timeout;
        std::string expected;
    };
    // Bound but never answering: a datagram to an open port meets silence, while a closed port
    // could be reported back as an error before the timeout.
    LoopbackPeer silent;
    // The .invalid domain is reserved and does not resolve. The reason that follows the host name
    // can differ between systems, so only the start of each error is compared.
    const Case cases[] = {
        {"unknown host", "host.invalid", std::chrono::seconds(3), "Cannot resolve host.invalid: "},
        {"no answer", "127.0.0.1", std::chrono::milliseconds(100),
         "No reply from 127.0.0.1:" + std::to_string(silent.Port()) + " within 100 ms"},
    };
    PosixUdpClient client;
    for (const Case& c : cases) {
        const std::array<std::uint8_t, 1> question{0};
        const auto request = client.Send(c.host, silent.Port(), question, c.timeout);
        PollUntilFinished(*request);
        EXPECT_FALSE(request->Succeeded()) << c.name;
        EXPECT_EQ(request->Error().rfind(c.expected, 0), 0u) << c.name << ": " << request->Error();
    }
}

}  // namespace
}  // namespace platform
