#include "game/states/StatesStartUp.h"

#include "engine/app/App.h"
#include "game/app/LaunchOptions.h"
#include "game/app/StartUpContext.h"
#include "game/data/Database.h"
#include "game/states/ClosablePreferenceStore.h"
#include "game/states/PrefsGameStatesProvider.h"
#include "game/states/PrefsMissionsStatesProvider.h"
#include "game/states/PrefsPrivacyPolicyStatesProvider.h"
#include "game/states/PrefsProgressReadWriter.h"
#include "game/states/PrefsSettingsStatesProvider.h"
#include "game/states/PrefsUserFlowStatesProvider.h"
#include "game/states/PrefsVipStatesProvider.h"
#include "game/time/LastIngameTimeProvider.h"
#include "platform/device/DeviceServices.h"
#include "platform/locale/SdlSystemLanguageProvider.h"
#include "platform/storage/PreferenceStore.h"

namespace game {

void OpenPreferenceStore(StartUpContext& context) {
    // A store that cannot be opened or written stops the start here, naming the file and why:
    // the game never runs on without saving. A damaged one has been moved aside by now.
    platform::PreferenceStore* device = context.launchOptions.preferenceStore;
    if (device == nullptr) {
        platform::OpenedPreferenceStore opened =
            platform::OpenDevicePreferenceStore(context.launchOptions.dataDirectory);
        context.states.damagedStoreMovedTo = std::move(opened.damagedFileMovedTo);
        device = context.owned.Adopt(std::move(opened.store));
    }
    if (context.launchOptions.watchStore) device = &context.launchOptions.watchStore(*device);
    context.states.savedRootsStore = &context.owned.Make<ClosablePreferenceStore>(*device);
    context.states.preferenceStore = context.states.savedRootsStore;
    // The saves asked during a frame are written once, after it.
    platform::PreferenceStore& frameStore = *context.states.preferenceStore;
    context.states.frameEnded =
        context.app.FrameEnded.Subscribe([&frameStore] { frameStore.EndFrame(); });
}

void LoadSettingsStates(StartUpContext& context) {
    context.states.settingsStatesProvider =
        &context.owned.Make<PrefsSettingsStatesProvider>(*context.states.preferenceStore);
    const std::string systemLanguage = context.launchOptions.language.value_or(
        platform::SdlSystemLanguageProvider().SystemLanguage());
    context.states.settingsStatesProvider->Load(
        context.database->LocalizationData().GetLanguage(systemLanguage));
}

void LoadGameStates(StartUpContext& context) {
    const DateTime startTime = context.time.worldTime.value_or(
        context.launchOptions.deviceTimeAtStart.value_or(DateTime::Now()));
    context.states.gameStatesProvider =
        &context.owned.Make<PrefsGameStatesProvider>(*context.states.preferenceStore);
    context.states.gameStatesProvider->Load(*context.database, startTime);
    // The clock runs on in the offset from universal time it was saved in, so a move to
    // another time zone or into daylight-saving time between two starts changes no timer.
    // A save from before the offset was kept counts in today's offset.
    GameStates& states = context.states.gameStatesProvider->States();
    if (!states.ClockUtcOffset()) states.SetClockUtcOffset(startTime.UtcOffset());
    if (context.time.worldTime)
        context.time.worldTime = context.time.worldTime->AtUtcOffset(*states.ClockUtcOffset());
    context.states.progressReadWriter =
        &context.owned.Make<PrefsProgressReadWriter>(*context.states.preferenceStore);
}

void LoadVipStates(StartUpContext& context) {
    context.states.vipStatesProvider =
        &context.owned.Make<PrefsVipStatesProvider>(*context.states.preferenceStore);
    context.states.vipStatesProvider->Load();
}

void LoadPrivacyPolicyStates(StartUpContext& context) {
    context.states.privacyPolicyStatesProvider =
        &context.owned.Make<PrefsPrivacyPolicyStatesProvider>(*context.states.preferenceStore);
    context.states.privacyPolicyStatesProvider->Load();
}

void LoadUserFlowStates(StartUpContext& context) {
    context.states.userFlowStatesProvider =
        &context.owned.Make<PrefsUserFlowStatesProvider>(*context.states.preferenceStore);
    context.states.userFlowStatesProvider->Load();
}

void CreateMissionsStates(StartUpContext& context) {
    context.states.missionsStatesProvider =
        &context.owned.Make<PrefsMissionsStatesProvider>(*context.states.preferenceStore);
}

void RecordFirstEnterTime(StartUpContext& context) {
    UserFlowStates& userFlow = context.states.userFlowStatesProvider->States();
    if (userFlow.FirstEnterTime().Ticks() == 0) {
        userFlow.SetFirstEnterTime(context.time.timeProvider->Time());
        context.states.userFlowStatesProvider->Save();
    }
}

}  // namespace game
