#include "game/app/StartUpContext.h"

#include "game/ads/AdVideoWindowController.h"
#include "game/ads/AdsController.h"
#include "game/ads/InterstitionController.h"
#include "game/ads/RewardWindows.h"
#include "game/ads/StoreRewardedVideos.h"
#include "game/ads/WaitingAdsWindowController.h"
#include "game/app/LaunchOptions.h"
#include "game/core/UserFlowController.h"
#include "game/data/Database.h"
#include "game/economy/CurrencyController.h"
#include "game/economy/CurrencyControllerUpdater.h"
#include "game/economy/CurrencyFormater.h"
#include "game/foundation/Random.h"
#include "game/gui/GuiController.h"
#include "game/gui/StoreNotices.h"
#include "game/layout/AspectAdaptaionControllerUpdater.h"
#include "game/layout/AspectAdaptationController.h"
#include "game/layout/IAspectAdaptationSettingsProvider.h"
#include "game/layout/IScreenProvider.h"
#include "game/level/UnitAIFactory.h"
#include "game/localization/LocalizationManager.h"
#include "game/missions/MissionController.h"
#include "game/missions/MissionRewardPresenter.h"
#include "game/missions/MissionsManager.h"
#include "game/offers/EraPanelOfferIcons.h"
#include "game/offers/OfferWindows.h"
#include "game/offers/OffersController.h"
#include "game/offers/SpinMasterOfferHook.h"
#include "game/offers/UnitLevelOffers.h"
#include "game/roulette/RouletteSounds.h"
#include "game/roulette/RouletteWindowController.h"
#include "game/screens/AnnouncementWindows.h"
#include "game/screens/EraFullWindowOpener.h"
#include "game/screens/EraPanelController.h"
#include "game/screens/MoneyIncomeController.h"
#include "game/screens/PlanetWindows.h"
#include "game/screens/ScreenWindowSlots.h"
#include "game/screens/TopPanelController.h"
#include "game/screens/WaitingBoxNotice.h"
#include "game/services/AnalyticsConsentGate.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/AudioManager.h"
#include "game/services/AudioPlayer.h"
#include "game/services/DeviceVibration.h"
#include "game/services/ExitDialogWindowController.h"
#include "game/services/FieldFeedback.h"
#include "game/services/IMobileNotificationsController.h"
#include "game/services/IRateUsController.h"
#include "game/services/LikeAppDialogWindowController.h"
#include "game/services/MobileNotificationsManager.h"
#include "game/services/PrivacyPolicyWindowController.h"
#include "game/services/PurchaseCompletedRelay.h"
#include "game/services/RateUsTrigger.h"
#include "game/services/RateUsWindowController.h"
#include "game/services/ResetProgressDialogWindowController.h"
#include "game/services/VibrationController.h"
#include "game/states/ClosablePreferenceStore.h"
#include "game/states/PrefsGameStatesProvider.h"
#include "game/states/PrefsMissionsStatesProvider.h"
#include "game/states/PrefsPrivacyPolicyStatesProvider.h"
#include "game/states/PrefsProgressReadWriter.h"
#include "game/states/PrefsSettingsStatesProvider.h"
#include "game/states/PrefsUserFlowStatesProvider.h"
#include "game/states/PrefsVipStatesProvider.h"
#include "game/store/AdvertisementsSwitch.h"
#include "game/store/PurchaseConfirmationWindowController.h"
#include "game/store/PurchaseGrants.h"
#include "game/store/PurchaseManager.h"
#include "game/store/StoreWindows.h"
#include "game/store/VipController.h"
#include "game/time/LastIngameTimeProvider.h"
#include "game/time/LastIngameTimeUpdater.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialMoments.h"
#include "game/world/PossibleRewardToRewardConverter.h"
#include "game/world/UniverseController.h"
#include "platform/ads/IAdMediationService.h"
#include "platform/analytics/AppAnalyticsService.h"
#include "platform/analytics/AttributionService.h"
#include "platform/analytics/GameAnalyticsService.h"
#include "platform/analytics/SocialAppEventsService.h"
#include "platform/clock/DeviceClock.h"
#include "platform/haptics/Vibrator.h"
#include "platform/links/UrlOpener.h"
#include "platform/net/HttpClient.h"
#include "platform/net/UdpClient.h"
#include "platform/notifications/LocalNotificationService.h"
#include "platform/purchases/DesktopPurchaseService.h"
#include "platform/purchases/HmacReceiptSigner.h"
#include "platform/storage/PreferenceStore.h"

namespace game {

StartUpContext::StartUpContext(engine::App& app, engine::Scene& scene,
                               const LaunchOptions& launchOptions, IRoutineHost& routineHost,
                               IApplicationQuiter& applicationQuiter)
    : app(app),
      scene(scene),
      launchOptions(launchOptions),
      routineHost(routineHost),
      applicationQuiter(applicationQuiter) {}

Random& StartUpContext::SharedRandom() {
    if (random == nullptr) {
        random = launchOptions.randomSeed ? &owned.Make<Random>(*launchOptions.randomSeed)
                                          : &owned.Make<Random>();
    }
    return *random;
}

StartUpContext::~StartUpContext() {
    if (guiController != nullptr) guiController->SetPlanetWindows(nullptr);
}

}  // namespace game
