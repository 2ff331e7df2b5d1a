/*
 * Drives the running mission's card by switching groups, buttons and texts between the running and
 * the ended state. It decides nothing about the mission: callers pass in the state and the delay,
 * and button clicks go out again as the card's own events.
 */
#include "game/missions/MissionControl.h"

#include "engine/scene/Node.h"
#include "engine/scene/PropertyBinder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/economy/TimeSpanTexts.h"
#include "game/localization/ILocalizator.h"

namespace game {

void MissionControl::BindProperties(engine::PropertyBinder& binder) {
    MissionDataControl::BindProperties(binder);
    binder.Reference("missionInfoGroup", missionInfoGroup);
    binder.Reference("missionEndGroup", missionEndGroup);
    binder.Reference("collectButton", collectButton);
    binder.Reference("adsButton", adsButton);
    binder.Reference("adsText", adsText);
}

void MissionControl::Awake() {
    MissionDataControl::Awake();
    // The buttons are dereferenced here, so BindProperties must have filled them before Awake
    // runs.
    collectClicked = collectButton->Clicked.Subscribe([this] { CollectButtonClicked.Raise(); });
    adsClicked = adsButton->Clicked.Subscribe([this] { AdsButtonClicked.Raise(); });
}

void MissionControl::SetEnded(bool ended) {
    missionEndGroup->SetActive(ended);
    missionInfoGroup->SetActive(!ended);
    // A running mission has nothing to collect: its button is not shown rather than shown
    // dead, and the video that shortens the wait has the row to itself.
    collectButton->GetNode().SetActive(ended);
    collectButton->SetInteractable(ended);
}

void MissionControl::SetAdsAvailable(bool available) { adsButton->GetNode().SetActive(available); }

// A delay of 9 disables the button and shows the wait; 0 or less enables it with the ready text.
// That text is read only here, so SetReadyToUseText must come first, as it does not refresh the
// label.
void MissionControl::SetAdsDelay(int delaySeconds) {
    const bool waiting = delaySeconds > 0;
    adsButton->SetInteractable(!waiting);
    if (!waiting) {
        adsText->SetText(readyToUseText);
        return;
    }
    adsText->SetText(TimeSpanTexts::Duration(TimeSpan::FromSeconds(delaySeconds), Localizator()));
}

void MissionControl::SetReadyToUseText(std::string text) { readyToUseText = std::move(text); }

}  // namespace game
