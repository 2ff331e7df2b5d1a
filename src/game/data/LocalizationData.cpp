#include "game/data/LocalizationData.h"

#include "game/data/DuplicateKeyError.h"

namespace game {

LocalizationData::LocalizationData(
    std::vector<std::string> languages, std::string defaultLanguage,
    std::vector<std::pair<std::string, std::string>> systemLanguagePairs)
    : languages(std::move(languages)), defaultLanguage(std::move(defaultLanguage)) {
    for (auto& [systemLanguage, language] : systemLanguagePairs) {
        const std::string key = systemLanguage;
        if (!systemLanguageDictionary.emplace(std::move(systemLanguage), std::move(language))
                 .second) {
            throw DuplicateKeyError("System language \"" + key + "\" is mapped twice", key);
        }
    }
}

const std::string& LocalizationData::GetLanguage(std::string_view systemLanguage) const {
    const auto found = systemLanguageDictionary.find(systemLanguage);
    if (found != systemLanguageDictionary.end()) return found->second;
    // A shipped language needs no pair for its own code: adding a language is its resource and
    // its entry in Languages.
    for (const std::string& language : languages) {
        if (language == systemLanguage) return language;
    }
    return defaultLanguage;
}

}  // namespace game
