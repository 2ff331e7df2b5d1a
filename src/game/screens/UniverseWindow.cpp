/*
 * Shows and hides the map's mission parts, re-raises its two buttons' clicks as window events, and
 * makes planet controls from a template on request. The bound nodes are used without a check, so
 * BindProperties has to come before Awake and the other methods. Which planets appear and what a
 * click does is decided by whoever calls AddPlanetControl and listens to the events.
 */
#include "game/screens/UniverseWindow.h"

#include "engine/scene/Node.h"
#include "engine/scene/PropertyBinder.h"
#include "engine/ui/Button.h"
#include "game/screens/CountdownControl.h"
#include "game/screens/NotificationButton.h"
#include "game/screens/PlanetControl.h"

namespace game {

void UniverseWindow::BindProperties(engine::PropertyBinder& binder) {
    Window::BindProperties(binder);
    binder.Reference("parent", parent);
    binder.TemplateRef("planetTemplate", planetTemplate, true);
    binder.Reference("closeButton", closeButton);
    binder.Reference("missionsButton", missionsButton);
    binder.Reference("startMissionTutorialGroup", startMissionTutorialGroup);
    binder.Reference("missionButtonGroup", missionButtonGroup);
    binder.Reference("missionTimer", missionTimer);
}

void UniverseWindow::SetActiveStartMissionTutorial(bool isActive) {
    startMissionTutorialGroup->SetActive(isActive);
}

void UniverseWindow::SetActiveMissionButton(bool isActive) {
    missionButtonGroup->SetActive(isActive);
}

void UniverseWindow::SetActiveMissionsNotification(bool isActive) {
    missionsButton->SetActiveNotification(isActive);
}

void UniverseWindow::SetMissionTimer(TimeSpan timeLeft) { missionTimer->SetTimer(timeLeft); }

void UniverseWindow::Awake() {
    Window::Awake();
    // Release() gives up the handle and leaves the handler connected, so no member is needed to
    // hold it.
    closeButton->Clicked.Subscribe([this] { CloseClicked.Raise(); }).Release();
    missionsButton->Clicked.Subscribe([this] { MissionsButtonClicked.Raise(); }).Release();
}

PlanetControl& UniverseWindow::AddPlanetControl(const std::string& icon, const std::string& nameKey,
                                                float positionFactor, const CurrencyValue& price,
                                                int tapModificatorRate) {
    engine::Node& node = Instantiate(*planetTemplate, parent);
    // Each new planet goes before the earlier ones, so planets added as A, B, C end up ordered C,
    // B, A.
    node.SetAsFirstSibling();
    // The result is dereferenced at once: the template's root node must carry a PlanetControl.
    PlanetControl& control = *node.GetComponent<PlanetControl>();
    control.Setup(icon, nameKey, positionFactor, price, tapModificatorRate);
    return control;
}

}  // namespace game
