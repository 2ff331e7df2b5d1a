#pragma once

#include <string>

#include "engine/core/Subscription.h"
#include "game/gui/SimpleDialogWindow.h"
#include "game/gui/WindowControllerValueBase.h"

namespace game {

// Drives the shared yes/no dialog: shows the question of its model and hands the answer to
// CloseHandler, which acts and closes. It takes no back-key entry itself; each question pushes
// its own in its connect hook and removes it in its disconnect hook.
template <typename TModel>
class SimpleDialogWindowControllerBase
    : public WindowControllerValueBase<TModel, SimpleDialogWindow> {
protected:
    // True for yes. The concrete question acts, then calls Close.
    virtual void CloseHandler(bool accepted) = 0;

    void InternalLoadModel(const TModel& model) override {
        WindowControllerValueBase<TModel, SimpleDialogWindow>::InternalLoadModel(model);
        text = std::string(model.Text());
        destructive = model.Destructive();
    }
    void InternalConnectView(SimpleDialogWindow& view) override {
        WindowControllerValueBase<TModel, SimpleDialogWindow>::InternalConnectView(view);
        view.SetWindowText(text);
        view.SetDestructive(destructive);
        windowClosed =
            view.WindowClosed.Subscribe([this](bool accepted) { CloseHandler(accepted); });
    }
    void InternalDisconnectView(SimpleDialogWindow& view) override {
        windowClosed.Reset();
        WindowControllerValueBase<TModel, SimpleDialogWindow>::InternalDisconnectView(view);
    }

private:
    std::string text;
    bool destructive = false;
    engine::Subscription windowClosed;
};

}  // namespace game
