/*
 * Fills the new-era window as it is connected to its controller. The last era state of the planet
 * gives the landscape, name and creatures, and the full list of states gives the road of eras. The
 * fanfare is played after the window has been filled.
 */
#include "game/screens/NewEraWindowController.h"

#include "engine/app/App.h"
#include "engine/resources/Resources.h"
#include "game/data/EraData.h"
#include "game/data/ErasData.h"
#include "game/data/UnitsData.h"
#include "game/services/AudioManager.h"
#include "game/states/PlanetState.h"

namespace game {

void NewEraWindowController::InternalConnectView(NewEraWindow& view) {
    DialogWindowControllerBase::InternalConnectView(view);
    const NewEraWindowModel& model = Model();
    engine::Resources& resources = view.GetApp().GetResources();
    // Gives null past the end of the era's creature list, so an era with two creatures yields null
    // for index 2 and the window hides that picture.
    const auto unitPicture = [&](const EraData& era, std::size_t index) -> const engine::Sprite* {
        if (index >= era.UnitDataIds().size()) return nullptr;
        return &resources.GetSprite(
            model.UnitsData->GetUnitData(era.UnitDataIds()[index]).Sprite());
    };
    const auto& eraStates = model.PlanetState->EraStates();
    // With no era states there is no last one to read, so the window keeps its content as it was
    // and the fanfare is not played.
    if (eraStates.empty()) return;
    const EraData& newEra = model.ErasData->GetEraData(eraStates.back()->DataId());
    view.SetEra(newEra.Name(), &resources.GetSprite(newEra.Background()), unitPicture(newEra, 0),
                unitPicture(newEra, 1), unitPicture(newEra, 2));
    std::vector<const engine::Sprite*> icons;
    std::vector<const engine::Sprite*> units;
    for (const auto& eraState : eraStates) {
        const EraData& era = model.ErasData->GetEraData(eraState->DataId());
        icons.push_back(&resources.GetSprite(era.NewEraIcon()));
        // One entry is pushed even when it is null, which keeps units in step with icons.
        units.push_back(unitPicture(era, 0));
    }
    view.SetProgress(icons, units);
    if (audioManager != nullptr) audioManager->PlayNewEra();
}

}  // namespace game
