/*
 * Fills the new-creature window from its model, and on closing starts the reward's flight, closes
 * the dialog and calls the model's callback, in that order.
 */
#include "game/screens/NewUnitWindowController.h"

#include "engine/app/App.h"
#include "engine/resources/Resources.h"
#include "game/data/EraData.h"
#include "game/data/UnitsData.h"
#include "game/screens/TopPanelController.h"

namespace game {

void NewUnitWindowController::InternalConnectView(NewUnitWindow& view) {
    DialogWindowControllerBase::InternalConnectView(view);
    const NewUnitWindowModel& model = Model();
    view.SetReward(static_cast<int>(model.Reward.Value.ToInt64()));
    engine::Resources& resources = view.GetApp().GetResources();
    const UnitData& unit = model.UnitsData->GetUnitData(model.NewUnitDataId);
    view.SetCurrentUnit(unit.Name(), &resources.GetSprite(unit.Sprite()));
    const std::vector<std::string>& ids = model.EraData->UnitDataIds();
    // An era with a single creature, or none, has no progress to show, so the group is hidden and
    // no pictures are gathered.
    if (ids.size() <= 1) {
        view.HideProgress();
        return;
    }
    std::vector<const engine::Sprite*> pictures;
    pictures.reserve(ids.size());
    for (const std::string& id : ids)
        pictures.push_back(&resources.GetSprite(model.UnitsData->GetUnitData(id).Sprite()));
    // The pictures follow the order of the era's ids, so the creature's index in the era also
    // marks its place among them.
    view.ShowProgress(model.EraData->GetUnitDataIndex(model.NewUnitDataId), pictures);
}

void NewUnitWindowController::Close() {
    NewUnitWindow* view = View();
    // Without a view there is no position for the reward to start from, so neither the flight nor
    // the callback happens.
    if (view == nullptr) return;
    const NewUnitWindowModel& model = Model();
    // The planet credited and saved the reward with the merge; this only shows it arriving.
    if (model.TopPanelController != nullptr)
        model.TopPanelController->PlayReward(view->RewardPosition(), model.Reward, nullptr);
    // Copied before the base class closes, so the call below does not depend on the model still
    // being there. It runs last, when the dialog's own closing has been done, and an empty
    // callback is skipped.
    std::function<void()> closed = model.Closed;
    DialogWindowControllerBase::Close();
    if (closed) closed();
}

}  // namespace game
