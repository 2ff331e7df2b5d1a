/*
 * Ties one callback to a dialog's close buttons and to the cancel stack, and releases both
 * together.
 */
#include "game/gui/DialogCancelEntry.h"

#include "game/gui/DialogWindowBase.h"

namespace game {

void DialogCancelEntry::Connect(DialogWindowBase& view, std::function<void()> inputClose,
                                bool canBeCanceled) {
    Disconnect();
    closeButtonClicked = view.CloseButtonClicked.Subscribe(inputClose);
    // The move must stay after the subscription, which still needs the callback intact.
    entry = cancelStack.Push(canBeCanceled ? std::move(inputClose) : CallbackStack::Callback{});
}

void DialogCancelEntry::Disconnect() {
    closeButtonClicked.Reset();
    entry.Reset();
}

}  // namespace game
