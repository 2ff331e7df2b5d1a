/*
 * Binds a mission card's start button and tutorial pointer, and passes the button's click on as
 * the card's own event.
 */
#include "game/missions/SelectMissionControl.h"

#include "engine/scene/Node.h"
#include "engine/scene/PropertyBinder.h"
#include "engine/ui/Button.h"

namespace game {

void SelectMissionControl::BindProperties(engine::PropertyBinder& binder) {
    MissionDataControl::BindProperties(binder);
    binder.Reference("selectButton", selectButton);
    binder.Reference("tutorialPointer", tutorialPointer);
}

void SelectMissionControl::Awake() {
    MissionDataControl::Awake();
    // Hides the pointer at first, so SetActiveStartMissionTutorial has to come after Awake to have
    // a lasting effect.
    tutorialPointer->SetActive(false);
    selectClicked = selectButton->Clicked.Subscribe([this] { SelectButtonClicked.Raise(); });
}

void SelectMissionControl::SetActiveStartMissionTutorial(bool isActive) {
    tutorialPointer->SetActive(isActive);
}

}  // namespace game
