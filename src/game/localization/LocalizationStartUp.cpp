#include "game/localization/LocalizationStartUp.h"

#include "engine/app/App.h"
#include "engine/resources/Resources.h"
#include "game/app/LaunchOptions.h"
#include "game/app/StartUpContext.h"
#include "game/data/Database.h"
#include "game/localization/LocalizationManager.h"
#include "game/localization/ResourceLanguageJsonProvider.h"
#include "game/states/PrefsSettingsStatesProvider.h"

namespace game {

void StartLocalization(StartUpContext& context) {
    SettingsStates& settings = context.states.settingsStatesProvider->States();
    if (context.launchOptions.language) {
        settings.SetSelectedLanguage(*context.launchOptions.language);
    }
    context.localization.localizationManager = &context.owned.Make<LocalizationManager>(
        settings, context.database->LocalizationData(),
        std::make_unique<ResourceLanguageJsonProvider>(context.app.GetResources().Root()));
}

}  // namespace game
