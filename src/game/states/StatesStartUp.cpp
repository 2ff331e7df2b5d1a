#include "game/states/StatesStartUp.h"

#include "engine/app/App.h"
#include "game/app/LaunchOptions.h"
#include "game/app/StartUpBasics.h"
#include "game/data/Database.h"
#include "game/states/ClosablePreferenceStore.h"
#include "game/states/PrefsGameStatesProvider.h"
#include "game/states/PrefsMissionsStatesProvider.h"
#include "game/states/PrefsPrivacyPolicyStatesProvider.h"
#include "game/states/PrefsProgressReadWriter.h"
#include "game/states/PrefsSettingsStatesProvider.h"
#include "game/states/PrefsUserFlowStatesProvider.h"
#include "game/states/PrefsVipStatesProvider.h"
#include "game/states/StatesHandles.h"
#include "game/time/LastIngameTimeProvider.h"
#include "game/time/TimeHandles.h"
#include "platform/device/DeviceServices.h"
#include "platform/locale/SdlSystemLanguageProvider.h"
#include "platform/storage/PreferenceStore.h"

namespace game {

void OpenPreferenceStore(StartUpBasics& basics, StatesHandles& states) {
    // A store that cannot be opened or written stops the start here, naming the file and why:
    // the game never runs on without saving. A damaged one has been moved aside by now.
    platform::PreferenceStore* device = basics.launchOptions.preferenceStore;
    if (device == nullptr) {
        platform::OpenedPreferenceStore opened =
            platform::OpenDevicePreferenceStore(basics.launchOptions.dataDirectory);
        states.damagedStoreMovedTo = std::move(opened.damagedFileMovedTo);
        device = basics.owned.Adopt(std::move(opened.store));
    }
    if (basics.launchOptions.watchStore) device = &basics.launchOptions.watchStore(*device);
    states.savedRootsStore = &basics.owned.Make<ClosablePreferenceStore>(*device);
    states.preferenceStore = states.savedRootsStore;
    // The saves asked during a frame are written once, after it.
    platform::PreferenceStore& frameStore = *states.preferenceStore;
    states.frameEnded = basics.app.FrameEnded.Subscribe([&frameStore] { frameStore.EndFrame(); });
}

void LoadSettingsStates(StartUpBasics& basics, StatesHandles& states) {
    states.settingsStatesProvider =
        &basics.owned.Make<PrefsSettingsStatesProvider>(*states.preferenceStore);
    const std::string systemLanguage = basics.launchOptions.language.value_or(
        platform::SdlSystemLanguageProvider().SystemLanguage());
    states.settingsStatesProvider->Load(
        basics.database->LocalizationData().GetLanguage(systemLanguage));
}

void LoadGameStates(StartUpBasics& basics, TimeHandles& time, StatesHandles& states) {
    const DateTime startTime =
        time.worldTime.value_or(basics.launchOptions.deviceTimeAtStart.value_or(DateTime::Now()));
    states.gameStatesProvider =
        &basics.owned.Make<PrefsGameStatesProvider>(*states.preferenceStore);
    states.gameStatesProvider->Load(*basics.database, startTime);
    // The clock runs on in the offset from universal time it was saved in, so a move to
    // another time zone or into daylight-saving time between two starts changes no timer.
    // A save from before the offset was kept counts in today's offset.
    GameStates& gameStates = states.gameStatesProvider->States();
    if (!gameStates.ClockUtcOffset()) gameStates.SetClockUtcOffset(startTime.UtcOffset());
    if (time.worldTime) time.worldTime = time.worldTime->AtUtcOffset(*gameStates.ClockUtcOffset());
    states.progressReadWriter =
        &basics.owned.Make<PrefsProgressReadWriter>(*states.preferenceStore);
}

void LoadVipStates(StartUpBasics& basics, StatesHandles& states) {
    states.vipStatesProvider = &basics.owned.Make<PrefsVipStatesProvider>(*states.preferenceStore);
    states.vipStatesProvider->Load();
}

void LoadPrivacyPolicyStates(StartUpBasics& basics, StatesHandles& states) {
    states.privacyPolicyStatesProvider =
        &basics.owned.Make<PrefsPrivacyPolicyStatesProvider>(*states.preferenceStore);
    states.privacyPolicyStatesProvider->Load();
}

void LoadUserFlowStates(StartUpBasics& basics, StatesHandles& states) {
    states.userFlowStatesProvider =
        &basics.owned.Make<PrefsUserFlowStatesProvider>(*states.preferenceStore);
    states.userFlowStatesProvider->Load();
}

void CreateMissionsStates(StartUpBasics& basics, StatesHandles& states) {
    states.missionsStatesProvider =
        &basics.owned.Make<PrefsMissionsStatesProvider>(*states.preferenceStore);
}

void RecordFirstEnterTime(const TimeHandles& time, StatesHandles& states) {
    UserFlowStates& userFlow = states.userFlowStatesProvider->States();
    if (userFlow.FirstEnterTime().Ticks() == 0) {
        userFlow.SetFirstEnterTime(time.timeProvider->Time());
        states.userFlowStatesProvider->Save();
    }
}

}  // namespace game
