#pragma once

namespace game {

class IProgressReseter;
class IVersionProvider;
struct StartUpContext;

// Makes the audio player and manager (music and effects follow the settings) and starts the
// music. Needs the database and the settings.
void CreateAudio(StartUpContext& context);
// Makes the local notifications (the desktop's service, the schedule in the preference store)
// and registers their channel. Needs the localization and the store.
void CreateNotifications(StartUpContext& context);
// Makes the vibration (SDL haptics; none without a vibrator) and the field's sounds and pulses
// for the world. Needs the audio and the settings; before the universe.
void CreateVibration(StartUpContext& context);
// Makes the like-the-game question, the star rating and the rating that asks them. Needs the
// window facade, the game states and the input controller.
void CreateRateUs(StartUpContext& context);
// Asks for a rating at the authored creature of a planet. Needs the universe and the rating.
void WatchRatingMoments(StartUpContext& context);
// Outside a --dev run: makes the four analytics services (JSON lines under the data folder)
// behind the consent gate, and starts them at once when the privacy policy was accepted. Needs
// the user flow and the privacy policy states.
void CreateAnalytics(StartUpContext& context);
// Outside a --dev run: schedules the next day's reminder and drops it again when it is due too
// soon. Needs the notifications.
void ScheduleRetentionNotification(StartUpContext& context);
// Makes the settings window (in the facade's slot), the reset question and the privacy policy
// window. Needs the window facade, the input controller and the saved settings.
void CreateSettingsWindows(StartUpContext& context, IProgressReseter& progressReseter,
                           const IVersionProvider& versionProvider);
// The back key with nothing open asks whether to leave the game: the bottom entry of the cancel
// stack opens the exit question. Needs the window facade and the input controller.
void AskBeforeQuitting(StartUpContext& context);
// Shows the privacy policy when it was never accepted; accepting starts the analytics. Needs
// the settings windows; after the loader has closed.
void AskPrivacyPolicy(StartUpContext& context);
// The application went to the background (true) or came back (false): the analytics hear of
// both, a return drops the reminder that is due too soon.
void PauseServices(StartUpContext& context, bool paused);

}  // namespace game
