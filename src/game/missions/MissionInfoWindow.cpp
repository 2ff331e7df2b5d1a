/*
 * Switches the window between its invitation to pick a mission and the running mission's card, and
 * passes the select button's click on as the window's own event, so a listener needs no knowledge
 * of the button.
 */
#include "game/missions/MissionInfoWindow.h"

#include "engine/scene/Node.h"
#include "engine/scene/PropertyBinder.h"
#include "engine/ui/Button.h"
#include "game/missions/MissionControl.h"

namespace game {

void MissionInfoWindow::BindProperties(engine::PropertyBinder& binder) {
    DialogWindowBase::BindProperties(binder);
    binder.Reference("emptyMissionGroup", emptyMissionGroup);
    binder.Reference("selectMissionButton", selectMissionButton);
    binder.Reference("missionInfoGroup", missionInfoGroup);
    binder.Reference("missionControl", missionControl);
}

void MissionInfoWindow::Awake() {
    DialogWindowBase::Awake();
    selectClicked =
        selectMissionButton->Clicked.Subscribe([this] { SelectMissionButtonClicked.Raise(); });
}

// Both groups are set on every call, so exactly one is active whatever was shown before.
void MissionInfoWindow::ShowMission(bool hasMission) {
    emptyMissionGroup->SetActive(!hasMission);
    missionInfoGroup->SetActive(hasMission);
}

}  // namespace game
