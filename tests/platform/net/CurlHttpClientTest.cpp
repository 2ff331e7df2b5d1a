/*
 * Drives CurlHttpClient over real loopback sockets, mostly against FakeHttpServer. Get returns a
 * request that the test polls until Poll returns true, and only then are its result and error
 * read. The server answers on its own thread, so the test thread is free to poll.
 */
#include <gtest/gtest.h>

#include "platform/net/CurlHttpClient.h"
#include "platform/net/FakeHttpServer.h"

namespace platform {
namespace {

using testing::FakeHttpServer;

// Polls like a frame loop would, a few milliseconds apart; returns how many polls it took.
int PollUntilFinished(HttpRequest& request) {
    // The poll in the loop condition is counted from the start, so a result above 1 means at least
    // one poll came back unfinished.
    int polls = 1;
    while (!request.Poll()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        ++polls;
    }
    return polls;
}

TEST(CurlHttpClientTest, AGetIsAnsweredInALaterPoll) {
    // The 100 ms delay holds the answer back so that the first poll finds none, and a poll that
    // waited for it would overrun the 50 ms limit below.
    FakeHttpServer server(FakeHttpServer::Ok("utc_datetime: 2020-01-01T00:00:00+00:00\n"),
                          std::chrono::milliseconds(100));
    CurlHttpClient client;
    auto request = client.Get(server.Address() + "/api/timezone/Europe/Moscow.txt");
    const auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(request->Poll());
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(50))
        << "a poll never waits";
    EXPECT_GT(PollUntilFinished(*request), 1);
    EXPECT_TRUE(request->Succeeded()) << request->Error();
    EXPECT_EQ(request->Status(), 200);
    EXPECT_EQ(request->Body(), "utc_datetime: 2020-01-01T00:00:00+00:00\n");
    EXPECT_EQ(server.RequestHead().rfind("GET /api/timezone/Europe/Moscow.txt HTTP/1.1\r\n", 0), 0u)
        << server.RequestHead();
}

TEST(CurlHttpClientTest, FailuresSayWhy) {
    struct Case {
        const char* name;
        std::string response;
        std::string expected;
    };
    // The large body is one byte over MaxBodyBytes. libcurl takes a reply without a status line
    // for HTTP/0.9, which is why the error is expected to name it.
    const Case cases[] = {
        {"not found", "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n",
         "HTTP status 404"},
        {"too large", FakeHttpServer::Ok(std::string(CurlHttpClient::MaxBodyBytes + 1, 'x')),
         "larger than"},
        {"garbage", "this is not http at all\r\n\r\n", "HTTP/0.9"},
    };
    for (const Case& c : cases) {
        // A server takes a single connection, so each case needs its own.
        FakeHttpServer server(c.response);
        CurlHttpClient client;
        auto request = client.Get(server.Address() + "/");
        PollUntilFinished(*request);
        EXPECT_FALSE(request->Succeeded()) << c.name;
        EXPECT_NE(request->Error().find(c.expected), std::string::npos)
            << c.name << ": " << request->Error();
    }
}

TEST(CurlHttpClientTest, OnlyWebAddressesAreFollowed) {
    CurlHttpClient client;
    // The last address has a web scheme and fails only at connecting, as long as nothing listens
    // on port 1.
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/", "http://127.0.0.1:1/"}) {
        auto request = client.Get(url);
        PollUntilFinished(*request);
        EXPECT_FALSE(request->Succeeded()) << url;
        EXPECT_FALSE(request->Error().empty()) << url;
    }
}

}  // namespace
}  // namespace platform
