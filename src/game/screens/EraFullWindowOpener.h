#pragma once

#include "game/screens/EraFullPanelController.h"
#include "game/world/IEraFullWindow.h"

namespace game {

class GuiController;

// What the world calls when a creature has no room: opens the era-full dialog through the
// facade on the one shared controller, unless it is open already.
class EraFullWindowOpener final : public IEraFullWindow {
public:
    EraFullWindowOpener(GuiController& guiController, CallbackStack& cancelStack)
        : guiController(guiController), controller(cancelStack) {}

    void ShowEraFull(int unitsMaxCount) override;
    EraFullPanelController& Controller() { return controller; }

private:
    GuiController& guiController;
    EraFullPanelController controller;
};

}  // namespace game
