/*
 * Skips calls while the dialog has a view; otherwise loads the limit, then shows it.
 */
#include "game/screens/EraFullWindowOpener.h"

#include "game/gui/GuiController.h"

namespace game {

void EraFullWindowOpener::ShowEraFull(int unitsMaxCount) {
    if (controller.HasView()) return;
    controller.LoadModel({unitsMaxCount});
    guiController.ShowEraFullPanel(controller);
}

}  // namespace game
