#pragma once

#include "game/gui/SimpleDialogWindowControllerBase.h"
#include "game/level/CallbackStack.h"
#include "game/services/ExitDialogWindowModel.h"

namespace game {

class IApplicationQuiter;

// Asks whether to leave the game when the back key finds nothing else open: yes quits, no (or
// the back key again) closes the question.
class ExitDialogWindowController final
    : public SimpleDialogWindowControllerBase<ExitDialogWindowModel> {
public:
    ExitDialogWindowController(IApplicationQuiter& quiter, CallbackStack& cancelStack);

protected:
    void CloseHandler(bool accepted) override;
    void InternalConnectView(SimpleDialogWindow& view) override;
    void InternalDisconnectView(SimpleDialogWindow& view) override;

private:
    IApplicationQuiter& quiter;
    CallbackStack& cancelStack;
    CallbackStackEntry cancelEntry;
};

}  // namespace game
