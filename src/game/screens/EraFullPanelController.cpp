/*
 * Hands the model's creature limit to the dialog view when it connects.
 */
#include "game/screens/EraFullPanelController.h"

namespace game {

void EraFullPanelController::InternalConnectView(EraFullPanelView& view) {
    DialogWindowControllerBase::InternalConnectView(view);
    view.SetUnitsMaxCount(Model().UnitsMaxCount);
}

}  // namespace game
