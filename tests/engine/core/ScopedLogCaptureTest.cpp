/*
 * Tests that log output can be recorded and compared as text. MemoryLogSink is first used with a
 * logger of its own and keeps each line as level and message. ScopedLogCapture then attaches to
 * spdlog's default logger for the length of a scope, changes its level and puts sinks and level
 * back at the end. Since that logger is shared by the whole process, the tests also check that
 * nothing of a capture is left behind.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <spdlog/spdlog.h>

#include <memory>
#include <string>

#include "engine/core/MemoryLogSink.h"
#include "engine/core/ScopedLogCapture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(MemoryLogSinkTest, KeepsLevelAndMessageOfEveryLine) {
    auto sink = std::make_shared<MemoryLogSink>();
    spdlog::logger logger("memory", sink);
    // An spdlog logger passes info and above by default, so the debug line below would be dropped
    // before reaching the sink.
    logger.set_level(spdlog::level::trace);
    logger.warn("Try spawn when era is full");
    logger.error("Can't find tutorial branch with id = {}", 7);
    logger.debug("details");
    EXPECT_THAT(sink->Lines(),
                ElementsAre("warning: Try spawn when era is full",
                            "error: Can't find tutorial branch with id = 7", "debug: details"));
    EXPECT_TRUE(sink->Contains(spdlog::level::warn, "Try spawn when era is full"));
    EXPECT_FALSE(sink->Contains(spdlog::level::err, "Try spawn when era is full"));
    // The whole message has to match at the given level. A mere beginning of it does not count.
    EXPECT_FALSE(sink->Contains(spdlog::level::warn, "Try spawn"));
    sink->Clear();
    EXPECT_THAT(sink->Lines(), IsEmpty());
}

TEST(ScopedLogCaptureTest, CapturesTheDefaultLoggerForItsScopeOnly) {
    const std::shared_ptr<spdlog::logger> logger = spdlog::default_logger();
    // Sink count and level are noted first, so the test holds however the default logger was set
    // up before.
    const std::size_t sinksBefore = logger->sinks().size();
    const spdlog::level::level_enum levelBefore = logger->level();
    spdlog::warn("before the capture");
    {
        ScopedLogCapture capture;
        spdlog::warn("Try spawn when era is full");
        spdlog::debug("seen although the logger passes only info and up outside the capture");
        EXPECT_THAT(capture.Lines(),
                    ElementsAre("warning: Try spawn when era is full",
                                "debug: seen although the logger passes only info and up "
                                "outside the capture"));
        EXPECT_TRUE(capture.Contains(spdlog::level::warn, "Try spawn when era is full"));
        // The capture adds its sink beside the present ones, so normal log output goes on
        // meanwhile.
        EXPECT_EQ(logger->sinks().size(), sinksBefore + 1);
    }
    EXPECT_EQ(logger->sinks().size(), sinksBefore);
    EXPECT_EQ(logger->level(), levelBefore);
}

TEST(ScopedLogCaptureTest, NestedCapturesEachSeeTheirOwnScope) {
    // Sets the shared logger's level to info, which the inner capture lowers and must later
    // restore.
    ScopedLogCapture outer(spdlog::level::info);
    spdlog::info("one");
    {
        ScopedLogCapture inner;
        spdlog::trace("two");
        EXPECT_THAT(inner.Lines(), ElementsAre("trace: two"));
    }
    spdlog::debug("filtered out again");
    spdlog::info("three");
    // The outer capture gets "two" although it asked for info: the level is set on the logger, so
    // while the inner capture lets trace through, both sinks receive it. The later debug line is
    // missing because info is back by then.
    EXPECT_THAT(outer.Lines(), ElementsAre("info: one", "trace: two", "info: three"));
    EXPECT_EQ(spdlog::default_logger()->level(), spdlog::level::info);
}

}  // namespace
}  // namespace engine
