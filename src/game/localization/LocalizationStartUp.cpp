/*
 * Brings up localization at start: it applies a language from the launch options, then builds the
 * manager that follows the setting.
 */
#include "game/localization/LocalizationStartUp.h"

#include "engine/app/App.h"
#include "engine/resources/Resources.h"
#include "game/app/LaunchOptions.h"
#include "game/app/StartUpBasics.h"
#include "game/data/Database.h"
#include "game/localization/LocalizationHandles.h"
#include "game/localization/LocalizationManager.h"
#include "game/localization/ResourceLanguageJsonProvider.h"
#include "game/states/PrefsSettingsStatesProvider.h"
#include "game/states/StatesHandles.h"

namespace game {

void StartLocalization(StartUpBasics& basics, const StatesHandles& states,
                       LocalizationHandles& localization) {
    SettingsStates& settings = states.settingsStatesProvider->States();
    // This write comes before the manager is made, since the manager selects its language from
    // these settings at start; without the option the setting stays as it was.
    if (basics.launchOptions.language) {
        settings.SetSelectedLanguage(*basics.launchOptions.language);
    }
    localization.localizationManager = &basics.owned.Make<LocalizationManager>(
        settings, basics.database->LocalizationData(),
        std::make_unique<ResourceLanguageJsonProvider>(basics.app.GetResources().Root()));
}

}  // namespace game
