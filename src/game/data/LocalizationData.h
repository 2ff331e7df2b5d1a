#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/data/StringMap.h"

namespace game {

// The languages the player can choose, and which one a device starts with. System languages
// are the device's language codes as it reports them (ISO 639-1, lower case: "en", "ru", "be").
class LocalizationData final {
public:
    // Throws DuplicateKeyError when a system language is mapped twice.
    LocalizationData(std::vector<std::string> languages, std::string defaultLanguage,
                     std::vector<std::pair<std::string, std::string>> systemLanguagePairs);

    // Language codes in the order the settings window cycles through them.
    const std::vector<std::string>& Languages() const { return languages; }
    const std::string& DefaultLanguage() const { return defaultLanguage; }
    // The language code this system language is mapped to, else the system language itself when
    // it is a shipped code, else the default language.
    const std::string& GetLanguage(std::string_view systemLanguage) const;

private:
    std::vector<std::string> languages;
    std::string defaultLanguage;
    StringMap<std::string> systemLanguageDictionary;
};

}  // namespace game
