#pragma once

#include "game/gui/NoticeDialogWindowController.h"
#include "game/world/IWaitingBoxNotice.h"

namespace game {

class GuiController;

// Opens the notice that a won creature waits for room, through the facade on one shared
// controller; several rewards that wait at once show it once.
class WaitingBoxNotice final : public IWaitingBoxNotice {
public:
    WaitingBoxNotice(GuiController& guiController, CallbackStack& cancelStack);

    void ShowBoxWaits() override;

private:
    GuiController& guiController;
    NoticeDialogWindowController notice;
};

}  // namespace game
