/*
 * Adds closing by button or back key to a window controller over a borrowed model, by connecting
 * one cancel entry together with the view. Both inputs reach InputClose, which closes the window
 * unless overridden.
 */
#pragma once

#include "game/gui/DialogCancelEntry.h"
#include "game/gui/WindowControllerReferenceBase.h"

namespace game {

// DialogWindowControllerBase over a shared model.
template <typename TModel, typename TView>
class DialogWindowControllerReferenceBase : public WindowControllerReferenceBase<TModel, TView> {
public:
    explicit DialogWindowControllerReferenceBase(CallbackStack& cancelStack)
        : cancelEntry(cancelStack) {}

protected:
    virtual bool CanBeCanceled() const = 0;
    virtual void InputClose() { this->Close(); }

    void InternalConnectView(TView& view) override {
        WindowControllerReferenceBase<TModel, TView>::InternalConnectView(view);
        // CanBeCanceled is asked once per connection, so a changed answer counts only from the
        // next connect.
        cancelEntry.Connect(
            view, [this] { InputClose(); }, CanBeCanceled());
    }
    void InternalDisconnectView(TView& view) override {
        // Released before the base hook, the reverse of the connecting order.
        cancelEntry.Disconnect();
        WindowControllerReferenceBase<TModel, TView>::InternalDisconnectView(view);
    }

private:
    DialogCancelEntry cancelEntry;
};

}  // namespace game
