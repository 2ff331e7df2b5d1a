#include "game/services/ServicesStartUp.h"

#include <spdlog/spdlog.h>

#include "engine/app/App.h"
#include "engine/resources/Resources.h"
#include "game/app/LaunchOptions.h"
#include "game/app/StartUpContext.h"
#include "game/core/UserFlowController.h"
#include "game/data/Database.h"
#include "game/data/RateUsData.h"
#include "game/gui/GuiController.h"
#include "game/level/InputController.h"
#include "game/localization/LocalizationManager.h"
#include "game/services/AnalyticsConsentGate.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/AppAnalyticsController.h"
#include "game/services/AttributionAnalyticsController.h"
#include "game/services/AudioManager.h"
#include "game/services/AudioPlayer.h"
#include "game/services/DeviceNotificationsController.h"
#include "game/services/DeviceVibration.h"
#include "game/services/ExitDialogWindowController.h"
#include "game/services/FieldFeedback.h"
#include "game/services/GameplayAnalyticsController.h"
#include "game/services/LikeAppDialogWindowController.h"
#include "game/services/LikeAppRateUsController.h"
#include "game/services/MobileNotificationsManager.h"
#include "game/services/PrivacyPolicyWindowController.h"
#include "game/services/PurchaseCompletedRelay.h"
#include "game/services/RateUsTrigger.h"
#include "game/services/RateUsWindowController.h"
#include "game/services/ResetProgressDialogWindowController.h"
#include "game/services/SettingsWindowController.h"
#include "game/services/SocialAnalyticsController.h"
#include "game/services/VibrationController.h"
#include "game/states/GameStates.h"
#include "game/states/PrefsGameStatesProvider.h"
#include "game/states/PrefsPrivacyPolicyStatesProvider.h"
#include "game/states/PrefsSettingsStatesProvider.h"
#include "game/store/PurchaseManager.h"
#include "game/world/UniverseController.h"
#include "platform/analytics/LocalAppAnalyticsService.h"
#include "platform/analytics/LocalAttributionService.h"
#include "platform/analytics/LocalGameAnalyticsService.h"
#include "platform/analytics/LocalSocialAppEventsService.h"
#include "platform/clock/DeviceClock.h"
#include "platform/device/DeviceServices.h"
#include "platform/haptics/SdlHapticVibrator.h"
#include "platform/links/SdlUrlOpener.h"
#include "platform/notifications/DesktopNotificationService.h"
#include "platform/settings/BuildSettings.h"

namespace game {

namespace {

platform::BuildSettings LoadBuildSettings(StartUpContext& context) {
    return platform::BuildSettings::Load(context.app.GetResources().Root() / "Settings.json");
}

std::string Setting(const platform::BuildSettings& settings, const char* key) {
    return settings.Find(key).value_or("");
}

// The user-flow steps the attribution service hears of: a return after a day, the second
// planet, and the second and third eras of the first planet.
std::vector<std::string> AttributionUserFlowEvents() {
    const auto level = [](int planet, int era) {
        return "Level_" + std::to_string(planet) + "_" + std::to_string(era);
    };
    return {UserFlowController::Enter_24, UserFlowController::NewPlanet2, level(1, 2), level(1, 3)};
}

void StartAnalytics(StartUpContext& context) {
    if (context.analyticsManager == nullptr || context.analyticsConsentGate->Granted()) return;
    spdlog::info("Analytics start: the privacy policy is accepted");
    context.analyticsManager->Initialize();
    context.analyticsConsentGate->Grant();
}

}  // namespace

void CreateAudio(StartUpContext& context) {
    context.urlOpener = context.launchOptions.urlOpener;
    if (context.urlOpener == nullptr) {
        context.urlOpener = &context.owned.Make<platform::SdlUrlOpener>();
    }
    context.audioPlayer = &context.owned.Make<AudioPlayer>(context.routineHost);
    context.audioPlayer->Initialize(context.scene);
    context.audioManager = &context.owned.Make<AudioManager>(
        context.database->AudioData(), context.app.GetResources(), context.app.Audio(),
        context.settingsStatesProvider->States(), *context.audioPlayer);
    context.audioManager->PlayMusic();
}

void CreateNotifications(StartUpContext& context) {
    context.notificationService = &context.owned.Make<platform::DesktopNotificationService>(
        *context.preferenceStore, *context.deviceClock, platform::DeviceNotificationPopup());
    context.notificationsController = &context.owned.Make<DeviceNotificationsController>(
        *context.notificationService, *context.deviceClock);
    context.notificationsManager = &context.owned.Make<MobileNotificationsManager>(
        context.localizationManager->Localizator(), context.notificationsController,
        *context.preferenceStore, *context.deviceClock);
    context.notificationsManager->Initialize();
}

void CreateVibration(StartUpContext& context) {
    context.vibrator = context.owned.Adopt(platform::SdlHapticVibrator::Open());
    if (context.vibrator != nullptr)
        context.deviceVibration = &context.owned.Make<DeviceVibration>(*context.vibrator);
    context.vibrationController = &context.owned.Make<VibrationController>(
        context.deviceVibration, context.settingsStatesProvider->States());
    context.fieldFeedback =
        &context.owned.Make<FieldFeedback>(*context.audioManager, *context.vibrationController);
    context.worldWindows.feedback = context.fieldFeedback;
}

void CreateRateUs(StartUpContext& context) {
    context.likeAppDialogWindowController =
        &context.owned.Make<LikeAppDialogWindowController>(context.inputController->CancelStack());
    context.rateUsWindowController = &context.owned.Make<RateUsWindowController>(
        context.gameStatesProvider->States(), *context.gameStatesProvider,
        context.inputController->CancelStack(), *context.urlOpener);
    const RateUsData& rateUs = context.database->RateUsData();
    context.rateUsWindowController->LoadModel({rateUs.AppUrl(), rateUs.MinStarsForOpenUrl()});
    context.rateUsController = &context.owned.Make<LikeAppRateUsController>(
        *context.guiController, *context.likeAppDialogWindowController,
        *context.rateUsWindowController);
}

void WatchRatingMoments(StartUpContext& context) {
    context.rateUsTrigger = &context.owned.Make<RateUsTrigger>(
        *context.universeController, context.database->RateUsData(),
        context.gameStatesProvider->States(), *context.rateUsController);
}

void CreateAnalytics(StartUpContext& context) {
    if (context.app.IsDevelopmentRun()) {
        spdlog::info("A --dev run reports nothing to analytics");
        return;
    }
    const platform::BuildSettings settings = LoadBuildSettings(context);
    const std::filesystem::path folder = context.launchOptions.dataDirectory / "analytics";
    context.gameAnalyticsService =
        &context.owned.Make<platform::LocalGameAnalyticsService>(folder / "gameplay.jsonl");
    context.socialAppEventsService =
        &context.owned.Make<platform::LocalSocialAppEventsService>(folder / "social.jsonl");
    context.appAnalyticsService =
        &context.owned.Make<platform::LocalAppAnalyticsService>(folder / "app.jsonl");
    context.attributionService = &context.owned.Make<platform::LocalAttributionService>(
        folder / "attribution.jsonl", Setting(settings, "AttributionApiKey"));
    context.analyticsConsentGate =
        &context.owned.Make<AnalyticsConsentGate>(*context.userFlowController);
    IUserFlowEventsProvider& steps = *context.analyticsConsentGate;
    auto manager = std::make_unique<AnalyticsManager>();
    manager->AddAnalyticsController(
        std::make_unique<GameplayAnalyticsController>(*context.gameAnalyticsService, steps));
    manager->AddAnalyticsController(std::make_unique<SocialAnalyticsController>(
        *context.socialAppEventsService, context.app.GetTime()));
    manager->AddAnalyticsController(
        std::make_unique<AppAnalyticsController>(*context.appAnalyticsService, steps));
    // Purchases reach the attribution service as the purchase manager completes them.
    if (context.purchaseManager != nullptr)
        context.purchaseCompletedRelay =
            &context.owned.Make<PurchaseCompletedRelay>(*context.purchaseManager);
    manager->AddAnalyticsController(std::make_unique<AttributionAnalyticsController>(
        *context.attributionService, context.purchaseCompletedRelay, steps,
        AttributionUserFlowEvents()));
    context.analyticsManager = context.owned.Adopt(std::move(manager));
    if (context.privacyPolicyStatesProvider->States().Accepted()) StartAnalytics(context);
}

void ScheduleRetentionNotification(StartUpContext& context) {
    if (context.app.IsDevelopmentRun()) return;
    context.notificationsManager->SheduleRetentionNotify();
    context.notificationsManager->CancelRetentionNotifyIfNeed();
}

void CreateSettingsWindows(StartUpContext& context, IProgressReseter& progressReseter,
                           const IVersionProvider& versionProvider) {
    const platform::BuildSettings settings = LoadBuildSettings(context);
    CallbackStack& cancelStack = context.inputController->CancelStack();
    context.resetProgressDialogWindowController =
        &context.owned.Make<ResetProgressDialogWindowController>(progressReseter, cancelStack);
    auto settingsWindow = std::make_unique<SettingsWindowController>(
        *context.guiController, *context.resetProgressDialogWindowController, cancelStack,
        versionProvider, *context.urlOpener, Setting(settings, "PrivacyPolicyUrl"));
    settingsWindow->LoadModel(
        SettingsWindowModel{context.settingsStatesProvider, &context.database->LocalizationData(),
                            &context.database->SocialNetworksData(),
                            context.settingsStatesProvider->States().SelectedLaunguage().Value()});
    context.guiController->SetSettingsWindowController(std::move(settingsWindow));
    context.privacyPolicyWindowController = &context.owned.Make<PrivacyPolicyWindowController>(
        *context.privacyPolicyStatesProvider, cancelStack, *context.urlOpener);
    context.privacyPolicyWindowController->LoadModel(PrivacyPolicyWindowModel{
        Setting(settings, "PrivacyPolicyUrl"), Setting(settings, "TermsOfUseUrl")});
    context.privacyPolicyAccepted = context.privacyPolicyWindowController->Accepted.Subscribe(
        [&context] { StartAnalytics(context); });
}

void AskBeforeQuitting(StartUpContext& context) {
    // Where the game cannot end itself, leaving it is not offered: the back key does nothing.
    if (!context.app.CanQuit()) return;
    CallbackStack& cancelStack = context.inputController->CancelStack();
    context.exitDialogWindowController =
        &context.owned.Make<ExitDialogWindowController>(context.applicationQuiter, cancelStack);
    ExitDialogWindowController& exitDialog = *context.exitDialogWindowController;
    GuiController& facade = *context.guiController;
    // Windows may already be open (the piggy bank of the time away): the question whether to
    // quit goes under them.
    context.exitQuestionEntry = cancelStack.PushBottom([&exitDialog, &facade] {
        if (!exitDialog.HasView()) facade.ShowSimpleDialogWindow(exitDialog);
    });
}

void AskPrivacyPolicy(StartUpContext& context) {
    if (context.privacyPolicyStatesProvider->States().Accepted()) return;
    context.guiController->Open<PrivacyPolicyWindow>(*context.privacyPolicyWindowController);
}

void PauseServices(StartUpContext& context, bool paused) {
    if (context.analyticsManager != nullptr) context.analyticsManager->Pause(paused);
    if (!paused && context.notificationsManager != nullptr && !context.app.IsDevelopmentRun())
        context.notificationsManager->CancelRetentionNotifyIfNeed();
}

}  // namespace game
