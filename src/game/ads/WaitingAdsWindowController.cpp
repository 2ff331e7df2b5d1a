/*
 * Shows and hides the waiting window on request, starting the close button's countdown whenever a
 * view connects.
 */
#include "game/ads/WaitingAdsWindowController.h"

#include "game/gui/GuiController.h"

namespace game {

WaitingAdsWindowController::WaitingAdsWindowController(GuiController& guiController,
                                                       CallbackStack& cancelStack)
    : DialogWindowControllerBase(cancelStack), guiController(guiController) {}

void WaitingAdsWindowController::ShowWaitingAdsWindow(const WaitingAdsWindowModel& model) {
    // Unlike the reward windows, a repeated request replaces the open window, so the new model's
    // delay is counted from the start. The model must be loaded before Open, because connecting
    // the view reads it.
    if (HasView()) Close();
    LoadModel(model);
    guiController.Open<WaitingAdsWindow>(*this);
}

void WaitingAdsWindowController::CloseWaitingAdsWindow() {
    if (HasView()) Close();
}

void WaitingAdsWindowController::InternalConnectView(WaitingAdsWindow& view) {
    DialogWindowControllerBase::InternalConnectView(view);
    view.ShowCloseButtonAfter(Model().ShowCloseButtonDelay);
}

}  // namespace game
