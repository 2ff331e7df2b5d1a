#pragma once

#include "engine/core/Subscription.h"
#include "game/level/CallbackStackEntry.h"

namespace platform {
class AppAnalyticsService;
class AttributionService;
class GameAnalyticsService;
class LocalNotificationService;
class SocialAppEventsService;
class UrlOpener;
class Vibrator;
}  // namespace platform

namespace game {

class AnalyticsConsentGate;
class AnalyticsManager;
class AudioManager;
class AudioPlayer;
class DeviceVibration;
class ExitDialogWindowController;
class FieldFeedback;
class IMobileNotificationsController;
class IRateUsController;
class LikeAppDialogWindowController;
class MobileNotificationsManager;
class PrivacyPolicyWindowController;
class PurchaseCompletedRelay;
class RateUsTrigger;
class RateUsWindowController;
class ResetProgressDialogWindowController;
class VibrationController;

// What the start-up made of this folder: sound, notifications, vibration, links, rating,
// analytics and the settings' dialogs. Plain handles; the start-up's ownership stack owns the
// objects (see docs/StartUp.md).
struct ServicesHandles {
    platform::UrlOpener* urlOpener = nullptr;
    AudioPlayer* audioPlayer = nullptr;
    AudioManager* audioManager = nullptr;
    platform::LocalNotificationService* notificationService = nullptr;
    IMobileNotificationsController* notificationsController = nullptr;
    MobileNotificationsManager* notificationsManager = nullptr;
    platform::Vibrator* vibrator = nullptr;  // none on a device without one
    DeviceVibration* deviceVibration = nullptr;
    VibrationController* vibrationController = nullptr;
    FieldFeedback* fieldFeedback = nullptr;
    LikeAppDialogWindowController* likeAppDialogWindowController = nullptr;
    RateUsWindowController* rateUsWindowController = nullptr;
    IRateUsController* rateUsController = nullptr;
    RateUsTrigger* rateUsTrigger = nullptr;
    // None in a --dev run. The services write only once the gate has the player's consent.
    platform::GameAnalyticsService* gameAnalyticsService = nullptr;
    platform::SocialAppEventsService* socialAppEventsService = nullptr;
    platform::AppAnalyticsService* appAnalyticsService = nullptr;
    platform::AttributionService* attributionService = nullptr;
    AnalyticsConsentGate* analyticsConsentGate = nullptr;
    PurchaseCompletedRelay* purchaseCompletedRelay = nullptr;  // to the attribution
    AnalyticsManager* analyticsManager = nullptr;
    ResetProgressDialogWindowController* resetProgressDialogWindowController = nullptr;
    PrivacyPolicyWindowController* privacyPolicyWindowController = nullptr;
    engine::Subscription privacyPolicyAccepted;
    ExitDialogWindowController* exitDialogWindowController = nullptr;
    CallbackStackEntry exitQuestionEntry;  // the bottom entry of the cancel stack
};

}  // namespace game
