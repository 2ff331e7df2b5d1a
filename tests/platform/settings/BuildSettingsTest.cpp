/*
 * Checks how BuildSettings merges a JSON file with environment variables and how it reports a bad
 * file. Most cases write a small file with WriteSettings, load it, and look values up with Get,
 * which throws for a missing key, or Find, which gives nullopt. The environment is passed in as a
 * lookup function, so these tests can replace the real one.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/settings/BuildSettings.h"

namespace platform {
namespace {

std::filesystem::path WriteSettings(const std::string& name, const std::string& text) {
    const auto file = std::filesystem::path(HATCHVERSE_TEST_WORK_DIR) / "settings" / name;
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the text is on file before a
    // caller loads it. A file left by an earlier run is overwritten.
    std::ofstream(file) << text;
    return file;
}

TEST(BuildSettingsTest, ShippedSettingsNameTheTimeSources) {
    // The lookup finds nothing, so a variable set on the machine cannot stand in for a value the
    // shipped file lacks.
    const auto settings =
        BuildSettings::Load(std::filesystem::path(HATCHVERSE_RESOURCES_DIR) / "Settings.json",
                            [](const std::string&) { return std::nullopt; });
    EXPECT_FALSE(settings.Get(BuildSettings::NtpHost).empty());
    // Searching backwards from position 0 can only match at the start, so a result of 0 means the
    // address begins with the scheme.
    EXPECT_EQ(settings.Get(BuildSettings::WorldTimeAddress).rfind("https://", 0), 0u)
        << "the web time source is asked over https";
}

TEST(BuildSettingsTest, EnvironmentOverridesTheFile) {
    const auto file =
        WriteSettings("override.json", R"({"NtpHost": "time.example", "Other": "x"})");
    std::map<std::string, std::string> environment{
        {"HATCHVERSE_NTP_HOST", "127.0.0.1"},
        {"HATCHVERSE_OTHER", ""},
        {"HATCHVERSE_WORLD_TIME_ADDRESS", "http://127.0.0.1:8080"}};
    const auto settings =
        BuildSettings::Load(file, [&](const std::string& name) -> std::optional<std::string> {
            // The three variables cover the three outcomes: one replaces a value of the file, an
            // empty one leaves the file's "x" in place, and one supplies a key the file does not
            // have.
            const auto found = environment.find(name);
            if (found == environment.end()) return std::nullopt;
            return found->second;
        });
    EXPECT_EQ(settings.Get("NtpHost"), "127.0.0.1");
    EXPECT_EQ(settings.Get("Other"), "x") << "an empty variable does not override";
    EXPECT_EQ(settings.Get("WorldTimeAddress"), "http://127.0.0.1:8080")
        << "a variable alone is enough";
    EXPECT_EQ(BuildSettings::EnvironmentName("WorldTimeAddress"), "HATCHVERSE_WORLD_TIME_ADDRESS");
}

TEST(BuildSettingsTest, BrokenFilesAndMissingKeysNameTheFile) {
    struct Case {
        const char* name;
        const char* text;
        const char* expected;
    };
    // The third case expects the path of the offending value in the message. The last is
    // well-formed text, but 1e999 is beyond the range of a double, and is expected to fail as a
    // parse error rather than load as infinity.
    const Case cases[] = {
        {"not-json.json", "{\"NtpHost\": ", "not JSON"},
        {"array.json", "[1, 2]", "JSON object"},
        {"number.json", "{\"NtpHost\": 123}", "/NtpHost: expected a text"},
        {"overflow.json", "{\"NtpHost\": 1e999}", "not JSON"},
    };
    for (const Case& c : cases) {
        const auto file = WriteSettings(c.name, c.text);
        try {
            BuildSettings::Load(file);
            ADD_FAILURE() << c.name << " should not load";
        } catch (const BuildSettingsError& error) {
            EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos)
                << error.what();
            EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos)
                << error.what();
        }
    }
    // An empty object is a valid file: loading succeeds, and the missing key only matters once it
    // is asked for.
    const auto settings = BuildSettings::Load(WriteSettings("empty.json", "{}"),
                                              [](const std::string&) { return std::nullopt; });
    EXPECT_EQ(settings.Find("NtpHost"), std::nullopt);
    EXPECT_THROW(settings.Get("NtpHost"), BuildSettingsError);
}

}  // namespace
}  // namespace platform
