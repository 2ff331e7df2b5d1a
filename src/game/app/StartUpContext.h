#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "game/app/OwnershipStack.h"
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
// folder, see docs/StartUp.md) reads the handles of what was made before it and makes its own
// objects on `owned`, keeping a handle here. The stack destroys them in the reverse order they
// were made, so a later object may hold on to an earlier one; the handles are plain pointers
// and may be declared in any order. The values kept here (subscriptions, the cancel stack's
// bottom entry) go before anything on the stack.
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
    // Everything the steps make; destroyed last, the newest first.
    OwnershipStack owned;

    // Made while the main component wakes, before the loader is shown.
    Database* database = nullptr;
    // Where a damaged store file was moved when the store opened, for a notice to the player.
    std::optional<std::filesystem::path> damagedStoreMovedTo;
    // What the saved roots write through (closed by a progress reset), and the hand-over of
    // the frame's saves at its end.
    ClosablePreferenceStore* savedRootsStore = nullptr;
    platform::PreferenceStore* preferenceStore = nullptr;  // the saved roots' store
    engine::Subscription frameEnded;
    std::string ntpHost;
    std::string worldTimeAddress;
    platform::DeviceClock* deviceClock = nullptr;
    platform::UdpClient* udpClient = nullptr;
    platform::HttpClient* httpClient = nullptr;
    PrefsSettingsStatesProvider* settingsStatesProvider = nullptr;
    LocalizationManager* localizationManager = nullptr;
    CurrencyFormater* currencyFormater = nullptr;
    platform::UrlOpener* urlOpener = nullptr;
    AudioPlayer* audioPlayer = nullptr;
    AudioManager* audioManager = nullptr;
    IScreenProvider* screenProvider = nullptr;
    AspectAdaptationController* aspectAdaptationController = nullptr;
    AspectAdaptaionControllerUpdater* aspectAdaptationUpdater = nullptr;
    IAspectAdaptationSettingsProvider* aspectAdaptationSettingsProvider = nullptr;
    Gui::GuiController* windowStack = nullptr;  // a component of the scene
    GuiController* guiController = nullptr;

    // Made by the start-up routine while the loader fills.
    bool waitingWorldTime = false;
    std::optional<DateTime> worldTime;  // once the time server has answered
    bool worldTimeAtStart = false;      // it answered the start's question
    PrefsGameStatesProvider* gameStatesProvider = nullptr;
    PrefsProgressReadWriter* progressReadWriter = nullptr;
    TutorialManager* tutorialManager = nullptr;
    TutorialMoments* tutorialMoments = nullptr;  // the tutorial as the game drives it
    LastIngameTimeProvider* timeProvider = nullptr;
    LastIngameTimeUpdater* timeUpdater = nullptr;
    PrefsVipStatesProvider* vipStatesProvider = nullptr;
    VipController* vipController = nullptr;
    PrefsPrivacyPolicyStatesProvider* privacyPolicyStatesProvider = nullptr;
    PrefsUserFlowStatesProvider* userFlowStatesProvider = nullptr;
    platform::LocalNotificationService* notificationService = nullptr;
    IMobileNotificationsController* notificationsController = nullptr;
    MobileNotificationsManager* notificationsManager = nullptr;
    CurrencyController* currencyController = nullptr;
    platform::Vibrator* vibrator = nullptr;  // none on a device without one
    DeviceVibration* deviceVibration = nullptr;
    VibrationController* vibrationController = nullptr;
    FieldFeedback* fieldFeedback = nullptr;
    InputController* inputController = nullptr;  // a component of the scene
    // Advertisements: the waiting window, the desktop mediation and its stand-in video screen,
    // the gate to rewarded videos (`adsController`, what the windows hold), the store windows'
    // way to it and the interstitials.
    WaitingAdsWindowController* waitingAdsWindowController = nullptr;
    AdVideoWindowController* adVideoWindowController = nullptr;
    platform::IAdMediationService* adMediationService = nullptr;
    AdsController* ownAdsController = nullptr;  // the gate itself, for its pause
    IAdsController* adsController = nullptr;
    StoreRewardedVideos* storeRewardedVideos = nullptr;
    InterstitionController* interstitionController = nullptr;
    // The purchase side: the desktop store (asking the player on its confirmation sheet), the
    // purchase manager, what grants the store's products and the advertisements rule.
    PurchaseConfirmationWindowController* purchaseConfirmation = nullptr;
    platform::HmacReceiptSigner* receiptSigner = nullptr;
    platform::DesktopPurchaseService* purchaseService = nullptr;
    PurchaseManager* purchaseManager = nullptr;
    bool waitingPurchaseService = false;
    engine::Subscription storeLanguageChanged;  // prices follow the language
    // The timed offers, and what starts them at a creature level and after the last spin.
    OffersController* offersController = nullptr;
    UnitLevelOffers* unitLevelOffers = nullptr;
    SpinMasterOfferHook* spinMasterOfferHook = nullptr;
    AdvertisementsSwitch* advertisementsSwitch = nullptr;
    PurchaseGrants* purchaseGrants = nullptr;
    // The market, VIP, piggy-bank, shortfall and daily VIP reward windows.
    StoreWindows* storeWindows = nullptr;
    StoreNotices* storeNotices = nullptr;
    // The flying chest, its preview, the interstitial's gift and the bonus evolution offer;
    // the interstitials open their gift through it (an IInterstitionRewardWindow).
    RewardWindows* rewardWindows = nullptr;
    LikeAppDialogWindowController* likeAppDialogWindowController = nullptr;
    RateUsWindowController* rateUsWindowController = nullptr;
    IRateUsController* rateUsController = nullptr;
    // The windows of the world, made before the universe that holds on to them.
    EraFullWindowOpener* eraFullWindowOpener = nullptr;
    MoneyIncomeController* moneyIncomeController = nullptr;
    WaitingBoxNotice* waitingBoxNotice = nullptr;
    CallbackStackEntry exitQuestionEntry;  // the bottom entry of the cancel stack
    // The main screens: the windows their buttons open (slots other parts fill), the
    // announcements of new creatures and eras, and the era panel the planets talk to.
    ScreenWindowSlots* screenWindowSlots = nullptr;
    AnnouncementWindows* announcementWindows = nullptr;
    EraPanelController* eraPanelController = nullptr;
    // The world: the windows and the level scene it talks to are set by their own steps before
    // the universe is made (windows) or connected (level scene); each may stay empty.
    WorldWindows worldWindows;
    IUnitAIFactory* unitAIFactory = nullptr;
    ILevelScene* levelScene = nullptr;
    Random* random = nullptr;          // the game's one random source
    UnitAIFactory* unitAIs = nullptr;  // the level's wandering, for every creature
    UniverseController* universeController = nullptr;
    TopPanelController* topPanelController = nullptr;  // on the universe's boosters
    // The offer dialogs and the era panel's offer icons.
    OfferWindows* offerWindows = nullptr;
    EraPanelOfferIcons* eraPanelOfferIcons = nullptr;
    PrefsMissionsStatesProvider* missionsStatesProvider = nullptr;
    PossibleRewardToRewardConverter* possibleRewardConverter = nullptr;
    MissionController* missionController = nullptr;
    MissionsManager* missionsManager = nullptr;
    UserFlowController* userFlowController = nullptr;
    RateUsTrigger* rateUsTrigger = nullptr;
    // None in a --dev run. The services write only once the gate has the player's consent.
    platform::GameAnalyticsService* gameAnalyticsService = nullptr;
    platform::SocialAppEventsService* socialAppEventsService = nullptr;
    platform::AppAnalyticsService* appAnalyticsService = nullptr;
    platform::AttributionService* attributionService = nullptr;
    AnalyticsConsentGate* analyticsConsentGate = nullptr;
    PurchaseCompletedRelay* purchaseCompletedRelay = nullptr;  // to the attribution
    AnalyticsManager* analyticsManager = nullptr;
    // Its routine refers to the controllers above and stops when it is destroyed.
    CurrencyControllerUpdater* currencyControllerUpdater = nullptr;
    // The shop, catalog, map and upgrades; the facade holds on to them until they go.
    PlanetWindows* planetWindows = nullptr;
    ResetProgressDialogWindowController* resetProgressDialogWindowController = nullptr;
    PrivacyPolicyWindowController* privacyPolicyWindowController = nullptr;
    engine::Subscription privacyPolicyAccepted;
    // The slot machine, opened through the window facade.
    RouletteSounds* rouletteSounds = nullptr;
    RouletteWindowController* rouletteWindowController = nullptr;
    ExitDialogWindowController* exitDialogWindowController = nullptr;
    MissionRewardPresenter* missionRewardPresenter = nullptr;  // the mission windows'
};

}  // namespace game
