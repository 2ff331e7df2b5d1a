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
        context.damagedStoreMovedTo = std::move(opened.damagedFileMovedTo);
        device = context.owned.Adopt(std::move(opened.store));
    }
    if (context.launchOptions.watchStore) device = &context.launchOptions.watchStore(*device);
    context.savedRootsStore = &context.owned.Make<ClosablePreferenceStore>(*device);
    context.preferenceStore = context.savedRootsStore;
    // The saves asked during a frame are written once, after it.
    platform::PreferenceStore& frameStore = *context.preferenceStore;
    context.frameEnded = context.app.FrameEnded.Subscribe([&frameStore] { frameStore.EndFrame(); });
}

void LoadSettingsStates(StartUpContext& context) {
    context.settingsStatesProvider =
        &context.owned.Make<PrefsSettingsStatesProvider>(*context.preferenceStore);
    const std::string systemLanguage = context.launchOptions.language.value_or(
        platform::SdlSystemLanguageProvider().SystemLanguage());
    context.settingsStatesProvider->Load(
        context.database->LocalizationData().GetLanguage(systemLanguage));
}

void LoadGameStates(StartUpContext& context) {
    const DateTime startTime = context.worldTime.value_or(
        context.launchOptions.deviceTimeAtStart.value_or(DateTime::Now()));
    context.gameStatesProvider =
        &context.owned.Make<PrefsGameStatesProvider>(*context.preferenceStore);
    context.gameStatesProvider->Load(*context.database, startTime);
    // The clock runs on in the offset from universal time it was saved in, so a move to
    // another time zone or into daylight-saving time between two starts changes no timer.
    // A save from before the offset was kept counts in today's offset.
    GameStates& states = context.gameStatesProvider->States();
    if (!states.ClockUtcOffset()) states.SetClockUtcOffset(startTime.UtcOffset());
    if (context.worldTime)
        context.worldTime = context.worldTime->AtUtcOffset(*states.ClockUtcOffset());
    context.progressReadWriter =
        &context.owned.Make<PrefsProgressReadWriter>(*context.preferenceStore);
}

void LoadVipStates(StartUpContext& context) {
    context.vipStatesProvider =
        &context.owned.Make<PrefsVipStatesProvider>(*context.preferenceStore);
    context.vipStatesProvider->Load();
}

void LoadPrivacyPolicyStates(StartUpContext& context) {
    context.privacyPolicyStatesProvider =
        &context.owned.Make<PrefsPrivacyPolicyStatesProvider>(*context.preferenceStore);
    context.privacyPolicyStatesProvider->Load();
}

void LoadUserFlowStates(StartUpContext& context) {
    context.userFlowStatesProvider =
        &context.owned.Make<PrefsUserFlowStatesProvider>(*context.preferenceStore);
    context.userFlowStatesProvider->Load();
}

void CreateMissionsStates(StartUpContext& context) {
    context.missionsStatesProvider =
        &context.owned.Make<PrefsMissionsStatesProvider>(*context.preferenceStore);
}

void RecordFirstEnterTime(StartUpContext& context) {
    UserFlowStates& userFlow = context.userFlowStatesProvider->States();
    if (userFlow.FirstEnterTime().Ticks() == 0) {
        userFlow.SetFirstEnterTime(context.timeProvider->Time());
        context.userFlowStatesProvider->Save();
    }
}

}  // namespace game
