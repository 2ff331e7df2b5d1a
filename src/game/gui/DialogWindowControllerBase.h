#pragma once

#include "game/gui/DialogCancelEntry.h"
#include "game/gui/WindowControllerValueBase.h"

namespace game {

// The controller of a dialog over a value model: while its view is connected the dialog's
// close buttons and the back key (through its entry on the cancel stack) call InputClose,
// which closes it. A dialog that cannot be cancelled keeps an empty entry on the stack, so the
// back key does nothing while it is the most recent dialog.
template <typename TModel, typename TView>
class DialogWindowControllerBase : public WindowControllerValueBase<TModel, TView> {
public:
    explicit DialogWindowControllerBase(CallbackStack& cancelStack) : cancelEntry(cancelStack) {}

protected:
    // Whether the back key may close this dialog; every dialog says.
    virtual bool CanBeCanceled() const = 0;
    // The player asked to close (a close button, the back key).
    virtual void InputClose() { this->Close(); }

    void InternalConnectView(TView& view) override {
        WindowControllerValueBase<TModel, TView>::InternalConnectView(view);
        cancelEntry.Connect(
            view, [this] { InputClose(); }, CanBeCanceled());
    }
    void InternalDisconnectView(TView& view) override {
        cancelEntry.Disconnect();
        WindowControllerValueBase<TModel, TView>::InternalDisconnectView(view);
    }

private:
    DialogCancelEntry cancelEntry;
};

}  // namespace game
