/*
 * Connects the mission window to the current mission and keeps its card up to date. On connecting,
 * it subscribes to the view's buttons and to two changing values, sets the ready text and draws
 * the whole card once. After that, a change of time left redraws only the time and the ended
 * state, and a change of the advertisement delay only that button. Clicks on the card leave as
 * events carrying the mission.
 */
#include "game/missions/MissionInfoWindowController.h"

#include "game/ads/IAdsController.h"
#include "game/core/ITimeProvider.h"
#include "game/data/IMissionData.h"
#include "game/data/IMissionsData.h"
#include "game/economy/TimeSpanTexts.h"
#include "game/missions/MissionControl.h"
#include "game/missions/MissionRewardPresenter.h"
#include "game/world/RewardBase.h"

namespace game {

MissionInfoWindowController::MissionInfoWindowController(CallbackStack& cancelStack,
                                                         Services services)
    : DialogWindowControllerReferenceBase(cancelStack), services(services) {}

void MissionInfoWindowController::InternalConnectView(MissionInfoWindow& view) {
    DialogWindowControllerReferenceBase::InternalConnectView(view);
    MissionControl& control = view.GetMissionControl();
    selectClicked = view.SelectMissionButtonClicked.Subscribe([this] { OnSelectMission.Raise(); });
    // The model is read at the click, not at connection, so a click with no mission raises
    // nothing.
    collectClicked = control.CollectButtonClicked.Subscribe([this] {
        if (IMission* mission = Model()) OnCollectMission.Raise(*mission);
    });
    adsClicked = control.AdsButtonClicked.Subscribe([this] {
        if (IMission* mission = Model()) OnAdsMission.Raise(*mission);
    });
    // The handler captures the view by reference, so it must not outlive the connection;
    // InternalDisconnectView resets it. The new value is ignored, as ShowTimeLeft works out the
    // time from the mission's end.
    timeLeftChanged = services.missionTimeLeft.SubscribeOnValueChanged(
        [this, &view](const TimeSpan&) { ShowTimeLeft(view); });
    if (services.adsController != nullptr) {
        adsDelayChanged =
            services.adsController->RewardedVideoAvailabilityTime().SubscribeOnValueChanged(
                [this, &view](const TimeSpan&) { ShowAdsDelay(view); });
    }
    // The clapperboard says the shortening is paid with a video, as on the template.
    control.SetReadyToUseText("🎬 " +
                              TimeSpanTexts::Shortening(services.missionsData.AdsReduceDuration(),
                                                        view.Services().localizator));
    // Comes after SetReadyToUseText, because ShowAdsDelay may put that text on the button straight
    // away.
    ShowMission(view);
}

void MissionInfoWindowController::InternalDisconnectView(MissionInfoWindow& view) {
    selectClicked.Reset();
    collectClicked.Reset();
    adsClicked.Reset();
    timeLeftChanged.Reset();
    adsDelayChanged.Reset();
    DialogWindowControllerReferenceBase::InternalDisconnectView(view);
}

void MissionInfoWindowController::ShowMission(MissionInfoWindow& view) {
    const IMission* mission = Model();
    view.ShowMission(mission != nullptr);
    if (mission == nullptr) return;
    MissionControl& control = view.GetMissionControl();
    const IMissionData& data = *mission->Data();
    control.SetName(data.Name());
    // Icons are added one by one below, so those of an earlier call must go first or they would
    // pile up.
    control.ClearAllRewards();
    if (const auto& possibleRewards = data.PossibleRewards()) {
        for (const PossibleRewardPtr& possibleReward : *possibleRewards) {
            services.rewardPresenter.ShowPossible(
                *services.rewardPresenter.Preview(*possibleReward), control.AddReward());
        }
    }
    ShowTimeLeft(view);
    ShowAdsDelay(view);
}

void MissionInfoWindowController::ShowTimeLeft(MissionInfoWindow& view) {
    const IMission* mission = Model();
    if (mission == nullptr) return;
    MissionControl& control = view.GetMissionControl();
    const TimeSpan left = mission->EndTime() - services.timeProvider.Time();
    // The end moment itself counts as ended: with the end at 100 s, a clock at 99 s leaves 1 s and
    // the mission runs, while at 100 s nothing is left and collecting opens.
    const bool ended = left <= TimeSpan::Zero();
    control.SetDurationText(TimeSpanTexts::Duration(left, view.Services().localizator));
    control.SetEnded(ended);
    control.SetAdsAvailable(services.adsController != nullptr && !ended);
}

void MissionInfoWindowController::ShowAdsDelay(MissionInfoWindow& view) {
    if (services.adsController == nullptr || Model() == nullptr) return;
    // The cast keeps whole seconds only: 9.7 s is passed on as 9, and less than one second as 0,
    // which the card shows as ready.
    const TimeSpan delay = services.adsController->RewardedVideoAvailabilityTime().Value();
    view.GetMissionControl().SetAdsDelay(
        static_cast<int>(delay.Ticks() / TimeSpan::TicksPerSecond));
}

}  // namespace game
