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
    return found == systemLanguageDictionary.end() ? defaultLanguage : found->second;
}

}  // namespace game
