#pragma once

#include <functional>

#include "engine/core/Subscription.h"
#include "game/level/CallbackStack.h"

namespace game {

class DialogWindowBase;

// What a dialog controller holds while its view is connected: its close-button subscription
// and its own entry on the cancel stack (the back key), both taken on connecting and given
// back on disconnecting. The entry is removed by its handle, so a dialog closing below another
// leaves the other's entry in place.
class DialogCancelEntry final {
public:
    explicit DialogCancelEntry(CallbackStack& cancelStack) : cancelStack(cancelStack) {}
    DialogCancelEntry(const DialogCancelEntry&) = delete;
    DialogCancelEntry& operator=(const DialogCancelEntry&) = delete;
    ~DialogCancelEntry() { Disconnect(); }

    // `inputClose` answers the close buttons, and the back key when `canBeCanceled`; an entry
    // that cannot be cancelled is empty, so the back key does nothing while it is on top.
    void Connect(DialogWindowBase& view, std::function<void()> inputClose, bool canBeCanceled);
    void Disconnect();

private:
    CallbackStack& cancelStack;
    engine::Subscription closeButtonClicked;
    CallbackStackEntry entry;
};

}  // namespace game
