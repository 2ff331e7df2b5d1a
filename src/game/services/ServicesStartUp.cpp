/*
 * Builds the services step by step: most objects are made through context.owned, which owns them,
 * and plain pointers in context.services pass them to later steps. That sets an order: CreateAudio
 * provides the link opener and audio manager that the rating, settings and vibration steps
 * dereference, and CreateRateUs comes before WatchRatingMoments. Analytics sit behind a consent
 * gate and are started by StartAnalytics, either from CreateAnalytics or by the privacy window's
 * Accepted event. In a development run the analytics pointers stay null, which StartAnalytics and
 * PauseServices check.
 */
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

// Reads the file anew on each call: the analytics and the settings windows load their own copies,
// so neither step relies on the other having run.
platform::BuildSettings LoadBuildSettings(StartUpContext& context) {
    return platform::BuildSettings::Load(context.app.GetResources().Root() / "Settings.json");
}

// A missing key gives an empty text instead of an error, so a caller cannot tell it from a key
// that was left blank.
std::string Setting(const platform::BuildSettings& settings, const char* key) {
    return settings.Find(key).value_or("");
}

// The user-flow steps the attribution service hears of: a return after a day, the second
// planet, and the second and third eras of the first planet.
std::vector<std::string> AttributionUserFlowEvents() {
    // Planet first, then era, both counted from 1: level(1, 2) gives "Level_1_2".
    const auto level = [](int planet, int era) {
        return "Level_" + std::to_string(planet) + "_" + std::to_string(era);
    };
    return {UserFlowController::Enter_24, UserFlowController::NewPlanet2, level(1, 2), level(1, 3)};
}

// Reached from CreateAnalytics and from the Accepted event. It returns early without a manager or
// once consent is granted, so a second call cannot initialize the manager again.
void StartAnalytics(StartUpContext& context) {
    if (context.services.analyticsManager == nullptr ||
        context.services.analyticsConsentGate->Granted())
        return;
    spdlog::info("Analytics start: the privacy policy is accepted");
    // Three of the controllers take their steps from the gate, so the manager is initialized
    // before the gate is opened.
    context.services.analyticsManager->Initialize();
    context.services.analyticsConsentGate->Grant();
}

}  // namespace

void CreateAudio(StartUpContext& context) {
    context.services.urlOpener = context.launchOptions.urlOpener;
    // An opener from the launch options is used as it is and not owned here; only the fallback
    // goes to context.owned.
    if (context.services.urlOpener == nullptr) {
        context.services.urlOpener = &context.owned.Make<platform::SdlUrlOpener>();
    }
    context.services.audioPlayer = &context.owned.Make<AudioPlayer>(context.routineHost);
    // The player gets its scene before the manager is built on it, and the music starts once both
    // are ready.
    context.services.audioPlayer->Initialize(context.scene);
    context.services.audioManager = &context.owned.Make<AudioManager>(
        context.database->AudioData(), context.app.GetResources(), context.app.Audio(),
        context.states.settingsStatesProvider->States(), *context.services.audioPlayer);
    context.services.audioManager->PlayMusic();
}

void CreateNotifications(StartUpContext& context) {
    // The service and the manager share one preference store and one device clock, so stored
    // reminders are judged by the same time that set them.
    context.services.notificationService =
        &context.owned.Make<platform::DesktopNotificationService>(
            *context.states.preferenceStore, *context.time.deviceClock,
            platform::DeviceNotificationPopup());
    context.services.notificationsController = &context.owned.Make<DeviceNotificationsController>(
        *context.services.notificationService, *context.time.deviceClock);
    context.services.notificationsManager = &context.owned.Make<MobileNotificationsManager>(
        context.localization.localizationManager->Localizator(),
        context.services.notificationsController, *context.states.preferenceStore,
        *context.time.deviceClock);
    context.services.notificationsManager->Initialize();
}

void CreateVibration(StartUpContext& context) {
    // Without a vibrator this is null; deviceVibration then stays null too, and the vibration
    // controller below is made with that null.
    context.services.vibrator = context.owned.Adopt(platform::SdlHapticVibrator::Open());
    if (context.services.vibrator != nullptr)
        context.services.deviceVibration =
            &context.owned.Make<DeviceVibration>(*context.services.vibrator);
    context.services.vibrationController = &context.owned.Make<VibrationController>(
        context.services.deviceVibration, context.states.settingsStatesProvider->States());
    context.services.fieldFeedback = &context.owned.Make<FieldFeedback>(
        *context.services.audioManager, *context.services.vibrationController);
    context.world.worldWindows.feedback = context.services.fieldFeedback;
}

void CreateRateUs(StartUpContext& context) {
    context.services.likeAppDialogWindowController =
        &context.owned.Make<LikeAppDialogWindowController>(
            context.level.inputController->CancelStack());
    // The game states provider serves twice: its States() hold the rated mark, and the provider
    // itself is the saver that writes it out.
    context.services.rateUsWindowController = &context.owned.Make<RateUsWindowController>(
        context.states.gameStatesProvider->States(), *context.states.gameStatesProvider,
        context.level.inputController->CancelStack(), *context.services.urlOpener);
    const RateUsData& rateUs = context.database->RateUsData();
    // The store address and the star threshold come from the database, so authored data decides
    // which ratings lead to the store page.
    context.services.rateUsWindowController->LoadModel(
        {rateUs.AppUrl(), rateUs.MinStarsForOpenUrl()});
    context.services.rateUsController = &context.owned.Make<LikeAppRateUsController>(
        *context.gui.guiController, *context.services.likeAppDialogWindowController,
        *context.services.rateUsWindowController);
}

// Kept apart from CreateRateUs because the trigger also needs the universe controller, which the
// rating dialogs do without.
void WatchRatingMoments(StartUpContext& context) {
    context.services.rateUsTrigger = &context.owned.Make<RateUsTrigger>(
        *context.world.universeController, context.database->RateUsData(),
        context.states.gameStatesProvider->States(), *context.services.rateUsController);
}

void CreateAnalytics(StartUpContext& context) {
    // Returning here leaves the gate, the services and the manager null for the whole run.
    if (context.app.IsDevelopmentRun()) {
        spdlog::info("A --dev run reports nothing to analytics");
        return;
    }
    const platform::BuildSettings settings = LoadBuildSettings(context);
    const std::filesystem::path folder = context.launchOptions.dataDirectory / "analytics";
    context.services.gameAnalyticsService =
        &context.owned.Make<platform::LocalGameAnalyticsService>(folder / "gameplay.jsonl");
    context.services.socialAppEventsService =
        &context.owned.Make<platform::LocalSocialAppEventsService>(folder / "social.jsonl");
    context.services.appAnalyticsService =
        &context.owned.Make<platform::LocalAppAnalyticsService>(folder / "app.jsonl");
    context.services.attributionService = &context.owned.Make<platform::LocalAttributionService>(
        folder / "attribution.jsonl", Setting(settings, "AttributionApiKey"));
    context.services.analyticsConsentGate =
        &context.owned.Make<AnalyticsConsentGate>(*context.world.userFlowController);
    // The controllers are given the gate as their source of steps, not the user flow itself, so
    // they get steps only through it.
    IUserFlowEventsProvider& steps = *context.services.analyticsConsentGate;
    auto manager = std::make_unique<AnalyticsManager>();
    manager->AddAnalyticsController(std::make_unique<GameplayAnalyticsController>(
        *context.services.gameAnalyticsService, steps));
    // The social controller takes the application's time instead of the steps.
    manager->AddAnalyticsController(std::make_unique<SocialAnalyticsController>(
        *context.services.socialAppEventsService, context.app.GetTime()));
    manager->AddAnalyticsController(
        std::make_unique<AppAnalyticsController>(*context.services.appAnalyticsService, steps));
    // Purchases reach the attribution service as the purchase manager completes them.
    if (context.store.purchaseManager != nullptr)
        context.services.purchaseCompletedRelay =
            &context.owned.Make<PurchaseCompletedRelay>(*context.store.purchaseManager);
    // Without a purchase manager the relay is null, which is why it is passed as a pointer and not
    // a reference.
    manager->AddAnalyticsController(std::make_unique<AttributionAnalyticsController>(
        *context.services.attributionService, context.services.purchaseCompletedRelay, steps,
        AttributionUserFlowEvents()));
    // StartAnalytics finds the manager through context.services, so it must be stored there before
    // the consent check below.
    context.services.analyticsManager = context.owned.Adopt(std::move(manager));
    // Consent from an earlier run starts the analytics now; otherwise they wait for the Accepted
    // event subscribed in CreateSettingsWindows.
    if (context.states.privacyPolicyStatesProvider->States().Accepted()) StartAnalytics(context);
}

void ScheduleRetentionNotification(StartUpContext& context) {
    if (context.app.IsDevelopmentRun()) return;
    // A reminder still pending from an earlier session makes this call send nothing, and the next
    // call drops it if it is near. One due at 15:00 is dropped by a start at 09:00 (6 hours left)
    // but kept by one at 06:00 (9 hours left).
    context.services.notificationsManager->SheduleRetentionNotify();
    context.services.notificationsManager->CancelRetentionNotifyIfNeed();
}

void CreateSettingsWindows(StartUpContext& context, IProgressReseter& progressReseter,
                           const IVersionProvider& versionProvider) {
    const platform::BuildSettings settings = LoadBuildSettings(context);
    CallbackStack& cancelStack = context.level.inputController->CancelStack();
    // Made before the settings window, which takes it by reference.
    context.services.resetProgressDialogWindowController =
        &context.owned.Make<ResetProgressDialogWindowController>(progressReseter, cancelStack);
    auto settingsWindow = std::make_unique<SettingsWindowController>(
        *context.gui.guiController, *context.services.resetProgressDialogWindowController,
        cancelStack, versionProvider, *context.services.urlOpener,
        Setting(settings, "PrivacyPolicyUrl"));
    // The model is loaded while the local pointer still holds the window: the move below hands
    // ownership to the window facade, so this controller has no entry in context.services.
    settingsWindow->LoadModel(SettingsWindowModel{
        context.states.settingsStatesProvider, &context.database->LocalizationData(),
        &context.database->SocialNetworksData(),
        context.states.settingsStatesProvider->States().SelectedLaunguage().Value()});
    context.gui.guiController->SetSettingsWindowController(std::move(settingsWindow));
    context.services.privacyPolicyWindowController =
        &context.owned.Make<PrivacyPolicyWindowController>(
            *context.states.privacyPolicyStatesProvider, cancelStack, *context.services.urlOpener);
    context.services.privacyPolicyWindowController->LoadModel(PrivacyPolicyWindowModel{
        Setting(settings, "PrivacyPolicyUrl"), Setting(settings, "TermsOfUseUrl")});
    // The subscription is kept in the handles so that it outlasts this function. The callback
    // holds the context by reference, so the context must live at least as long.
    context.services.privacyPolicyAccepted =
        context.services.privacyPolicyWindowController->Accepted.Subscribe(
            [&context] { StartAnalytics(context); });
}

void AskBeforeQuitting(StartUpContext& context) {
    // Where the game cannot end itself, leaving it is not offered: the back key does nothing.
    if (!context.app.CanQuit()) return;
    CallbackStack& cancelStack = context.level.inputController->CancelStack();
    context.services.exitDialogWindowController =
        &context.owned.Make<ExitDialogWindowController>(context.applicationQuiter, cancelStack);
    // The callback below outlives this function and refers to the dialog and the facade
    // themselves, so both must last as long as the stack entry.
    ExitDialogWindowController& exitDialog = *context.services.exitDialogWindowController;
    GuiController& facade = *context.gui.guiController;
    // Windows may already be open (the piggy bank of the time away): the question whether to
    // quit goes under them.
    context.services.exitQuestionEntry = cancelStack.PushBottom([&exitDialog, &facade] {
        // Keeps the question from being shown a second time if this entry runs while it is already
        // open.
        if (!exitDialog.HasView()) facade.ShowSimpleDialogWindow(exitDialog);
    });
}

void AskPrivacyPolicy(StartUpContext& context) {
    if (context.states.privacyPolicyStatesProvider->States().Accepted()) return;
    // The controller and its page addresses come from CreateSettingsWindows, which must have run
    // by now.
    context.gui.guiController->Open<PrivacyPolicyWindow>(
        *context.services.privacyPolicyWindowController);
}

void PauseServices(StartUpContext& context, bool paused) {
    if (context.services.analyticsManager != nullptr)
        context.services.analyticsManager->Pause(paused);
    // A return only drops a near reminder; a new one is scheduled by
    // ScheduleRetentionNotification. The null check covers a pause or return that arrives before
    // the notifications are made.
    if (!paused && context.services.notificationsManager != nullptr &&
        !context.app.IsDevelopmentRun())
        context.services.notificationsManager->CancelRetentionNotifyIfNeed();
}

}  // namespace game
