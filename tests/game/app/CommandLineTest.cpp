/*
 * Hands argument lists to `CommandLine::Parse` and checks the outcome that comes back. `flags` is
 * filled when the arguments are usable; otherwise it is empty, and `exitCode` and `message` carry
 * the result. A refusal has a non-zero code and a short message, while `--help` also leaves
 * `flags` empty but ends with code 0.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/app/CommandLine.h"

namespace {

using game::CommandLine;

TEST(CommandLineTest, ValuesTheGameCannotUseAreRefusedNamingTheFlag) {
    struct Case {
        std::vector<std::string> arguments;
        const char* message;
    };
    // 18446744073709551616 is 2^64, one more than an unsigned 64-bit seed can hold; the test below
    // accepts the number just before it.
    const Case cases[] = {
        {{"--seconds", "nan"}, "--seconds: expected a number of seconds above 0"},
        {{"--seconds", "inf"}, "--seconds: expected a number of seconds above 0"},
        {{"--seconds", "0"},
         "--seconds: expected a number of seconds above 0, such as 5; got \"0\""},
        {{"--seconds", "-3"}, "--seconds: expected a number of seconds above 0"},
        {{"--autoplay", "nan"}, "--autoplay: expected a number of minutes above 0"},
        {{"--autoplay", "5", "--autoplay-pace", "0"},
         "--autoplay-pace: expected a number of seconds above 0"},
        {{"--seed", "18446744073709551616"}, "--seed: expected a whole number from 0 to"},
        {{"--seed", "-1"}, "--seed: expected a whole number"},
        {{"--data-dir", ""}, "--data-dir: expected a folder, got an empty text"},
        {{"--window", "32767x32767"},
         "--window: expected WxH such as 540x960, each side 1 to 4096"},
        {{"--window", "1x100000"}, "--window: expected WxH"},
        {{"--window", "0x10"}, "--window: expected WxH"},
        {{"--screenshot", "/no/such/folder/shot.png"},
         "--screenshot: the folder \"/no/such/folder\" does not exist"},
        {{"--lang", std::string(100000, 'e')}, "(100000 characters)"},
        {{"--lang", "en\n[info] forged line"}, "--lang: expected a language code"},
    };
    for (const Case& c : cases) {
        const game::CommandLineOutcome outcome = CommandLine::Parse(c.arguments);
        // In each row the value at fault is the last argument, so it labels the failure; the cut
        // to 40 characters keeps the 100000-character language out of the test output.
        const std::string shown = c.arguments.back().substr(0, 40);
        EXPECT_FALSE(outcome.flags.has_value()) << shown;
        EXPECT_NE(outcome.exitCode, 0) << shown;
        EXPECT_NE(outcome.message.find(c.message), std::string::npos) << outcome.message;
        // The bound would break if a message quoted the 100000-character language whole instead of
        // giving its length.
        EXPECT_LT(outcome.message.size(), 400u) << shown << ": the message stays short";
    }
}

TEST(CommandLineTest, UsableValuesAreReadAsGiven) {
    const game::CommandLineOutcome outcome = CommandLine::Parse(
        {"--seconds", "2.5", "--seed", "18446744073709551615", "--window", "4096x1", "--lang",
         "pt-BR", "--data-dir", "saves", "--screenshot", "shot.png", "--headless"});
    // Fatal on failure, because the next line dereferences the optional.
    ASSERT_TRUE(outcome.flags.has_value()) << outcome.message;
    const CommandLine& flags = *outcome.flags;
    EXPECT_EQ(flags.seconds, 2.5);
    EXPECT_EQ(flags.seed, 18446744073709551615ULL);
    // 4096x1 takes both ends of the allowed 1 to 4096 at once.
    EXPECT_EQ(flags.width, 4096);
    EXPECT_EQ(flags.height, 1);
    EXPECT_EQ(flags.language, "pt-BR");
    EXPECT_EQ(flags.dataDirectory, std::filesystem::path("saves"));
    EXPECT_EQ(flags.screenshot, std::filesystem::path("shot.png"));
    EXPECT_TRUE(flags.headless);
    // The pace is an optional, so a flag that was not given stays distinct from one that was.
    EXPECT_FALSE(flags.autoplayPace.has_value());

    const game::CommandLineOutcome paced =
        CommandLine::Parse({"--autoplay", "30", "--autoplay-pace", "2"});
    ASSERT_TRUE(paced.flags.has_value()) << paced.message;
    EXPECT_EQ(paced.flags->autoplayPace, 2.0);

    const game::CommandLineOutcome help = CommandLine::Parse({"--help"});
    EXPECT_FALSE(help.flags.has_value());
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.message.find("--autoplay"), std::string::npos);
}

}  // namespace
