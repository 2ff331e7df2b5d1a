/*
 * Finds the file of a language code, parses it and checks its shape before copying the words out.
 * A refused code or a missing file gives nothing, while a file with bad content throws through
 * Fail.
 */
#include "game/localization/ResourceLanguageJsonProvider.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "game/localization/LanguageResourceError.h"

namespace game {

namespace {

// Accepts 1 to 16 ASCII letters, digits, '-' or '_'. Dots and slashes are refused, so "en" passes
// and "../en" does not, and the name cannot leave its folder.
bool IsLanguageCode(std::string_view name) {
    if (name.empty() || name.size() > 16) return false;
    for (const char c : name) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool digit = c >= '0' && c <= '9';
        if (!letter && !digit && c != '-' && c != '_') return false;
    }
    return true;
}

[[noreturn]] void Fail(const std::filesystem::path& file, const std::string& pointer,
                       const std::string& what) {
    throw LanguageResourceError(file.string() + " " + pointer + ": " + what);
}

}  // namespace

ResourceLanguageJsonProvider::ResourceLanguageJsonProvider(std::filesystem::path resourcesRoot)
    : root(std::move(resourcesRoot)) {}

std::filesystem::path ResourceLanguageJsonProvider::FileOf(std::string_view name) const {
    if (!IsLanguageCode(name)) return {};
    return root / "Localization" / "Android" / (std::string(name) + ".json");
}

std::optional<LanguageJson> ResourceLanguageJsonProvider::GetLanguageJson(
    std::string_view name) const {
    const std::filesystem::path file = FileOf(name);
    // An empty path means the code was refused; the caller sees it just like a language without a
    // file.
    if (file.empty() || !std::filesystem::is_regular_file(file)) return std::nullopt;
    std::ifstream stream(file, std::ios::binary);
    std::stringstream content;
    content << stream.rdbuf();
    nlohmann::json document;
    // Library exceptions become LanguageResourceError, so callers have one type to catch. An empty
    // file ends here too, as an empty string is not valid JSON.
    try {
        document = nlohmann::json::parse(content.str());
    } catch (const nlohmann::json::exception& error) {
        // A syntax error, or a number too large to read (1e999).
        Fail(file, "", error.what());
    }
    // The order matters: "words" is read only once the document is known to be an object that
    // contains it.
    if (!document.is_object() || !document.contains("words") || !document["words"].is_array()) {
        Fail(file, "/words", "expected an array of {\"key\", \"text\"}");
    }
    LanguageJson json;
    const nlohmann::json& words = document["words"];
    json.words.reserve(words.size());
    for (std::size_t i = 0; i < words.size(); ++i) {
        const nlohmann::json& word = words[i];
        const std::string pointer = "/words/" + std::to_string(i);
        // contains must come before the lookup, since operator[] on a const object requires the
        // key to exist. One bad entry rejects the whole file; for the third entry the pointer
        // reads "/words/2".
        if (!word.is_object() || !word.contains("key") || !word["key"].is_string() ||
            !word.contains("text") || !word["text"].is_string()) {
            Fail(file, pointer, "expected {\"key\": text, \"text\": text}");
        }
        json.words.push_back({word["key"].get<std::string>(), word["text"].get<std::string>()});
    }
    return json;
}

}  // namespace game
