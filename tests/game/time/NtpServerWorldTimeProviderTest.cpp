/*
 * Tests the NTP time source over real loopback sockets, with FakeNtpServer on the other end.
 * AskServer sends one request and steps scene frames until a callback reports a time or an error,
 * and the tests compare that outcome, the bytes sent and the logged line. Since the server answers
 * on its own thread in real time, the frames are paced by short sleeps. A fake server answers
 * once, so each exchange needs a new one.
 */
#include <gtest/gtest.h>

#include <optional>
#include <thread>

#include "engine/core/ScopedLogCapture.h"
#include "game/time/FakeNtpServer.h"
#include "game/time/NtpServerWorldTimeProvider.h"
#include "platform/net/PosixUdpClient.h"
#include "support/RoutineHostComponent.h"
#include "support/SceneClock.h"

namespace game {
namespace {

using testing::FakeNtpServer;

// NTP counts from 1900: 120 years with 29 leap days are 43829 days, times 86400 seconds.
constexpr std::uint32_t SecondsFrom1900To2020 = 3786825600u;

// What one GetWorldTime call reported.
struct Outcome {
    std::optional<DateTime> worldTime;
    // A count, not a flag, so that an error reported twice in one frame shows up.
    int errors = 0;
};

// Asks once and steps frames (a millisecond apart) until one callback came.
Outcome AskServer(std::uint16_t port,
                  std::chrono::milliseconds timeout = std::chrono::milliseconds(2000)) {
    testing_support::SceneClock clock;
    auto& host =
        clock.GetScene().CreateNode("Main").AddComponent<testing_support::RoutineHostComponent>();
    platform::PosixUdpClient udp;
    Outcome outcome;
    {
        // The provider is destroyed before the first frame is stepped, so the running request may
        // not depend on it. The callbacks refer to outcome, which lives until the function
        // returns.
        NtpServerWorldTimeProvider provider(host, udp, "127.0.0.1", port, timeout);
        provider.GetWorldTime([&](DateTime time) { outcome.worldTime = time; },
                              [&] { ++outcome.errors; });
    }  // the request runs on without its provider
    // 5000 frames of at least a millisecond outlast the default timeout of 2000 ms, so a silent
    // server ends in the provider's own error and not in this limit.
    for (int frame = 0; frame < 5000 && !outcome.worldTime && outcome.errors == 0; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        clock.Step();
    }
    return outcome;
}

TEST(NtpServerWorldTimeProviderTest, SendsAClientRequestAndReadsTheTransmitTime) {
    struct Case {
        std::uint32_t seconds;
        std::uint32_t fraction;
        DateTime expectedUtc;
    };
    // The fraction counts in 1/2^32 of a second, so 0x80000000 is 500 ms. Seconds with the top bit
    // set are read from 1900, up to 0xFFFFFFFF at 06:28:15 on 7 February 2036. With the top bit
    // clear they are read from the wrap one second later, so 16 gives 06:28:32 and 0x7FFFFFFF
    // falls in 2104.
    const Case cases[] = {
        {SecondsFrom1900To2020, 0, DateTime(2020, 1, 1, 0, 0, 0, DateTimeKind::Utc)},
        {SecondsFrom1900To2020, 0x80000000u,
         DateTime(2020, 1, 1, 0, 0, 0, DateTimeKind::Utc) + TimeSpan::FromMilliseconds(500)},
        {0xFFFFFFFFu, 0, DateTime(2036, 2, 7, 6, 28, 15, DateTimeKind::Utc)},
        // After the seconds wrap in 2036 a small count is the next era, not 1900.
        {16, 0, DateTime(2036, 2, 7, 6, 28, 32, DateTimeKind::Utc)},
        {0x7FFFFFFFu, 0, DateTime(2104, 2, 26, 9, 42, 23, DateTimeKind::Utc)},
    };
    for (const Case& c : cases) {
        FakeNtpServer server(FakeNtpServer::Reply(c.seconds, c.fraction));
        const Outcome outcome = AskServer(server.Port());
        ASSERT_TRUE(outcome.worldTime.has_value()) << c.seconds;
        EXPECT_EQ(outcome.errors, 0);
        EXPECT_EQ(outcome.worldTime->Kind(), DateTimeKind::Local);
        // The result is local time, so it is compared in UTC and the test does not depend on the
        // time zone of the machine.
        EXPECT_EQ(outcome.worldTime->ToUniversalTime().Ticks(), c.expectedUtc.Ticks())
            << c.seconds << " read as " << outcome.worldTime->ToUniversalTime().ToString();
        std::vector<std::uint8_t> expectedRequest(48, 0);
        // 0x1B is 00 011 011 in bits: version 3, mode 3 for a client. The other 47 bytes must be
        // zero.
        expectedRequest[0] = 0x1B;
        EXPECT_EQ(server.Request(), expectedRequest);
    }
}

TEST(NtpServerWorldTimeProviderTest, RepliesThatMustNotBeBelievedGoToTheErrorCallback) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> reply;
        const char* logged;
    };
    auto shortReply = FakeNtpServer::Reply(SecondsFrom1900To2020, 0);
    // One byte less than the 48 of a full NTP packet.
    shortReply.resize(47);
    auto kissOfDeath = FakeNtpServer::Reply(SecondsFrom1900To2020, 0, 0x1C, 0);
    // Stratum 0 marks a kiss-of-death, and its reason stands as four ASCII letters in the
    // reference id, bytes 12 to 15.
    kissOfDeath[12] = 'R', kissOfDeath[13] = 'A', kissOfDeath[14] = 'T', kissOfDeath[15] = 'E';
    // Each reply breaks one rule and otherwise carries what Reply builds. The low three bits of
    // the header are the mode, 3 in 0x1B and 5 in 0x1D; 0xDC keeps server mode but sets both leap
    // bits, which means an unsynchronised clock, as does stratum 16.
    const Case cases[] = {
        {"short", shortReply, "47 bytes"},
        {"client mode", FakeNtpServer::Reply(SecondsFrom1900To2020, 0, 0x1B), "mode 3"},
        {"broadcast mode", FakeNtpServer::Reply(SecondsFrom1900To2020, 0, 0x1D), "mode 5"},
        {"kiss-of-death", kissOfDeath, "kiss-of-death reply (RATE)"},
        {"unsynchronised", FakeNtpServer::Reply(SecondsFrom1900To2020, 0, 0xDC),
         "not synchronised"},
        {"stratum 16", FakeNtpServer::Reply(SecondsFrom1900To2020, 0, 0x1C, 16),
         "not synchronised"},
        {"no transmit time", FakeNtpServer::Reply(0, 0), "without a transmit time"},
    };
    for (const Case& c : cases) {
        FakeNtpServer server(c.reply);
        engine::ScopedLogCapture log;
        const Outcome outcome = AskServer(server.Port());
        EXPECT_FALSE(outcome.worldTime.has_value()) << c.name;
        EXPECT_EQ(outcome.errors, 1) << c.name;
        const auto lines = log.Lines();
        // One refusal gives exactly one log line. The assertion also guards the index below, and
        // rfind from position 0 tests for a prefix.
        ASSERT_EQ(lines.size(), 1u) << c.name;
        EXPECT_EQ(lines[0].rfind("error: NTP server 127.0.0.1: ", 0), 0u) << lines[0];
        EXPECT_NE(lines[0].find(c.logged), std::string::npos) << lines[0];
    }
}

TEST(NtpServerWorldTimeProviderTest, AReplyFromAnotherAddressIsRefused) {
    engine::ScopedLogCapture log;
    // The content is valid and the address is right, so only the sending port can give this reply
    // away.
    FakeNtpServer spoofer(FakeNtpServer::Reply(SecondsFrom1900To2020, 0), true);
    const Outcome outcome = AskServer(spoofer.Port());
    EXPECT_FALSE(outcome.worldTime.has_value());
    EXPECT_EQ(outcome.errors, 1);
    ASSERT_EQ(log.Lines().size(), 1u);
    // The message names the port that was asked, not the one the reply came from.
    EXPECT_NE(log.Lines()[0].find("not from 127.0.0.1:" + std::to_string(spoofer.Port())),
              std::string::npos)
        << log.Lines()[0];
}

TEST(NtpServerWorldTimeProviderTest, NoReplyWithinTheTimeoutIsAnError) {
    engine::ScopedLogCapture log;
    // A port nobody listens on: bind one and close it again.
    std::uint16_t silentPort;
    {
        FakeNtpServer closed(FakeNtpServer::Reply(SecondsFrom1900To2020, 0));
        silentPort = closed.Port();
        // Without this exchange the destructor would wait for the server's five-second poll.
        AskServer(silentPort);  // lets the fake server finish its one exchange
    }
    // The socket is closed by now, so the request can only end by its timeout, set short to keep
    // the test quick.
    const Outcome outcome = AskServer(silentPort, std::chrono::milliseconds(200));
    EXPECT_FALSE(outcome.worldTime.has_value());
    EXPECT_EQ(outcome.errors, 1);
    EXPECT_TRUE(log.Contains(spdlog::level::err, "No reply from 127.0.0.1:" +
                                                     std::to_string(silentPort) + " within 200 ms"))
        << (log.Lines().empty() ? "" : log.Lines().back());
}

}  // namespace
}  // namespace game
