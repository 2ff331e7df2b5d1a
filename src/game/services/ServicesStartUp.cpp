#include "game/services/ServicesStartUp.h"

#include "engine/app/App.h"
#include "game/app/StartUpContext.h"
#include "game/services/UiSoundPlayer.h"
#include "game/states/PrefsSettingsStatesProvider.h"

namespace game {

void CreateWindowSounds(StartUpContext& context) {
    context.windowSounds = std::make_unique<UiSoundPlayer>(
        context.app.Audio(), context.app.GetResources(), context.settingsStatesProvider->States());
}

}  // namespace game
