/*
 * Connects the language setting to the controller. Each selection first makes sure the language is
 * loaded, then makes it current, and tries the default language if that fails.
 */
#include "game/localization/LocalizationManager.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "game/data/LocalizationData.h"
#include "game/states/ILanguageSettingReadOnly.h"

namespace game {

// The factory keeps a reference to the provider, so jsonProvider has to be declared before it. It
// is reached through this-> because the parameter of the same name has been moved from by then.
LocalizationManager::LocalizationManager(const ILanguageSettingReadOnly& settings,
                                         const LocalizationData& localizationData,
                                         std::unique_ptr<ILanguageJsonProvider> jsonProvider)
    : localizationData(localizationData),
      jsonProvider(std::move(jsonProvider)),
      factory(*this->jsonProvider) {
    settingChanged = settings.SelectedLaunguage().SubscribeOnValueChanged(
        [this](const std::string& language) { SelectLanguage(language); });
    SelectLanguage(settings.SelectedLaunguage().Value());
}

void LocalizationManager::SelectLanguage(std::string_view languageName) {
    if (EnsureLoaded(languageName)) {
        controller.ChangeLanguage(languageName);
        return;
    }
    const std::string& fallback = localizationData.DefaultLanguage();
    spdlog::warn("Language \"{}\" is not available; showing the default language \"{}\"",
                 languageName, fallback);
    // If the default was itself the language asked for, it has just failed and is not tried again.
    if (fallback != languageName && EnsureLoaded(fallback)) {
        controller.ChangeLanguage(fallback);
        return;
    }
    spdlog::error("The default language \"{}\" has no resource; texts show their keys", fallback);
}

bool LocalizationManager::EnsureLoaded(std::string_view languageName) {
    if (controller.LanguageExist(languageName)) return true;
    const std::vector<std::string>& shipped = localizationData.Languages();
    // The default language goes through this check too, so it must also be in the shipped list.
    if (std::find(shipped.begin(), shipped.end(), languageName) == shipped.end()) return false;
    std::unique_ptr<Language> language = factory.CreateLanguage(languageName);
    if (language == nullptr) return false;
    // The very first language becomes current inside AddLanguage; the ChangeLanguage that follows
    // then returns early, so the event is raised once.
    controller.AddLanguage(std::move(language));
    return true;
}

}  // namespace game
