#pragma once

#include "engine/core/Event.h"
#include "game/foundation/INotifyPropertyReadOnly.h"
#include "game/foundation/TimeSpan.h"
#include "game/gui/DialogWindowControllerReferenceBase.h"
#include "game/missions/MissionInfoWindow.h"
#include "game/states/IMission.h"

namespace game {

class IAdsController;
class IMissionsData;
class ITimeProvider;
class MissionRewardPresenter;

// Fills the mission window for the running mission (or for none): its title, the time left
// counting down ("1h 5m 3s"), its rewards, the collect button once it has ended and the
// advertisement button that shortens it ("-30m", "7 sec" while the last request cools down).
// The back key closes it.
class MissionInfoWindowController final
    : public DialogWindowControllerReferenceBase<IMission, MissionInfoWindow> {
public:
    struct Services {
        const ITimeProvider& timeProvider;
        const IMissionsData& missionsData;
        const MissionRewardPresenter& rewardPresenter;
        // Changes every frame while a mission runs; the window re-reads the clock on it.
        const INotifyPropertyReadOnly<TimeSpan>& missionTimeLeft;
        IAdsController* adsController;  // none: no advertisement button
    };

    MissionInfoWindowController(CallbackStack& cancelStack, Services services);

    engine::Event<> OnSelectMission;
    engine::Event<IMission&> OnCollectMission;
    engine::Event<IMission&> OnAdsMission;

protected:
    bool CanBeCanceled() const override { return true; }
    void InternalConnectView(MissionInfoWindow& view) override;
    void InternalDisconnectView(MissionInfoWindow& view) override;

private:
    void ShowMission(MissionInfoWindow& view);
    void ShowTimeLeft(MissionInfoWindow& view);
    void ShowAdsDelay(MissionInfoWindow& view);

    Services services;
    engine::Subscription selectClicked;
    engine::Subscription collectClicked;
    engine::Subscription adsClicked;
    engine::Subscription timeLeftChanged;
    engine::Subscription adsDelayChanged;
};

}  // namespace game
