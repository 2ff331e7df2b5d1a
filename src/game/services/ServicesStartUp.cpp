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
        context.ownUrlOpener = std::make_unique<platform::SdlUrlOpener>();
        context.urlOpener = context.ownUrlOpener.get();
    }
    context.audioPlayer = std::make_unique<AudioPlayer>(context.routineHost);
    context.audioPlayer->Initialize(context.scene);
    context.audioManager = std::make_unique<AudioManager>(
        context.database->AudioData(), context.app.GetResources(), context.app.Audio(),
        context.settingsStatesProvider->States(), *context.audioPlayer);
    context.audioManager->PlayMusic();
}

void CreateNotifications(StartUpContext& context) {
    context.notificationService = std::make_unique<platform::DesktopNotificationService>(
        *context.preferenceStore, *context.deviceClock, platform::DeviceNotificationPopup());
    context.notificationsController = std::make_unique<DeviceNotificationsController>(
        *context.notificationService, *context.deviceClock);
    context.notificationsManager = std::make_unique<MobileNotificationsManager>(
        context.localizationManager->Localizator(), context.notificationsController.get(),
        *context.preferenceStore, *context.deviceClock);
    context.notificationsManager->Initialize();
}

void CreateVibration(StartUpContext& context) {
    context.vibrator = platform::SdlHapticVibrator::Open();
    if (context.vibrator != nullptr)
        context.deviceVibration = std::make_unique<DeviceVibration>(*context.vibrator);
    context.vibrationController = std::make_unique<VibrationController>(
        context.deviceVibration.get(), context.settingsStatesProvider->States());
    context.fieldFeedback =
        std::make_unique<FieldFeedback>(*context.audioManager, *context.vibrationController);
    context.worldWindows.feedback = context.fieldFeedback.get();
}

void CreateRateUs(StartUpContext& context) {
    context.likeAppDialogWindowController =
        std::make_unique<LikeAppDialogWindowController>(context.inputController->CancelStack());
    context.rateUsWindowController = std::make_unique<RateUsWindowController>(
        context.gameStatesProvider->States(), *context.gameStatesProvider,
        context.inputController->CancelStack(), *context.urlOpener);
    const RateUsData& rateUs = context.database->RateUsData();
    context.rateUsWindowController->LoadModel({rateUs.AppUrl(), rateUs.MinStarsForOpenUrl()});
    context.rateUsController = std::make_unique<LikeAppRateUsController>(
        *context.guiController, *context.likeAppDialogWindowController,
        *context.rateUsWindowController);
}

void WatchRatingMoments(StartUpContext& context) {
    context.rateUsTrigger = std::make_unique<RateUsTrigger>(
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
        std::make_unique<platform::LocalGameAnalyticsService>(folder / "gameplay.jsonl");
    context.socialAppEventsService =
        std::make_unique<platform::LocalSocialAppEventsService>(folder / "social.jsonl");
    context.appAnalyticsService =
        std::make_unique<platform::LocalAppAnalyticsService>(folder / "app.jsonl");
    context.attributionService = std::make_unique<platform::LocalAttributionService>(
        folder / "attribution.jsonl", Setting(settings, "AttributionApiKey"));
    context.analyticsConsentGate =
        std::make_unique<AnalyticsConsentGate>(*context.userFlowController);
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
            std::make_unique<PurchaseCompletedRelay>(*context.purchaseManager);
    manager->AddAnalyticsController(std::make_unique<AttributionAnalyticsController>(
        *context.attributionService, context.purchaseCompletedRelay.get(), steps,
        AttributionUserFlowEvents()));
    context.analyticsManager = std::move(manager);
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
        std::make_unique<ResetProgressDialogWindowController>(progressReseter, cancelStack);
    auto settingsWindow = std::make_unique<SettingsWindowController>(
        *context.guiController, *context.resetProgressDialogWindowController, cancelStack,
        versionProvider, *context.urlOpener, Setting(settings, "PrivacyPolicyUrl"));
    settingsWindow->LoadModel(SettingsWindowModel{
        context.settingsStatesProvider.get(), &context.database->LocalizationData(),
        &context.database->SocialNetworksData(),
        context.settingsStatesProvider->States().SelectedLaunguage().Value()});
    context.guiController->SetSettingsWindowController(std::move(settingsWindow));
    context.privacyPolicyWindowController = std::make_unique<PrivacyPolicyWindowController>(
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
        std::make_unique<ExitDialogWindowController>(context.applicationQuiter, cancelStack);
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
