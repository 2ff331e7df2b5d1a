#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

// A build setting is missing or the settings file cannot be read; the message names the file.
class BuildSettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The settings of this build (time servers, links, service keys) from resources/Settings.json,
// a JSON object of texts. Each one can be overridden on the device by an environment variable:
// "NtpHost" by HATCHVERSE_NTP_HOST, "WorldTimeAddress" by HATCHVERSE_WORLD_TIME_ADDRESS.
class BuildSettings final {
public:
    static constexpr const char* NtpHost = "NtpHost";
    static constexpr const char* WorldTimeAddress = "WorldTimeAddress";

    using EnvironmentLookup = std::function<std::optional<std::string>(const std::string& name)>;

    // Throws BuildSettingsError naming the file when it cannot be read or holds a value that is
    // not a text.
    static BuildSettings Load(const std::filesystem::path& file,
                              EnvironmentLookup environment = ProcessEnvironment);
    static std::optional<std::string> ProcessEnvironment(const std::string& name);
    // "NtpHost" becomes "HATCHVERSE_NTP_HOST".
    static std::string EnvironmentName(std::string_view key);

    // The environment's value when set and not empty, else the file's; none when neither has one.
    std::optional<std::string> Find(const std::string& key) const;
    // As Find; a missing setting throws BuildSettingsError naming the key and the file.
    std::string Get(const std::string& key) const;

private:
    BuildSettings(std::filesystem::path file, std::map<std::string, std::string> values,
                  EnvironmentLookup environment);

    std::filesystem::path file;
    std::map<std::string, std::string> values;
    EnvironmentLookup environment;
};

}  // namespace platform
