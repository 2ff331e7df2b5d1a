#pragma once

#include "engine/core/Event.h"
#include "game/gui/ControllerReferenceBase.h"

namespace game {

// The controller of a window over a shared model (a mission); Close as for value models.
template <typename TModel, typename TView>
class WindowControllerReferenceBase : public ControllerReferenceBase<TModel, TView> {
public:
    engine::Event<> Closed;

    virtual void Close() {
        if (TView* view = this->View()) view->Close();
        this->DisconnectView();
        Closed.Raise();
    }
};

}  // namespace game
