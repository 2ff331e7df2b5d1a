/*
 * Loads a flat JSON object of texts into a map and answers lookups from the environment first,
 * then from that map. Load checks the whole file before it constructs anything, so a value of
 * another type stops it at once and not at a later lookup. Find derives the variable name and asks
 * the lookup function on each call, and Get builds on Find by turning an absent setting into an
 * exception.
 */
#include "platform/settings/BuildSettings.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace platform {

BuildSettings::BuildSettings(std::filesystem::path file, std::map<std::string, std::string> values,
                             EnvironmentLookup environment)
    : file(std::move(file)), values(std::move(values)), environment(std::move(environment)) {}

BuildSettings BuildSettings::Load(const std::filesystem::path& file,
                                  EnvironmentLookup environment) {
    std::ifstream input(file, std::ios::binary);
    if (!input) throw BuildSettingsError("Cannot read the build settings " + file.string());
    std::stringstream text;
    text << input.rdbuf();
    nlohmann::json document;
    // Parser errors are rethrown as BuildSettingsError, so callers have one type to catch and the
    // message names the file.
    try {
        document = nlohmann::json::parse(text.str());
    } catch (const nlohmann::json::exception& error) {
        throw BuildSettingsError("The build settings " + file.string() +
                                 " are not JSON: " + error.what());
    }
    if (!document.is_object()) {
        throw BuildSettingsError("The build settings " + file.string() +
                                 " must be a JSON object of texts");
    }
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : document.items()) {
        if (!value.is_string()) {
            throw BuildSettingsError("The build settings " + file.string() + " at /" + key +
                                     ": expected a text, found " + value.type_name());
        }
        values.emplace(key, value.get<std::string>());
    }
    return BuildSettings(file, std::move(values), std::move(environment));
}

std::optional<std::string> BuildSettings::ProcessEnvironment(const std::string& name) {
    // A variable that is set but empty comes back as an empty text; Find is what treats it as not
    // set.
    const char* value = std::getenv(name.c_str());
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

std::string BuildSettings::EnvironmentName(std::string_view key) {
    std::string name = "HATCHVERSE_";
    for (std::size_t i = 0; i < key.size(); ++i) {
        // The character functions are undefined for negative values, which a plain char can hold
        // for bytes above 127.
        const auto character = static_cast<unsigned char>(key[i]);
        // A capital starts a new word only after a character that is not a capital, so "NtpHost"
        // splits before H, while "NTPHost" stays together as NTPHOST. Characters other than
        // letters and digits become an underscore below.
        if (std::isupper(character) && i > 0 &&
            !std::isupper(static_cast<unsigned char>(key[i - 1]))) {
            name += '_';
        }
        name += std::isalnum(character) ? static_cast<char>(std::toupper(character)) : '_';
    }
    return name;
}

std::optional<std::string> BuildSettings::Find(const std::string& key) const {
    // An empty function means no overrides; calling it would throw std::bad_function_call.
    if (environment) {
        if (auto overridden = environment(EnvironmentName(key));
            overridden && !overridden->empty()) {
            return overridden;
        }
    }
    const auto found = values.find(key);
    if (found == values.end()) return std::nullopt;
    return found->second;
}

std::string BuildSettings::Get(const std::string& key) const {
    auto value = Find(key);
    if (!value) {
        throw BuildSettingsError("The build setting \"" + key + "\" is missing from " +
                                 file.string() + " and " + EnvironmentName(key) + " is not set");
    }
    return *value;
}

}  // namespace platform
