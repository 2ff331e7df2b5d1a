#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "game/foundation/DateTime.h"
#include "game/level/CallbackStackEntry.h"
#include "game/world/WorldWindows.h"

namespace engine {
class App;
class Scene;
}  // namespace engine

namespace platform {
class DesktopPurchaseService;
class IAdMediationService;
class HmacReceiptSigner;
class AppAnalyticsService;
class AttributionService;
class DeviceClock;
class GameAnalyticsService;
class HttpClient;
class LocalNotificationService;
class SocialAppEventsService;
class UrlOpener;
class Vibrator;
class PreferenceStore;
class UdpClient;
}  // namespace platform

namespace game {

namespace Gui {
class GuiController;
}

class AdVideoWindowController;
class AdsController;
class AnalyticsConsentGate;
class AnalyticsManager;
class AudioManager;
class AudioPlayer;
class AspectAdaptaionControllerUpdater;
class AspectAdaptationController;
class ClosablePreferenceStore;
class DeviceVibration;
class FieldFeedback;
class IMobileNotificationsController;
class IRateUsController;
class LikeAppDialogWindowController;
class MergeHintController;
class MobileNotificationsManager;
class PrivacyPolicyWindowController;
class RateUsTrigger;
class RateUsWindowController;
class ResetProgressDialogWindowController;
class StoreNotices;
class VibrationController;
class CurrencyController;
class CurrencyFormater;
class EraFullWindowOpener;
class AnnouncementWindows;
class EraPanelController;
class ExitDialogWindowController;
class RewardWindows;
class MoneyIncomeController;
class PlanetWindows;
class GuiController;
class IAspectAdaptationSettingsProvider;
class IScreenProvider;
class LocalizationManager;
class CurrencyControllerUpdater;
class Database;
class IAdsController;
class IApplicationQuiter;
class InterstitionController;
class InputController;
class IRoutineHost;
class ILevelScene;
class IUnitAIFactory;
class IUpdatable;
class LastIngameTimeProvider;
class LastIngameTimeUpdater;
class MissionController;
class MissionRewardPresenter;
class MissionsManager;
class PossibleRewardToRewardConverter;
class PrefsGameStatesProvider;
class PrefsMissionsStatesProvider;
class PrefsPrivacyPolicyStatesProvider;
class PrefsProgressReadWriter;
class TutorialManager;
class TutorialMoments;
class PrefsSettingsStatesProvider;
class PrefsUserFlowStatesProvider;
class PrefsVipStatesProvider;
class Random;
class TopPanelController;
class RouletteSounds;
class RouletteWindowController;
class UnitAIFactory;
class UniverseController;
class UserFlowController;
class AdvertisementsSwitch;
class EraPanelOfferIcons;
class OfferWindows;
class OffersController;
class SpinMasterOfferHook;
class UnitLevelOffers;
class PurchaseCompletedRelay;
class PurchaseConfirmationWindowController;
class PurchaseGrants;
class PurchaseManager;
class StoreRewardedVideos;
class StoreWindows;
class VipController;
class WaitingAdsWindowController;
class WaitingBoxNotice;
struct LaunchOptions;
struct ScreenWindowSlots;

// What the start-up has built so far. Each step of the start-up (a function in its subsystem's
// folder, see docs/StartUp.md) reads the services made before it and adds its own here. The main
// component owns the context for as long as the scene runs; the services are members in the
// order the steps make them, so they are destroyed in reverse: a later service may hold on to
// an earlier one.
struct StartUpContext {
    StartUpContext(engine::App& app, engine::Scene& scene, const LaunchOptions& launchOptions,
                   IRoutineHost& routineHost, IApplicationQuiter& applicationQuiter);
    ~StartUpContext();
    StartUpContext(const StartUpContext&) = delete;
    StartUpContext& operator=(const StartUpContext&) = delete;

    // The game's one random source, made by the first step that needs it.
    Random& SharedRandom();

    // Given by the main component before the first step.
    engine::App& app;
    engine::Scene& scene;
    const LaunchOptions& launchOptions;
    IRoutineHost& routineHost;
    IApplicationQuiter& applicationQuiter;
    // Stepped every frame once loading is over, in the order they were added.
    std::vector<IUpdatable*> updatables;

    // Made while the main component wakes, before the loader is shown.
    std::unique_ptr<Database> database;
    std::unique_ptr<platform::PreferenceStore> ownPreferenceStore;  // unless the launch gave one
    // Where a damaged store file was moved when the store opened, for a notice to the player.
    std::optional<std::filesystem::path> damagedStoreMovedTo;
    // What the saved roots write through (closed by a progress reset), and the hand-over of
    // the frame's saves at its end.
    std::unique_ptr<ClosablePreferenceStore> savedRootsStore;
    platform::PreferenceStore* preferenceStore = nullptr;  // the saved roots' store
    engine::Subscription frameEnded;
    std::string ntpHost;
    std::string worldTimeAddress;
    std::unique_ptr<platform::DeviceClock> ownDeviceClock;  // unless the launch gave one
    platform::DeviceClock* deviceClock = nullptr;
    std::unique_ptr<platform::UdpClient> ownUdpClient;  // unless the launch gave one
    platform::UdpClient* udpClient = nullptr;
    std::unique_ptr<platform::HttpClient> httpClient;
    std::unique_ptr<PrefsSettingsStatesProvider> settingsStatesProvider;
    std::unique_ptr<LocalizationManager> localizationManager;
    std::unique_ptr<CurrencyFormater> currencyFormater;
    std::unique_ptr<platform::UrlOpener> ownUrlOpener;  // unless the launch gave one
    platform::UrlOpener* urlOpener = nullptr;
    std::unique_ptr<AudioPlayer> audioPlayer;
    std::unique_ptr<AudioManager> audioManager;
    std::unique_ptr<IScreenProvider> screenProvider;
    std::unique_ptr<AspectAdaptationController> aspectAdaptationController;
    std::unique_ptr<AspectAdaptaionControllerUpdater> aspectAdaptationUpdater;
    std::unique_ptr<IAspectAdaptationSettingsProvider> aspectAdaptationSettingsProvider;
    Gui::GuiController* windowStack = nullptr;  // a component of the scene
    std::unique_ptr<GuiController> guiController;

    // Made by the start-up routine while the loader fills.
    bool waitingWorldTime = false;
    std::optional<DateTime> worldTime;  // once the time server has answered
    bool worldTimeAtStart = false;      // it answered the start's question
    std::unique_ptr<PrefsGameStatesProvider> gameStatesProvider;
    std::unique_ptr<PrefsProgressReadWriter> progressReadWriter;
    std::unique_ptr<TutorialManager> tutorialManager;
    std::unique_ptr<TutorialMoments> tutorialMoments;  // the tutorial as the game drives it
    std::unique_ptr<LastIngameTimeProvider> timeProvider;
    std::unique_ptr<LastIngameTimeUpdater> timeUpdater;
    std::unique_ptr<PrefsVipStatesProvider> vipStatesProvider;
    std::unique_ptr<VipController> vipController;
    std::unique_ptr<PrefsPrivacyPolicyStatesProvider> privacyPolicyStatesProvider;
    std::unique_ptr<PrefsUserFlowStatesProvider> userFlowStatesProvider;
    std::unique_ptr<platform::LocalNotificationService> notificationService;
    std::unique_ptr<IMobileNotificationsController> notificationsController;
    std::unique_ptr<MobileNotificationsManager> notificationsManager;
    std::unique_ptr<CurrencyController> currencyController;
    std::unique_ptr<platform::Vibrator> vibrator;  // none on a device without one
    std::unique_ptr<DeviceVibration> deviceVibration;
    std::unique_ptr<VibrationController> vibrationController;
    std::unique_ptr<FieldFeedback> fieldFeedback;
    InputController* inputController = nullptr;  // a component of the scene
    // Advertisements: the waiting window, the desktop mediation and its stand-in video screen,
    // the gate to rewarded videos (`adsController`, what the windows hold), the store windows'
    // way to it and the interstitials.
    std::unique_ptr<WaitingAdsWindowController> waitingAdsWindowController;
    std::unique_ptr<AdVideoWindowController> adVideoWindowController;
    std::unique_ptr<platform::IAdMediationService> adMediationService;
    std::unique_ptr<AdsController> ownAdsController;
    IAdsController* adsController = nullptr;
    std::unique_ptr<StoreRewardedVideos> storeRewardedVideos;
    std::unique_ptr<InterstitionController> interstitionController;
    // The purchase side: the desktop store (asking the player on its confirmation sheet), the
    // purchase manager, what grants the store's products and the advertisements rule.
    std::unique_ptr<PurchaseConfirmationWindowController> purchaseConfirmation;
    std::unique_ptr<platform::HmacReceiptSigner> receiptSigner;
    std::unique_ptr<platform::DesktopPurchaseService> purchaseService;
    std::unique_ptr<PurchaseManager> purchaseManager;
    bool waitingPurchaseService = false;
    engine::Subscription storeLanguageChanged;  // prices follow the language
    // The timed offers, and what starts them at a creature level and after the last spin.
    std::unique_ptr<OffersController> offersController;
    std::unique_ptr<UnitLevelOffers> unitLevelOffers;
    std::unique_ptr<SpinMasterOfferHook> spinMasterOfferHook;
    std::unique_ptr<AdvertisementsSwitch> advertisementsSwitch;
    std::unique_ptr<PurchaseGrants> purchaseGrants;
    // The market, VIP, piggy-bank, shortfall and daily VIP reward windows.
    std::unique_ptr<StoreWindows> storeWindows;
    std::unique_ptr<StoreNotices> storeNotices;
    // The flying chest, its preview, the interstitial's gift and the bonus evolution offer;
    // the interstitials open their gift through it (an IInterstitionRewardWindow).
    std::unique_ptr<RewardWindows> rewardWindows;
    std::unique_ptr<LikeAppDialogWindowController> likeAppDialogWindowController;
    std::unique_ptr<RateUsWindowController> rateUsWindowController;
    std::unique_ptr<IRateUsController> rateUsController;
    // The windows of the world, made before the universe that holds on to them.
    std::unique_ptr<EraFullWindowOpener> eraFullWindowOpener;
    std::unique_ptr<MoneyIncomeController> moneyIncomeController;
    std::unique_ptr<WaitingBoxNotice> waitingBoxNotice;
    CallbackStackEntry exitQuestionEntry;  // the bottom entry of the cancel stack
    // The main screens: the windows their buttons open (slots other parts fill), the
    // announcements of new creatures and eras, and the era panel the planets talk to.
    std::unique_ptr<ScreenWindowSlots> screenWindowSlots;
    std::unique_ptr<AnnouncementWindows> announcementWindows;
    std::unique_ptr<EraPanelController> eraPanelController;
    // The world: the windows and the level scene it talks to are set by their own steps before
    // the universe is made (windows) or connected (level scene); each may stay empty.
    WorldWindows worldWindows;
    IUnitAIFactory* unitAIFactory = nullptr;
    ILevelScene* levelScene = nullptr;
    std::unique_ptr<Random> random;          // the game's one random source
    std::unique_ptr<UnitAIFactory> unitAIs;  // the level's wandering, for every creature
    std::unique_ptr<UniverseController> universeController;
    std::unique_ptr<TopPanelController> topPanelController;  // on the universe's boosters
    // The offer dialogs and the era panel's offer icons.
    std::unique_ptr<OfferWindows> offerWindows;
    std::unique_ptr<EraPanelOfferIcons> eraPanelOfferIcons;
    std::unique_ptr<PrefsMissionsStatesProvider> missionsStatesProvider;
    std::unique_ptr<PossibleRewardToRewardConverter> possibleRewardConverter;
    std::unique_ptr<MissionController> missionController;
    std::unique_ptr<MissionsManager> missionsManager;
    std::unique_ptr<UserFlowController> userFlowController;
    std::unique_ptr<RateUsTrigger> rateUsTrigger;
    // None in a --dev run. The services write only once the gate has the player's consent.
    std::unique_ptr<platform::GameAnalyticsService> gameAnalyticsService;
    std::unique_ptr<platform::SocialAppEventsService> socialAppEventsService;
    std::unique_ptr<platform::AppAnalyticsService> appAnalyticsService;
    std::unique_ptr<platform::AttributionService> attributionService;
    std::unique_ptr<AnalyticsConsentGate> analyticsConsentGate;
    std::unique_ptr<PurchaseCompletedRelay> purchaseCompletedRelay;  // to the attribution
    std::unique_ptr<AnalyticsManager> analyticsManager;
    // Its routine refers to the controllers above and stops when it is destroyed.
    std::unique_ptr<CurrencyControllerUpdater> currencyControllerUpdater;
    // The shop, catalog, map and upgrades; the facade holds on to them until they go.
    std::unique_ptr<PlanetWindows> planetWindows;
    std::unique_ptr<ResetProgressDialogWindowController> resetProgressDialogWindowController;
    std::unique_ptr<PrivacyPolicyWindowController> privacyPolicyWindowController;
    engine::Subscription privacyPolicyAccepted;
    // The slot machine, opened through the window facade.
    std::unique_ptr<RouletteSounds> rouletteSounds;
    std::unique_ptr<RouletteWindowController> rouletteWindowController;
    std::unique_ptr<ExitDialogWindowController> exitDialogWindowController;
    std::unique_ptr<MissionRewardPresenter> missionRewardPresenter;  // the mission windows'
    // The merge hint over the field, and the touches that withdraw it.
    std::unique_ptr<MergeHintController> mergeHint;
    engine::Subscription mergeHintTouches;
};

}  // namespace game
