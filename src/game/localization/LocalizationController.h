#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Event.h"
#include "game/data/StringMap.h"
#include "game/localization/ILocalizator.h"
#include "game/localization/Language.h"

namespace game {

// Holds every language loaded so far (they stay for the whole run) and the current one, and
// answers text lookups in it.
class LocalizationController final : public ILocalizator {
public:
    bool LanguageExist(std::string_view name) const;
    // Makes the loaded language current and raises LanguageChanged once; nothing for the
    // current language or one that is not loaded.
    void ChangeLanguage(std::string_view name);
    // A language of a name already there logs "Language {0} already added" and is dropped.
    // The first language added becomes current.
    void AddLanguage(std::unique_ptr<Language> language);

    const Language* CurrentLanguage() const override { return currentLanguage; }
    engine::Subscription SubscribeLanguageChanged(std::function<void()> handler) override;
    bool LocalizeText(std::string_view key, std::string& text) const override;
    bool LocalizeTextFormat(std::string_view key, std::string& text,
                            std::span<const FormatArgument> args) const override;
    using ILocalizator::LocalizeTextFormat;

private:
    StringMap<std::unique_ptr<Language>> languages;
    const Language* currentLanguage = nullptr;
    engine::Event<> languageChanged;
};

}  // namespace game
