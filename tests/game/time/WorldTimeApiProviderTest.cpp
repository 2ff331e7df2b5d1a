/*
 * Tests the HTTP time source with a real curl client against a local fake server, and the settings
 * that the factory hands to its providers. The fixture's Ask makes one request and steps frames
 * until a callback has come, then the tests read the stored time, the error count, the frame count
 * and the log. The fixture is built anew for each test, so these start out empty.
 */
#include <gtest/gtest.h>

#include <optional>
#include <thread>

#include "engine/core/ScopedLogCapture.h"
#include "engine/scene/Node.h"
#include "game/time/WorldTimeApiProvider.h"
#include "game/time/WorldTimeProviderFactory.h"
#include "platform/net/CurlHttpClient.h"
#include "platform/net/FakeHttpServer.h"
#include "platform/net/PosixUdpClient.h"
#include "support/RoutineHostComponent.h"
#include "support/SceneClock.h"

namespace game {
namespace {

using platform::testing::FakeHttpServer;

using RoutineHost = testing_support::RoutineHostComponent;

class WorldTimeApiProviderTest : public ::testing::Test {
protected:
    // Asks once and steps frames until one callback came.
    void Ask(const std::string& address) {
        // The provider lives until Ask returns, and the callbacks write into the fixture, which
        // outlives it.
        WorldTimeApiProvider provider(host, http, address);
        provider.GetWorldTime([&](DateTime time) { worldTime = time; }, [&] { ++errors; });
        // Checked before the first Step, so a callback made from inside GetWorldTime is caught
        // here.
        EXPECT_FALSE(worldTime.has_value() || errors > 0)
            << "the answer never comes in the asking frame";
        // Gives up after 2000 frames, at least two seconds. Time and errors are then both unset,
        // and the checks in the calling test fail instead of the test hanging.
        for (int frame = 0; frame < 2000 && !worldTime && errors == 0; ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            clock.Step();
            ++frames;
        }
    }

    testing_support::SceneClock clock;
    // Declared after clock, whose scene owns the component.
    RoutineHost& host = clock.GetScene().CreateNode("Main").AddComponent<RoutineHost>();
    platform::CurlHttpClient http;
    engine::ScopedLogCapture log;
    std::optional<DateTime> worldTime;
    int errors = 0;
    int frames = 0;
};

TEST_F(WorldTimeApiProviderTest, AnswersInALaterFrameWithTheUtcDateTime) {
    const std::string body =
        "abbreviation: MSK\nutc_datetime: 2020-01-01T00:00:00.500000+00:00\nutc_offset: +03:00\n";
    // The server holds its answer back for 30 ms while frames take about one, so more than one
    // frame must pass.
    FakeHttpServer server(FakeHttpServer::Ok(body), std::chrono::milliseconds(30));
    // The address ends in a slash here, and the request line below must still have a single slash
    // before "api".
    Ask(server.Address() + "/");
    ASSERT_TRUE(worldTime.has_value());
    EXPECT_EQ(errors, 0);
    EXPECT_GT(frames, 1);
    // Half a second past midnight UTC: the +03:00 in the reply's offset line must not shift the
    // time.
    EXPECT_EQ(worldTime->ToUniversalTime().Ticks(),
              (DateTime(2020, 1, 1, 0, 0, 0, DateTimeKind::Utc) + TimeSpan::FromMilliseconds(500))
                  .Ticks());
    EXPECT_EQ(server.RequestHead().rfind("GET /api/timezone/Europe/Moscow.txt HTTP/1.1\r\n", 0),
              0u);
    EXPECT_TRUE(log.Contains(spdlog::level::info, "Received: " + body));
}

TEST_F(WorldTimeApiProviderTest, AConnectionErrorIsAWarningAndAnError) {
    // Relies on nothing listening on local port 1, so that the connection is refused.
    Ask("http://127.0.0.1:1");
    EXPECT_FALSE(worldTime.has_value());
    EXPECT_EQ(errors, 1);
    // Stops the test here if nothing was logged, since back() on an empty list is undefined.
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_EQ(log.Lines().back().rfind("warning: Error: ", 0), 0u) << log.Lines().back();
}

TEST_F(WorldTimeApiProviderTest, AReplyWithoutATimeIsAnErrorWithoutAWarning) {
    // The request itself succeeds, so there is no warning about the connection, but the text has
    // no time line and the caller must still get its error.
    FakeHttpServer server(FakeHttpServer::Ok("<html>maintenance</html>"));
    Ask(server.Address());
    EXPECT_FALSE(worldTime.has_value());
    EXPECT_EQ(errors, 1);
    // Other lines may be logged; only those that begin with "warning" fail the test.
    for (const std::string& line : log.Lines())
        EXPECT_EQ(line.rfind("warning", 0), std::string::npos) << line;
}

TEST(WorldTimeProviderFactoryTest, PointsTheSourcesAtTheirSettings) {
    platform::PosixUdpClient udp;
    platform::CurlHttpClient http;
    testing_support::SceneClock clock;
    RoutineHost& host = clock.GetScene().CreateNode("Main").AddComponent<RoutineHost>();
    // The base address ends in a slash, and the expected Url has it only once. The test only reads
    // the settings back and sends no request.
    const WorldTimeProviderFactory factory(udp, http, "https://time.example/");
    EXPECT_EQ(factory.CreateNtpServerWorldTimeProvider(host, "pool.ntp.example")->NtpServer(),
              "pool.ntp.example");
    EXPECT_EQ(factory.CreateWorldTimeApiProvider(host)->Url(),
              "https://time.example/api/timezone/Europe/Moscow.txt");
}

}  // namespace
}  // namespace game
