/*
 * Makes era cards from a template and keeps the OK button locked until one card's toggle goes on.
 * Awake must run before cards are added, since it finds the toggle group they join.
 */
#include "game/screens/SelectEraWindow.h"

#include "engine/scene/Node.h"
#include "engine/scene/PropertyBinder.h"
#include "engine/ui/Button.h"
#include "engine/ui/ToggleGroup.h"
#include "game/screens/SelectEraControl.h"

namespace game {

void SelectEraWindow::BindProperties(engine::PropertyBinder& binder) {
    DialogWindowBase::BindProperties(binder);
    binder.TemplateRef("choiceTemplate", choiceTemplate, true);
    binder.Reference("selectEraControlParent", selectEraControlParent);
    binder.Reference("okButton", okButton);
}

void SelectEraWindow::Awake() {
    DialogWindowBase::Awake();
    okButton->SetInteractable(false);
    toggleGroup = selectEraControlParent->GetComponent<engine::ToggleGroup>();
    // Lets the group start with nothing chosen; the first choice withdraws this permission.
    if (toggleGroup != nullptr) toggleGroup->SetAllowSwitchOff(true);
}

SelectEraControl& SelectEraWindow::AddEraForSelection(const engine::Sprite* icon,
                                                      const std::string& nameKey) {
    engine::Node& made = Instantiate(*choiceTemplate, selectEraControlParent);
    SelectEraControl& control = *made.GetComponent<SelectEraControl>();
    if (toggleGroup != nullptr) control.SetToggleGroup(*toggleGroup);
    control.SetEra(icon, nameKey);
    subscriptions.push_back(control.OnValueChanged.Subscribe([this](SelectEraControl&, bool isOn) {
        // A toggle going off changes nothing here, so the button stays enabled while the choice
        // moves from one card to another.
        if (!isOn) return;
        okButton->SetInteractable(true);
        if (toggleGroup != nullptr) toggleGroup->SetAllowSwitchOff(false);
    }));
    controls.push_back(&control);
    return control;
}

}  // namespace game
