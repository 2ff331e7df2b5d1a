#include "game/screens/SelectEraWindowController.h"

#include "engine/app/App.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Toggle.h"
#include "game/data/EraData.h"
#include "game/data/UnitsData.h"
#include "game/screens/SelectEraControl.h"

namespace game {

void SelectEraWindowController::InternalConnectView(SelectEraWindow& view) {
    DialogWindowControllerBase::InternalConnectView(view);
    const SelectEraWindowModel& model = Model();
    engine::Resources& resources = view.GetApp().GetResources();
    for (const EraData* era : model.EraDatas) {
        const engine::Sprite* picture = nullptr;
        if (!era->UnitDataIds().empty()) {
            picture = &resources.GetSprite(
                model.UnitsData->GetUnitData(era->UnitDataIds().front()).Sprite());
        }
        SelectEraControl& control = view.AddEraForSelection(picture, era->Name());
        eraIdsDictionary[&control] = era->Id();
        choiceSubscriptions.push_back(
            control.OnValueChanged.Subscribe([this](SelectEraControl& changed, bool isOn) {
                if (isOn) selectedEraControl = &changed;
            }));
    }
    // A single era left is still shown, so the player sees what opens; it is ready to take.
    if (view.Controls().size() == 1) view.Controls().front()->GetToggle().SetIsOn(true);
}

void SelectEraWindowController::InternalDisconnectView(SelectEraWindow& view) {
    choiceSubscriptions.clear();
    eraIdsDictionary.clear();
    selectedEraControl = nullptr;
    DialogWindowControllerBase::InternalDisconnectView(view);
}

void SelectEraWindowController::InputClose() {
    // The OK button can be pressed only after a choice; anything else closing it is ignored.
    if (selectedEraControl == nullptr || !HasView()) return;
    const std::string eraId = eraIdsDictionary.at(selectedEraControl);
    const auto callback = Model().CloseWindowCallback;
    Close();
    if (callback) callback(eraId);
}

}  // namespace game
