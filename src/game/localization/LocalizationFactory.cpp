/*
 * Turns a parsed resource into a Language, moving the strings out of the temporary JSON data. When
 * a key repeats, AddWord keeps the first entry.
 */
#include "game/localization/LocalizationFactory.h"

namespace game {

std::unique_ptr<Language> LocalizationFactory::CreateLanguage(std::string_view name) const {
    std::optional<LanguageJson> json = jsonProvider.GetLanguageJson(name);
    if (!json) return nullptr;
    auto language = std::make_unique<Language>(std::string(name));
    for (KeyValuePair& word : json->words) {
        language->AddWord(std::move(word.key), std::move(word.text));
    }
    return language;
}

}  // namespace game
