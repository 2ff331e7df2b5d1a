/*
 * Detaches the planet windows from the GUI controller while all handles and owned objects still
 * exist.
 */
#include "game/app/StartUpContext.h"

#include "game/gui/GuiController.h"

namespace game {

StartUpContext::~StartUpContext() {
    if (gui.guiController != nullptr) gui.guiController->SetPlanetWindows(nullptr);
}

}  // namespace game
