#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Subscription.h"
#include "game/localization/ILanguageJsonProvider.h"
#include "game/localization/LocalizationController.h"
#include "game/localization/LocalizationFactory.h"

namespace game {

class ILanguageSettingReadOnly;
class LocalizationData;

// Follows the player's language setting: selects its language at start and again on every
// change, building each language from its resource the first time. A code that is not among
// the shipped languages, or whose resource is missing, falls back to the default language and
// is logged; a code is never turned into a file path before that check.
class LocalizationManager final {
public:
    LocalizationManager(const ILanguageSettingReadOnly& settings,
                        const LocalizationData& localizationData,
                        std::unique_ptr<ILanguageJsonProvider> jsonProvider);

    ILocalizator& Localizator() { return controller; }
    const LocalizationController& Controller() const { return controller; }

    void SelectLanguage(std::string_view languageName);

private:
    // Loads the language unless it is loaded already; false when it cannot be had.
    bool EnsureLoaded(std::string_view languageName);

    const LocalizationData& localizationData;
    std::unique_ptr<ILanguageJsonProvider> jsonProvider;
    LocalizationFactory factory;
    LocalizationController controller;
    engine::Subscription settingChanged;
};

}  // namespace game
