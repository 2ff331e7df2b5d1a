#pragma once

#include "game/gui/LoaderWindow.h"
#include "game/gui/LoaderWindowModel.h"
#include "game/gui/WindowControllerValueBase.h"

namespace game {

// Shows the version on the loader and moves its bar as the start-up advances.
class LoaderWindowController final
    : public WindowControllerValueBase<LoaderWindowModel, LoaderWindow> {
public:
    // Sets the connected loader's target; nothing without one.
    void SetProgress(float progress);
    // The loader while it is open, else null.
    LoaderWindow* ConnectedView() const { return View(); }

protected:
    void InternalConnectView(LoaderWindow& view) override;
};

}  // namespace game
