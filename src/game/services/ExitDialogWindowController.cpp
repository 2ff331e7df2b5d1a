#include "game/services/ExitDialogWindowController.h"

#include "game/core/IApplicationQuiter.h"

namespace game {

ExitDialogWindowController::ExitDialogWindowController(IApplicationQuiter& quiter,
                                                       CallbackStack& cancelStack)
    : quiter(quiter), cancelStack(cancelStack) {
    LoadModel(ExitDialogWindowModel{});
}

void ExitDialogWindowController::CloseHandler(bool accepted) {
    if (accepted) quiter.ApplicationQuit();
    Close();
}

void ExitDialogWindowController::InternalConnectView(SimpleDialogWindow& view) {
    SimpleDialogWindowControllerBase::InternalConnectView(view);
    cancelEntry = cancelStack.Push([this] { Close(); });
}

void ExitDialogWindowController::InternalDisconnectView(SimpleDialogWindow& view) {
    cancelEntry.Reset();
    SimpleDialogWindowControllerBase::InternalDisconnectView(view);
}

}  // namespace game
