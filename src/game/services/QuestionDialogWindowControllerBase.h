#pragma once

#include "game/gui/SimpleDialogWindowControllerBase.h"
#include "game/level/CallbackStack.h"

namespace game {

// A yes/no question whose back key answers no: while its dialog is open it keeps an entry on
// the cancel stack that closes it.
template <typename TModel>
class QuestionDialogWindowControllerBase : public SimpleDialogWindowControllerBase<TModel> {
public:
    explicit QuestionDialogWindowControllerBase(CallbackStack& cancelStack)
        : cancelStack(cancelStack) {
        this->LoadModel(TModel{});
    }

protected:
    void InternalConnectView(SimpleDialogWindow& view) override {
        SimpleDialogWindowControllerBase<TModel>::InternalConnectView(view);
        cancelEntry = cancelStack.Push([this] { this->Close(); });
    }
    void InternalDisconnectView(SimpleDialogWindow& view) override {
        cancelEntry.Reset();
        SimpleDialogWindowControllerBase<TModel>::InternalDisconnectView(view);
    }

private:
    CallbackStack& cancelStack;
    CallbackStackEntry cancelEntry;
};

}  // namespace game
