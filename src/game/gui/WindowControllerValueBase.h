#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Node.h"
#include "game/gui/ControllerValueBase.h"

namespace game {

// The controller of a window, panel or dialog over a value model: it closes, shows and hides
// its window. Close closes the window (its closer destroys it at the end of the frame and the
// window raises Closed for the stack and the facade), disconnects, then raises the
// controller's Closed; the model stays loaded for the next opening.
template <typename TModel, typename TView>
class WindowControllerValueBase : public ControllerValueBase<TModel, TView> {
public:
    engine::Event<> Closed;
    engine::Event<> Hided;

    // A view is connected and its object is not going away.
    bool HasView() const {
        TView* view = this->View();
        return view != nullptr && !view->GetNode().IsDestroyed();
    }

    virtual void Close() {
        if (TView* view = this->View()) view->Close();
        this->DisconnectView();
        OnClosed();
    }
    // Both need a connected view.
    virtual void Show() { this->View()->Show(); }
    virtual void Hide() {
        this->View()->Hide();
        Hided.Raise();
    }

protected:
    void OnClosed() { Closed.Raise(); }
};

}  // namespace game
