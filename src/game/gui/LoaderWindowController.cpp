/*
 * Forwards progress and the version text to the connected loader view; progress sent while no view
 * is connected is dropped, not kept for later.
 */
#include "game/gui/LoaderWindowController.h"

#include "game/core/IVersionProvider.h"

namespace game {

void LoaderWindowController::SetProgress(float progress) {
    if (LoaderWindow* view = View()) view->SetProgress(progress);
}

void LoaderWindowController::InternalConnectView(LoaderWindow& view) {
    WindowControllerValueBase::InternalConnectView(view);
    if (Model().VersionProvider != nullptr) view.SetVersion(Model().VersionProvider->Version());
}

}  // namespace game
