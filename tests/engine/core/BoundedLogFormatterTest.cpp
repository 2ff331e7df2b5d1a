/*
 * Sends warnings through a real spdlog logger and checks that a short line keeps its text while an
 * oversized one is cut, with a note of the bytes left out. `Logged` captures one finished line,
 * level prefix and newline included, for the checks to inspect.
 */
#include <gtest/gtest.h>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include <sstream>

#include "engine/core/BoundedLogFormatter.h"

namespace {

std::string Logged(const std::string& message) {
    std::ostringstream out;
    auto sink = std::make_shared<spdlog::sinks::ostream_sink_mt>(out);
    sink->set_formatter(std::make_unique<engine::BoundedLogFormatter>("[%l] %v"));
    spdlog::logger logger("bounded", sink);
    logger.warn("Can't find tutorial branch with id = {}", message);
    return out.str();
}

TEST(BoundedLogFormatterTest, AHugeMessageIsCutAtACharacterAndSaysHowMuchWasLeftOut) {
    const std::string shortLine = Logged("abc");
    EXPECT_EQ(shortLine, "[warning] Can't find tutorial branch with id = abc\n");

    const std::string huge(2'000'000, 'x');
    const std::string line = Logged(huge);
    EXPECT_LT(line.size(), engine::BoundedLogFormatter::MaxMessageBytes + 100);
    EXPECT_NE(line.find(" more bytes)\n"), std::string::npos) << line.substr(line.size() - 40);

    // Two-byte characters: the cut never splits one.
    std::string cyrillic;
    for (int index = 0; index < 5000; ++index) cyrillic += "я";
    const std::string cut = Logged(cyrillic);
    const std::size_t end = cut.find(" ... (");
    ASSERT_NE(end, std::string::npos);
    // The text before the characters is 47 bytes, an odd number, so it has to come off before the
    // remainder can be tested for whole two-byte characters.
    EXPECT_EQ((end - std::string("[warning] Can't find tutorial branch with id = ").size()) % 2, 0u)
        << "whole characters only";
}

}  // namespace
